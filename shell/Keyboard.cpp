#include "shell/Keyboard.h"

#include <string>

#include "platform/Version.h"
#include "shell/HighScores.h"
#include "shell/Words.h"

namespace zibo {

void Form_KeyDown(Game& game, int keyCode, int /*shift*/) {
    GameState& gs = game.gs;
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
    case vk::Escape:
        gs.Paused = false;
        gs.QuitRequested = true;
        break;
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
                               "Zibo");
}

void Command5_Click(Game& game) {
    ShowHelp(game);
}

void UpdateStatusLine(Game& game) {
    const GameState& gs = game.gs;
    const std::string gap(25, ' ');
    // Only the words are the player's language: the gaps, the order and the numbers stay.
    game.platform.window.SetCaption(
        std::string(kShortTitle) + " v" + kVersion + gap +
        Say(game, ZIBO_TEXT("Caption", "Lives: %1"), {std::to_string(gs.Lives)}) + gap +
        Say(game, ZIBO_TEXT("Caption", "Level %1 of %2"), {std::to_string(gs.Level), "5"}) + gap +
        Say(game, ZIBO_TEXT("Caption", "Score: %1"),
            {game.platform.numbers.FormatNumber(gs.Score)}));
}

} // namespace zibo
