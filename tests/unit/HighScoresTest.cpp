// The top-10 table on the test double: what is asked, what is written and what is shown.

#include <climits>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "ScoreTexts.h"
#include "platform/fake/FakePlatform.h"
#include "shell/HighScores.h"

namespace zibo {
namespace {

// Text of the name box that RecordHighScore opens; the tests compare the whole dialog text
// exactly.
const char* const kPrompt = "You made the Top 10 Scoring List! Enter your name for recording...";
// Shown instead of the table whenever the first entry's score reads as 0: on an empty store and
// when that score text is corrupted.
const char* const kNoScores = "There are no High Scores at this time.";

// Another's boxes, keeping the default text offered by the input box.
class DefaultTextBoxes final : public Boxes {
  public:
    // Forwards both calls unchanged to the wrapped boxes, so the fake still logs every dialog and
    // still hands out its queued answers.
    explicit DefaultTextBoxes(Boxes& inner) : inner_(inner) {}
    // One element per InputBox call, in call order.
    std::vector<std::string> defaultTexts;
    void MsgBox(const std::string& text, const std::string& title) override {
        inner_.MsgBox(text, title);
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        // Recorded before forwarding, so a cancelled box is logged too.
        defaultTexts.push_back(defaultText);
        return inner_.InputBox(prompt, title, defaultText);
    }

  private:
    // A reference, so the wrapped boxes must outlive this object; in the fixture that is the
    // platform member, which is declared and so constructed first.
    Boxes& inner_;
};

using Entries = std::vector<std::pair<std::int32_t, std::string>>;

// Each test gets a fresh fake with an empty store, empty logs and no queued answers.
class HighScoresTest : public ::testing::Test {
  protected:
    // The game gets the fake in every role except the input boxes, which go through the wrapper.
    // Member order matters: platform, then boxes, then game are constructed in that order, so the
    // game never receives an unbuilt object.
    HighScoresTest()
        : game(Platform{platform, platform, platform, boxes, platform, platform, platform}) {}

    // Entry n of the table as the test double's store holds it.
    std::string& StoredScore(int n) {
        // For n = 1 this is "Zibo/Top Scores/Score 1", the same key the first test spells out. A
        // reference is returned so that tests can both read and overwrite the entry.
        return platform.store[std::string(kApp) + "/" + kScoresSection + "/" + ScoreKey(n)];
    }
    std::string& StoredName(int n) {
        return platform.store[std::string(kApp) + "/" + kNamesSection + "/" + NameKey(n)];
    }
    // Fills entries 1 to n directly in the fake's store and leaves later entries as they were.
    // Because it bypasses the platform calls, storeWrites stays empty, which the refusal test
    // relies on.
    void Store(const Entries& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            StoredScore(static_cast<int>(i) + 1) = std::to_string(entries[i].first);
            StoredName(static_cast<int>(i) + 1) = entries[i].second;
        }
    }
    // Always returns ten pairs, entry 1 first, with scores parsed exactly as the game parses them.
    Entries Stored() {
        Entries out;
        for (int i = 1; i <= 10; ++i) {
            out.emplace_back(ParseScoreText(StoredScore(i)), StoredName(i));
        }
        return out;
    }
    // Plays out the end of a game with this score and this answer to the input box.
    void Record(std::int32_t score, const std::string& answer) {
        // The answer is queued before the call; with no answer queued the box reads as cancelled.
        game.gs.Score = score;
        platform.inputAnswers.push_back(answer);
        RecordHighScore(game);
    }

    FakePlatform platform;
    DefaultTextBoxes boxes{platform};
    Game game;
};

// Ten distinct entries, best first.
Entries FullTable() {
    Entries e;
    for (int i = 1; i <= 10; ++i) {
        std::string name = "P";
        name += std::to_string(i);
        e.emplace_back(1100 - i * 100, name);
    }
    return e;
}

TEST_F(HighScoresTest, AnEmptyStoreShowsTheNoScoresMessageAndWritesNothing) {
    ShowHighScores(game);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].kind, "msgbox");
    EXPECT_EQ(platform.dialogs[0].text, kNoScores);
    EXPECT_EQ(platform.dialogs[0].title, "Zibo");
    EXPECT_TRUE(platform.storeWrites.empty());
}

TEST_F(HighScoresTest, TheFirstGameTakesEntryOneAndTheTableShowsTenLines) {
    // Only the shown table uses the separator; the store keeps plain digits, "1234567".
    platform.thousandsSeparator = ".";
    // Outer blanks are dropped, but the double blank inside the name is kept.
    Record(1234567, "  Ann  Lee  ");

    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[0].kind, "input");
    EXPECT_EQ(platform.dialogs[0].text, kPrompt);
    EXPECT_EQ(platform.dialogs[0].title, "Zibo");
    EXPECT_EQ(boxes.defaultTexts, std::vector<std::string>{""});
    EXPECT_EQ(platform.dialogs[1].kind, "msgbox");
    EXPECT_EQ(platform.dialogs[1].title, "Top 10 Scores");
    // Each line is the place, a dot, two tabs, the formatted score, two tabs, the name, then CR
    // LF. Unused entries show score 0 and no name.
    EXPECT_EQ(platform.dialogs[1].text, "1.\t\t1.234.567\t\tAnn  Lee\r\n"
                                        "2.\t\t0\t\t\r\n"
                                        "3.\t\t0\t\t\r\n"
                                        "4.\t\t0\t\t\r\n"
                                        "5.\t\t0\t\t\r\n"
                                        "6.\t\t0\t\t\r\n"
                                        "7.\t\t0\t\t\r\n"
                                        "8.\t\t0\t\t\r\n"
                                        "9.\t\t0\t\t\r\n"
                                        "10.\t\t0\t\t\r\n");

    // All twenty values, entry by entry, each score before its name, as plain decimal text. The
    // keys are written out: they are the store's format, which stored tables rely on.
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i) {
        expected.push_back("Zibo/Top Scores/Score " + std::to_string(i));
        expected.push_back("Zibo/Top Names/Name " + std::to_string(i));
    }
    EXPECT_EQ(platform.storeWrites, expected);
    EXPECT_EQ(platform.store["Zibo/Top Scores/Score 1"], "1234567");
    EXPECT_EQ(platform.store["Zibo/Top Names/Name 1"], "Ann  Lee");
    EXPECT_EQ(platform.store["Zibo/Top Scores/Score 2"], "0");
    EXPECT_EQ(platform.store["Zibo/Top Names/Name 2"], "");
}

TEST_F(HighScoresTest, TheNameIsTrimmedOfBlanksOnly) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    // Only spaces are trimmed. Tabs stay, and bytes outside ASCII pass through unchanged.
    for (const Case c : {Case{"", ""},
                         {"     ", ""},
                         {" Bo ", "Bo"},
                         {"Bo  Ek", "Bo  Ek"},
                         {"\tBo\t", "\tBo\t"},
                         {" \xC3\x85sa ", "\xC3\x85sa"}}) {
        // Clearing the store each round makes score 50 beat the empty table's zeros, so every
        // answer lands in entry 1.
        platform.store.clear();
        Record(50, c.answer);
        EXPECT_EQ(platform.store["Zibo/Top Names/Name 1"], c.stored) << '"' << c.answer << '"';
    }
}

TEST_F(HighScoresTest, ACancelledInputBoxRecordsAnEmptyName) {
    game.gs.Score = 10; // no answer queued: the box is cancelled
    RecordHighScore(game);
    // A cancelled box still records the score, with an empty name, and the table is still shown.
    EXPECT_EQ(Stored()[0], std::make_pair(10, std::string()));
    EXPECT_EQ(platform.dialogs.back().title, "Top 10 Scores");
}

TEST_F(HighScoresTest, AScoreThatDoesNotBeatTheTenthIsNeitherAskedForNorWritten) {
    struct Case {
        const char* what;
        Entries table;
        std::int32_t score;
    };
    // A score must be strictly greater than the tenth to enter. FullTable's tenth is 100, so 100
    // and 99 are refused; on an empty store the tenth is 0, so a score of 0 is refused as well.
    const Case cases[] = {{"zero on an empty store", {}, 0},
                          {"equal to the tenth", FullTable(), 100},
                          {"below the tenth", FullTable(), 99}};
    for (const Case& c : cases) {
        platform.store.clear();
        platform.storeWrites.clear();
        // Every log is cleared so that each case is judged only by what it produced itself.
        platform.dialogs.clear();
        Store(c.table);
        game.gs.Score = c.score;
        RecordHighScore(game);
        EXPECT_TRUE(platform.dialogs.empty()) << c.what;
        EXPECT_TRUE(platform.storeWrites.empty()) << c.what;
    }
}

TEST_F(HighScoresTest, ANewEntryGoesBelowEqualScoresAndPushesTheTenthOut) {
    struct Case {
        const char* what;
        std::int32_t score;
        std::size_t place; // 1-based
    };
    const Entries table = {{500, "A"}, {400, "B"}, {400, "C"}, {300, "D"}, {300, "E"},
                           {200, "F"}, {200, "G"}, {200, "H"}, {100, "I"}, {100, "J"}};
    // A new score goes below every equal score. 400 follows both 400s and lands at place 4; 200
    // follows the three 200s at places 6 to 8 and lands at 9. A place of 99 marks a score that
    // does not enter.
    for (const Case c : {Case{"best of all", 501, 1},
                         {"equal to the best", 500, 2},
                         {"equal to two entries", 400, 4},
                         {"between", 350, 4},
                         {"equal to three entries", 200, 9},
                         {"just above the tenth", 101, 9},
                         {"equal to the ninth, above the tenth", 100, 99}}) {
        platform.store.clear();
        Store(table);
        Record(c.score, "New");
        Entries expected = table;
        if (c.place <= 10) {
            // Inserting at place minus 1 and then dropping the last element keeps the expected
            // table at exactly ten entries.
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.place - 1),
                            {c.score, "New"});
            expected.pop_back(); // the old tenth entry is lost
            EXPECT_EQ(Stored(), expected) << c.what;
        } else {
            EXPECT_EQ(Stored(), table) << c.what;
        }
    }
}

TEST_F(HighScoresTest, TheTableIsReadAfreshEveryTime) {
    Store({{70, "First"}});
    ShowHighScores(game);
    EXPECT_EQ(platform.dialogs.back().text.substr(0, 15), "1.\t\t70\t\tFirst\r\n");
    Store({{80, "Second"}}); // another run wrote the store meanwhile
    ShowHighScores(game);
    EXPECT_EQ(platform.dialogs.back().text.substr(0, 16), "1.\t\t80\t\tSecond\r\n");
    game.gs.Score = 75;
    platform.inputAnswers.push_back("Third");
    // 75 is placed against the freshly read table {80 "Second"}, so it becomes entry 2.
    RecordHighScore(game);
    EXPECT_EQ(Stored()[1], std::make_pair(75, std::string("Third")));
}

TEST_F(HighScoresTest, TheEntryGoesIntoTheTableAsStoredOnceTheNameIsGiven) {
    // Another copy of the game shares the store and records while the name box is open: what
    // it stored then is kept, and the new entry goes into that table, in one update.
    struct Case {
        const char* what;
        Entries meanwhile; // the table the other copy leaves while the box is open
        Entries expected;
    };
    const Entries table = {{500, "A"}, {400, "B"}, {300, "C"}};
    Entries tenBetter;
    // Scores run from 900 down to 450, every one above 350, so the new entry falls off and nothing
    // is written.
    for (int i = 0; i < 10; ++i) {
        tenBetter.emplace_back(900 - i * 50, "Other");
    }
    const Case cases[] = {
        {"a better score came in",
         {{500, "A"}, {450, "Other"}, {400, "B"}, {300, "C"}},
         {{500, "A"}, {450, "Other"}, {400, "B"}, {350, "New"}, {300, "C"}}},
        {"a worse score came in",
         {{500, "A"}, {400, "B"}, {300, "C"}, {200, "Other"}},
         {{500, "A"}, {400, "B"}, {350, "New"}, {300, "C"}, {200, "Other"}}},
        {"the table was cleared", {}, {{350, "New"}}},
        {"ten better scores came in", tenBetter, tenBetter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.store.clear();
        platform.storeWrites.clear();
        platform.settingsUpdates.clear();
        platform.dialogs.clear();
        Store(table);
        // The hook replaces the whole store while the first dialog, the name box, is open.
        // RecordHighScore therefore has to read the table again after the answer arrives.
        platform.onDialog = [&](const std::string&, const std::string&) {
            if (platform.dialogs.size() == 1) { // the name box
                platform.store.clear();
                Store(c.meanwhile);
            }
        };
        Record(350, "New");
        Entries expected = c.expected;
        // Stored() always yields ten entries, so the expected table is padded with score 0 and
        // empty names.
        expected.resize(10, {0, ""});
        EXPECT_EQ(Stored(), expected);
        // One update named "Zibo" is opened even in the ten-better case, where nothing is written,
        // and no write falls outside it.
        EXPECT_EQ(platform.settingsUpdates, std::vector<std::string>{"Zibo"});
        EXPECT_EQ(platform.storeWritesOutsideUpdates, 0);
        // Twenty writes are ten scores and ten names. When the entry is dropped, none are made.
        EXPECT_EQ(platform.storeWrites.size(), c.expected == tenBetter ? 0u : 20u);
        // The table shown is the one stored.
        EXPECT_EQ(platform.dialogs.back().title, "Top 10 Scores");
        // Built with the fake's own FormatNumber, so the check holds whatever separator is set.
        const std::string top = "1.\t\t" + platform.FormatNumber(expected[0].first) + "\t\t" +
                                expected[0].second + "\r\n";
        EXPECT_EQ(platform.dialogs.back().text.substr(0, top.size()), top);
    }
}

TEST_F(HighScoresTest, ScoreTextsThatAreNotWholeNumbersReadAsZero) {
    // kScoreTexts pairs score texts with the values they must parse to.
    for (const test::ScoreText& c : test::kScoreTexts) {
        EXPECT_EQ(ParseScoreText(c.text), c.value) << '"' << c.text << '"';
    }

    // In the table, a corrupted entry counts as score 0 and the rest is read as usual.
    platform.store["Zibo/Top Scores/Score 1"] = "9000";
    platform.store["Zibo/Top Names/Name 1"] = "Ok";
    platform.store["Zibo/Top Scores/Score 2"] = "lots";
    platform.store["Zibo/Top Names/Name 2"] = "Bad";
    // The tables are indexed from 1 here, so scores[1] is entry 1.
    ScoreTable scores{};
    NameTable names;
    ReadHighScores(game, scores, names);
    EXPECT_EQ(scores[1], 9000);
    EXPECT_EQ(scores[2], 0);
    EXPECT_EQ(names[2], "Bad");
    // A score beating only the corrupted entry takes its place.
    Record(5, "Cy");
    EXPECT_EQ(Stored()[1], std::make_pair(5, std::string("Cy")));
    EXPECT_EQ(Stored()[2], std::make_pair(0, std::string("Bad")));
}

// Nine valid entries follow, yet a first score that reads as 0 makes the whole table count as
// empty.
TEST_F(HighScoresTest, ACorruptedFirstEntryShowsTheNoScoresMessage) {
    Store(FullTable());
    platform.store["Zibo/Top Scores/Score 1"] = "garbage";
    ShowHighScores(game);
    EXPECT_EQ(platform.dialogs.back().text, kNoScores);
}

TEST_F(HighScoresTest, TheLargestScoreIsShownWithEverySeparator) {
    // INT_MAX, 2147483647, needs three separators, 1000 needs one and 999 none.
    Store({{INT_MAX, "Max"}, {1000, "K"}, {999, "H"}});
    platform.thousandsSeparator = "\xE2\x80\xAF"; // a narrow no-break space
    ShowHighScores(game);
    const std::string top = "1.\t\t2\u202F147\u202F483\u202F647\t\tMax\r\n"
                            "2.\t\t1\u202F000\t\tK\r\n"
                            "3.\t\t999\t\tH\r\n";
    EXPECT_EQ(platform.dialogs.back().text.substr(0, top.size()), top);
}

} // namespace
} // namespace zibo
