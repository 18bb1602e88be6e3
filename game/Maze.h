#pragma once
// The maze: the two built-in layouts and the grid built from them.

#include <string>
#include <vector>

#include "game/GameState.h"

namespace zibo {

// A layout is a list of row strings, row 1 first: "X" wall, "." pellet, " " blank, "P" power-up.
using MazeLayout = std::vector<std::string>;

const MazeLayout& SmallMazeLayout();
const MazeLayout& LargeMazeLayout();

// Builds a fresh grid from the layout: kinds, edible count, junctions and the start cell.
void ParseMaze(GameState& gs, const MazeLayout& layout);
// The last blank cell, row by row, becomes the player's start cell.
void FindStartCell(GameState& gs);
void LoadSmallMaze(GameState& gs);
void LoadLargeMaze(GameState& gs);

// A cell is open when it is anything but a wall.
inline bool IsOpen(const Maze& maze, int row, int col) {
    return maze.At(row, col).Kind != Wall;
}

} // namespace zibo
