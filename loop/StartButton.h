#pragma once
// The options panel's start button, which runs the whole game.

#include <functional>

#include "graphics/Game.h"

namespace zibo {

// What the options panel's settings controls hold when the start button is pressed.
struct PanelChoices {
    bool chkSound = true;       // "Want sound within the game?"
    int optGraphics = kFaceSet; // "Who will win the Vexa?": the selected character set
    int optMazeSize = 0;        // 0 small, 1 large
};

// Stops the music, hides the panel, takes the settings and plays the game; returns when the game
// is over and the window closed.
void pbOK_Click(Game& game, const PanelChoices& choices, const std::function<void()>& hidePanel);

} // namespace zibo
