#pragma once
// Drawing the maze on the playfield from the tile pictures.

#include <cstdint>

#include "graphics/Game.h"

namespace zibo {

// The current level's wall tile becomes the wall tile.
void CopyLevelWallTile(Game& game);
// Draws one cell (1-based column and row) with its kind's tile.
void DrawTile(Game& game, std::int16_t column, std::int16_t row);
// Clears the playfield to black, draws every cell, presents and pumps events once.
void DrawMaze(Game& game);
// A repaint request from the window system: the maze again (and the actors while paused).
void Form_Paint(Game& game);

} // namespace zibo
