#include "shell/HighScores.h"

#include <charconv>
#include <system_error>

#include "platform/Version.h"
#include "shell/Words.h"

namespace zibo {

std::string ScoreKey(int entry) {
    return "Score " + std::to_string(entry);
}
std::string NameKey(int entry) {
    return "Name " + std::to_string(entry);
}

namespace {

// Removes leading and trailing blanks.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::int32_t ParseScoreText(const std::string& text) {
    // Only what the game writes is taken: an optional minus and decimal digits, the whole text,
    // within 32 bits. Anything else (blanks, separators, letters, too large) reads as 0.
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

void ReadHighScores(Game& game, ScoreTable& scores, NameTable& names) {
    for (int i = 1; i <= kTableEntries; ++i) {
        scores[static_cast<std::size_t>(i)] =
            ParseScoreText(game.platform.store.GetSetting(kApp, kScoresSection, ScoreKey(i), "0"));
        names[static_cast<std::size_t>(i)] =
            game.platform.store.GetSetting(kApp, kNamesSection, NameKey(i), "");
    }
}

void ShowHighScores(Game& game) {
    ScoreTable scores{};
    NameTable names;
    ReadHighScores(game, scores, names);
    if (scores[1] == 0) {
        game.platform.boxes.MsgBox(
            Say(game, ZIBO_TEXT("Top 10", "There are no High Scores at this time.")), kShortTitle);
        return;
    }
    // Built in one piece: a stored name may be very long.
    std::string text;
    std::size_t length = 0;
    for (const std::string& name : names) {
        length += name.size() + 48;
    }
    text.reserve(length);
    for (std::size_t i = 1; i <= kTableEntries; ++i) {
        text += std::to_string(i);
        text += ".\t\t";
        text += game.platform.numbers.FormatNumber(scores[i]);
        text += "\t\t";
        text += names[i];
        text += "\r\n";
    }
    game.platform.boxes.MsgBox(text, Say(game, ZIBO_TEXT("Top 10", "Top 10 Scores")));
}

void RecordHighScore(Game& game) {
    ScoreTable scores{};
    NameTable names;
    ReadHighScores(game, scores, names);
    const std::int32_t score = game.gs.Score;
    if (score <= scores[kTableEntries]) {
        return;
    }
    const std::string name = TrimBlanks(game.platform.boxes.InputBox(
        Say(game, ZIBO_TEXT("Top 10",
                            "You made the Top 10 Scoring List! Enter your name for recording...")),
        kShortTitle, ""));

    // Another copy of the game may have recorded a score while the box was open: the new entry
    // goes into the table as it is stored now, read and written back with no other program
    // writing in between.
    game.platform.store.UpdateSettings(kApp, [&] {
        ReadHighScores(game, scores, names);
        if (score <= scores[kTableEntries]) {
            return; // ten better scores came in meanwhile
        }
        std::size_t place = 1;
        while (scores[place] >= score) {
            ++place; // below every entry with the same score or more
        }
        for (std::size_t j = kTableEntries; j > place; --j) {
            scores[j] = scores[j - 1];
            names[j] = names[j - 1];
        }
        scores[place] = score;
        names[place] = name;

        for (int i = 1; i <= kTableEntries; ++i) {
            game.platform.store.SaveSetting(kApp, kScoresSection, ScoreKey(i),
                                            std::to_string(scores[static_cast<std::size_t>(i)]));
            game.platform.store.SaveSetting(kApp, kNamesSection, NameKey(i),
                                            names[static_cast<std::size_t>(i)]);
        }
    });
    ShowHighScores(game);
}

} // namespace zibo
