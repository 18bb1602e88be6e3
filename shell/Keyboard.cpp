#include "shell/Keyboard.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "game/Rules.h"
#include "platform/Version.h"
#include "shell/AccessibleTexts.h"
#include "shell/HighScores.h"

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
    game.platform.boxes.MsgBox("Welcome to Zibo Help\r\n"
                               "\r\n"
                               "This Help Screen - F1\r\n"
                               "Move GobMan - Arrow Keys\r\n"
                               "Quit - Escape\r\n"
                               "Pause - Pause or P\r\n"
                               "View High Scores - F3",
                               "Zibo");
}

void Command5_Click(Game& game) {
    ShowHelp(game);
}

void UpdateStatusLine(Game& game) {
    const GameState& gs = game.gs;
    const std::string gap(25, ' ');
    game.platform.window.SetCaption(std::string(kShortTitle) + " v" + kVersion + gap +
                                    "Lives: " + std::to_string(gs.Lives) + gap + "Level " +
                                    std::to_string(gs.Level) + " of 5" + gap +
                                    "Score: " + game.platform.numbers.FormatNumber(gs.Score));
    game.platform.window.SetStatusText(ReadableStatus(game));
}

namespace {

// The text with "%1", "%2", ... replaced by the values in order.
std::string Fill(std::string_view text, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n =
            i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += *(values.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string ReadableStatus(Game& game) {
    const GameState& gs = game.gs;
    // Past the last level the game has been won: the status names the last one.
    const int level = std::min<int>(gs.Level, kLevels);
    return Fill(kStatusText, {std::to_string(gs.Lives), std::to_string(level),
                              game.platform.numbers.FormatNumber(gs.Score)});
}

void AnnounceNews(Game& game, GameNews news) {
    std::string_view text = kGameOverNews;
    switch (news) {
    case GameNews::LevelBegins:
        text = kLevelBeginsNews;
        break;
    case GameNews::LifeLost:
        text = kLifeLostNews;
        break;
    case GameNews::Paused:
        text = kPausedNews;
        break;
    case GameNews::Resumed:
        text = kResumedNews;
        break;
    case GameNews::GameOver:
        text = kGameOverNews;
        break;
    case GameNews::GameWon:
        text = kGameWonNews;
        break;
    }
    game.platform.window.Announce(
        Fill(text, {ReadableStatus(game), std::to_string(std::min<int>(game.gs.Level, kLevels))}));
}

} // namespace zibo
