#pragma once
// One whole game, from the start button to the closing of the window.

#include "graphics/Game.h"

namespace zibo {

void PlayGame(Game& game);

// The steps of a game that the benchmark, the drawing tool and the tests take too.
// A new level: a fresh maze with every pellet back, the level's wall tile, the window sized to
// the maze.
void BuildLevel(Game& game);
// Everything a life or level starts with: no power-up, the first ghost value, the player
// standing on its start cell and the ghosts in their corners.
void StartLife(Game& game);
// The maze and every actor on it drawn afresh.
void DrawEverything(Game& game);

} // namespace zibo
