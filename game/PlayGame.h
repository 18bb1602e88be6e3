#pragma once
// One whole game, from the start button to the closing of the window.

#include "game/Game.h"

namespace zibo {

void PlayGame(Game& game);

} // namespace zibo
