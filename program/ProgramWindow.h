#pragma once

// The program as it starts: the real platform, the game, the window's handlers and the options
// panel laid on the window. The game and the start-up benchmark both start through this, so the
// benchmark measures exactly what a player waits for.

#include "graphics/Game.h"
#include "platform/qt/QtPlatform.h"
#include "program/OptionsPanel.h"
#include "shell/Handlers.h"

namespace zibo {

// Names the application (the boxes' title, the desktop entry it belongs to). Call once the
// QApplication exists.
void NameApplication();

struct ProgramWindow {
    ProgramWindow(); // the window with its icon, sized to the panel, not yet shown
    void Show();     // shows the window and centres it on the screen

    QtPlatform platform;
    Game game{platform, Game::PicturesLater{}};
    FormHandlers handlers{game};
    OptionsPanel panel;
};

} // namespace zibo
