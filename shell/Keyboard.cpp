/*
 * Turns key-downs into pause, help, high-score and quit commands once a game runs, and shows the
 * help box from F1 or the options panel's help button.
 */
#include "shell/Keyboard.h"

#include <string>

#include "platform/Version.h"
#include "shell/HighScores.h"
#include "shell/Words.h"

namespace zibo {

void Form_KeyDown(Game& game, int keyCode, int /*shift*/) {
    GameState& gs = game.gs;
    // Speed 0 means the options panel is showing, so every key is dropped, pause keys included.
    if (gs.Speed == 0) {
        return; // no game has started yet
    }
    switch (keyCode) {
    case vk::Pause:
    case vk::P:
        gs.Paused = !gs.Paused;
        break;
    case vk::F1:
        ShowHelp(game);
        break;
    case vk::F3:
        ShowHighScores(game);
        break;
    // Escape also clears the pause, so quitting a paused game leaves it unpaused with
    // QuitRequested set.
    case vk::Escape:
        gs.Paused = false;
        gs.QuitRequested = true;
        break;
    // Arrows and any unlisted key resume, while F1 and F3 leave the pause as it was.
    default:
        gs.Paused = false; // any other key resumes
        break;
    }
}

void ShowHelp(Game& game) {
    game.platform.boxes.MsgBox(Say(game, ZIBO_TEXT("Help", "Welcome to Zibo Help\r\n"
                                                           "\r\n"
                                                           "This Help Screen - F1\r\n"
                                                           "Move GobMan - Arrow Keys\r\n"
                                                           "Quit - Escape\r\n"
                                                           "Pause - Pause or P\r\n"
                                                           "View High Scores - F3")),
                               kShortTitle);
}

void Command5_Click(Game& game) {
    ShowHelp(game);
}

} // namespace zibo
