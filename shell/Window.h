#pragma once
// The game window: sizing it to the maze, centring it, and its resize and unload handlers.

#include "graphics/Game.h"

namespace zibo {

// Outer size from the maze plus the frame allowance, then centred.
void SizeWindowToMaze(Game& game);
void CenterWindow(Game& game);
void Form_Resize(Game& game);
void Form_Unload(Game& game);

} // namespace zibo
