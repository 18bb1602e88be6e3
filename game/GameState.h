#pragma once
// The game window's variables: one plain record, as every procedure of the game sees them.

#include <array>
#include <cstdint>
#include <vector>

namespace zibo {

// Every cell of the maze is kCell × kCell pixels on the playfield.
inline constexpr std::int32_t kCell = 32;

// What a maze cell holds.
enum CellKind : std::int32_t { Wall = 0, Pellet = 1, Blank = 2, PowerUp = 3 };

struct MazeCell {
    std::int32_t Kind = Wall;
    bool IsJunction = false; // a ghost decides here
};

// The grid of cells, indexed (row, column), both from 1.
struct Maze {
    std::int16_t rows = 0;
    std::int16_t cols = 0;
    std::vector<MazeCell> cells; // row by row from the top

    MazeCell& At(int row, int col) {
        return cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(col - 1)];
    }
    const MazeCell& At(int row, int col) const {
        return cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(col - 1)];
    }
    bool Contains(int row, int col) const {
        return row >= 1 && col >= 1 && row <= rows && col <= cols;
    }
};

// Direction codes; they also pick the column of an actor's picture sheet.
enum Direction : std::int32_t { DirRight = 0, DirDown = 1, DirLeft = 2, DirUp = 3 };

// The player and each ghost.
struct Actor {
    std::int32_t X = 0; // left edge on the playfield, pixels
    std::int32_t Y = 0; // top edge on the playfield, pixels
    std::int32_t Direction = DirRight;
    bool Moving = false;                     // player only
    std::int32_t WantedDirection = DirRight; // player only
    std::int16_t Smartness = 0;              // ghosts only: chance in tenths of chasing
    bool Scared = false;                     // ghosts only: edible
};

// The character sets, by the options panel's hidden choice "Who will win the Vexa?": the chomper
// and the red ghosts, the penguin with the same ghosts, and the faces with their own ghosts,
// note and guitar (every game's, as the choice is never shown).
enum CharacterSet : std::int16_t { kChomperSet = 0, kPenguinSet = 1, kFaceSet = 2 };

struct GameState {
    std::int32_t Score = 0;
    std::int16_t Lives = 0;
    std::int16_t Level = 0;
    std::int16_t Speed = 0; // frames per second; 0 until a game starts

    std::int16_t MazeRows = 0;
    std::int16_t MazeCols = 0;
    std::int16_t PelletTotal = 0;
    std::int16_t PelletsEaten = 0;
    std::int16_t StartCol = 0;
    std::int16_t StartRow = 0;

    bool Paused = false;
    bool QuitRequested = false;
    bool LevelDone = false;
    bool Dying = false;

    std::int16_t PowerTimer = 0; // frames left of the current power-up
    bool Blink = false;          // scared ghosts show their normal picture this frame
    std::int32_t GhostValue = 200;
    std::int16_t MouthFrame = 0;

    bool SoundOn = false;
    bool LargeMaze = false;
    std::int16_t Theme = 0; // a CharacterSet

    bool SizeLock = false; // the window keeps the maze's size
    std::int32_t NextBonus = 0;

    Actor Player;
    std::array<Actor, 4> Ghosts;
    zibo::Maze Maze;
};

} // namespace zibo
