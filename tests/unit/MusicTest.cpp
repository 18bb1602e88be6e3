// The music corner of the options panel on the test double: the track list, the play and stop
// buttons and the calls they make on the player.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/fake/FakePlatform.h"
#include "shell/Music.h"
#include "shell/PanelTexts.h"

namespace zibo {
namespace {

using Calls = std::vector<std::string>;

// The track list's prompt line; it must not match any title.
const char* const kPrompt = "      Hear all about Zibo - select your poison...";

// Calls a started track makes on the fake player, in order. With an empty path the expected calls
// are still issued, only with an empty file.
Calls Start(const std::string& path) {
    return {"file " + path, "open", "play"};
}

class MusicTest : public ::testing::Test {
  protected:
    // The game takes the fake for every platform role.
    MusicTest() : game(platform) {}
    FakePlatform platform;
    Game game;
};

TEST_F(MusicTest, FormLoadAddsTheTitlesInEntryOrderThenStartsTheIntro) {
    Calls log;
    // Any dialog at all fails the test.
    platform.onDialog = [](const std::string&, const std::string&) { FAIL(); };
    Form_Load(game, [&](const std::string& title) {
        // Every title is added before the player is first touched.
        EXPECT_TRUE(platform.music.empty()) << "a title added after the intro started";
        log.push_back(title);
    });
    Calls titles;
    for (const Track& entry : kTracks) {
        titles.emplace_back(entry.title);
    }
    EXPECT_EQ(log, titles);
    // The path is the program folder followed by the track's backslash name, exactly as given.
    EXPECT_EQ(platform.music, Start("/opt/zibo\\Support\\intro.mp3"));
    EXPECT_TRUE(platform.dialogs.empty());
}

TEST_F(MusicTest, PlayMatchesTheWholeTitleWithItsCapitals) {
    struct Case {
        std::string text;
        std::string path; // empty: no title matches
    };
    // Matching is exact and case-sensitive, with no trimming and no matching on part of a title or
    // on the file name.
    std::vector<Case> cases = {
        {kPrompt, ""},
        {"", ""},
        {"pellet parade", ""},
        {"PELLET PARADE", ""},
        {"Pellet parade", ""},
        {"Pellet Parade ", ""},
        {" Pellet Parade", ""},
        {"Pellet  Parade", ""},
        {"Pellet", ""},
        {"Pellet Parade\\Support\\1.mp3", ""},
        {"\\Support\\1.mp3", ""},
        {"1", ""},
    };
    // Each entry's own title must play that entry's file.
    for (const Track& entry : kTracks) {
        cases.push_back({std::string(entry.title), "/opt/zibo" + std::string(entry.file)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        platform.music.clear();
        Command3_Click(game, c.text);
        // No stop comes first, even while a track plays; no message either.
        EXPECT_EQ(platform.music, Start(c.path));
        EXPECT_TRUE(platform.dialogs.empty());
    }
}

// Stop sends stop then close every time, even when nothing is playing.
TEST_F(MusicTest, StopIssuesStopAndCloseWhetherOrNotATrackPlays) {
    Command4_Click(game);
    EXPECT_EQ(platform.music, (Calls{"stop", "close"}));
    EXPECT_FALSE(platform.MusicPlaying());

    // The file is marked present in the fake before playing, so that MusicPlaying can report true
    // afterwards.
    platform.files["/opt/zibo\\Support\\1.mp3"] = true;
    platform.music.clear();
    Command3_Click(game, "Pellet Parade");
    EXPECT_TRUE(platform.MusicPlaying());
    Command4_Click(game);
    EXPECT_EQ(platform.music,
              (Calls{"file /opt/zibo\\Support\\1.mp3", "open", "play", "stop", "close"}));
    EXPECT_FALSE(platform.MusicPlaying());
    EXPECT_TRUE(platform.dialogs.empty());
}

} // namespace
} // namespace zibo
