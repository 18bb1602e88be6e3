#pragma once
// Keyboard commands during a game and the help box.

#include "graphics/Game.h"

namespace zibo {

// The window's key-down handler; it sees every key first. Ignores everything until a game runs.
void Form_KeyDown(Game& game, int keyCode, int shift);
void ShowHelp(Game& game);
// The help button on the options panel.
void Command5_Click(Game& game);

} // namespace zibo
