#include "shell/Keyboard.h"

#include <algorithm>
#include <string>

#include "game/Rules.h"
#include "platform/Version.h"
#include "shell/AccessibleTexts.h"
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
                               kShortTitle);
}

void Command5_Click(Game& game) {
    ShowHelp(game);
}

namespace {

// Lives, level and score as plain text, the score already written the player's way.
std::string ReadableStatus(Game& game, const std::string& score) {
    const GameState& gs = game.gs;
    // Past the last level the game has been won: the status names the last one.
    const int level = std::min<int>(gs.Level, kLevels);
    return Say(game, kStatusText,
               {std::to_string(gs.Lives), std::to_string(level), score, std::to_string(kLevels)});
}

Text NewsText(GameNews news) {
    switch (news) {
    case GameNews::LevelBegins:
        return kLevelBeginsNews;
    case GameNews::LifeLost:
        return kLifeLostNews;
    case GameNews::ExtraLife:
        return kExtraLifeNews;
    case GameNews::Paused:
        return kPausedNews;
    case GameNews::Resumed:
        return kResumedNews;
    case GameNews::GameOver:
        return kGameOverNews;
    case GameNews::GameWon:
        return kGameWonNews;
    }
    return kGameOverNews; // not reached: every kind of news is named above
}

} // namespace

void UpdateStatusLine(Game& game) {
    const GameState& gs = game.gs;
    const std::string gap(25, ' ');
    const std::string score = game.platform.numbers.FormatNumber(gs.Score);
    // Only the words are the player's language: the gaps, the order and the numbers stay.
    game.platform.window.SetCaption(
        std::string(kShortTitle) + " v" + kVersion + gap +
        Say(game, ZIBO_TEXT("Caption", "Lives: %1"), {std::to_string(gs.Lives)}) + gap +
        Say(game, ZIBO_TEXT("Caption", "Level %1 of %2"),
            {std::to_string(gs.Level), std::to_string(kLevels)}) +
        gap + Say(game, ZIBO_TEXT("Caption", "Score: %1"), {score}));
    game.platform.window.SetStatusText(ReadableStatus(game, score));
}

std::string ReadableStatus(Game& game) {
    return ReadableStatus(game, game.platform.numbers.FormatNumber(game.gs.Score));
}

void AnnounceNews(Game& game, GameNews news) {
    game.platform.window.Announce(
        Say(game, NewsText(news),
            {ReadableStatus(game), std::to_string(std::min<int>(game.gs.Level, kLevels)),
             std::to_string(kLevels)}));
}

} // namespace zibo
