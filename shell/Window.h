#pragma once
// The game window: sizing it to the maze, centring it, its resize and unload handlers, and the
// start button.

#include <functional>

#include "game/Game.h"

namespace zibo {

// What the options panel's settings controls hold when the start button is pressed.
struct PanelChoices {
    bool chkSound = true; // "Want sound within the game?"
    int optGraphics = 2;  // the selected character set, 0..2
    int optMazeSize = 0;  // 0 small, 1 large
};

// Outer size from the maze plus the frame allowance, then centred.
void SizeWindowToMaze(Game& game);
void CenterWindow(Game& game);
void Form_Resize(Game& game);
void Form_Unload(Game& game);
// The start button: stops the music, hides the panel, takes the settings and plays the game.
void pbOK_Click(Game& game, const PanelChoices& choices, const std::function<void()>& hidePanel);

} // namespace zibo
