#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "graphics/Game.h"
#include "platform/fake/FakePlatform.h"
#include "shell/HighScores.h"
#include "shell/StatusLine.h"
#include "shell/Words.h"

namespace zibo {
namespace {

// A language of the test's own: the texts it knows, by context, and every other text as it is.
class TestLanguage final : public Numbers {
  public:
    explicit TestLanguage(Numbers& inner) : inner_(inner) {}
    std::map<std::pair<std::string, std::string>, std::string> words;
    void Randomize() override { inner_.Randomize(); }
    float Rnd() override { return inner_.Rnd(); }
    std::string FormatNumber(std::int64_t value) override { return inner_.FormatNumber(value); }
    std::string Translate(const char* context, const char* source) override {
        const auto found = words.find({context, source});
        return found != words.end() ? found->second : source;
    }

  private:
    Numbers& inner_;
};

TEST(FillInTest, PutsEachValueInItsPlaceOnce) {
    EXPECT_EQ(FillIn("Level %1 of %2", {"3", "5"}), "Level 3 of 5");
    EXPECT_EQ(FillIn("%2 / %1", {"a", "b"}), "b / a"); // another language's order
    EXPECT_EQ(FillIn("%1 und %1", {"x"}), "x und x");  // used twice
    // A value's own % signs stay as they are: a name may hold one.
    EXPECT_EQ(FillIn("Name: %1", {"50%2 off %1"}), "Name: 50%2 off %1");
    EXPECT_EQ(FillIn("%1: %3", {"a", "b"}), "a: %3"); // no such value: left as it is
    EXPECT_EQ(FillIn("100% sure, %", {}), "100% sure, %");
    EXPECT_EQ(FillIn("\xff\xfe %1", {"\x80"}), "\xff\xfe \x80"); // bytes as they are
}

TEST(WordsTest, TheCaptionChangesItsWordsOnlyAndTheBoxesTheirs) {
    FakePlatform fake;
    fake.thousandsSeparator = ".";
    TestLanguage language(fake);
    language.words = {
        {{"Caption", "Lives: %1"}, "Leben: %1"},
        {{"Caption", "Level %1 of %2"}, "%2-%1"},
        {{"Caption", "Score: %1"}, "Punkte: %1"},
        {{"Top 10", "Top 10 Scores"}, "Bestenliste"},
        {{"Top 10", "There are no High Scores at this time."}, "Leer."},
        {{"Help", "Lives: %1"}, "not this one: another context"},
    };
    Game game(Platform{fake, fake, fake, fake, fake, fake, language});
    game.gs.Lives = 2;
    game.gs.Level = 4;
    game.gs.Score = 1234567;
    UpdateStatusLine(game);
    const std::string gap(25, ' ');
    EXPECT_EQ(fake.Caption(),
              "Zibo v1.0" + gap + "Leben: 2" + gap + "5-4" + gap + "Punkte: 1.234.567");

    ShowHighScores(game);
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].text, "Leer.");
    EXPECT_EQ(fake.dialogs[0].title, "Zibo"); // a name
    fake.SaveSetting(kApp, kScoresSection, "Score 1", "12345");
    ShowHighScores(game);
    ASSERT_EQ(fake.dialogs.size(), 2u);
    EXPECT_EQ(fake.dialogs[1].title, "Bestenliste");
    EXPECT_EQ(fake.dialogs[1].text.substr(0, 12), "1.\t\t12.345\t\t");
}

} // namespace
} // namespace zibo
