#include "shell/StatusLine.h"

#include <algorithm>
#include <string>

#include "game/Rules.h"
#include "platform/Version.h"
#include "shell/AccessibleTexts.h"
#include "shell/Words.h"

namespace zibo {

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
