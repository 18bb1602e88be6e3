// Recorded games replay identically: the same keys in the same frames give the same actors, the
// same score, the same cues and the same picture, frame by frame. They guard every change that
// should not change the game (a move of code, a new home for a rule).
//
// A record holds, per frame, the arrow keys held during it and a fingerprint of the state at
// its end and of everything put on the screen so far. ZIBO_RECORD=1 writes the records anew
// from the scripted players instead of checking them: a record is made once and kept.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Bot.h"
#include "graphics/Game.h"
#include "loop/StartButton.h"
#include "platform/fake/FakePlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"

namespace zibo {
namespace {

const std::string kApp = "/opt/zibo";
constexpr int kArrows[4] = {vk::Left, vk::Up, vk::Right, vk::Down};

// FNV-1a over 64 bits.
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h = (h ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
};

std::uint64_t FrameFingerprint(const Game& game, FakePlatform& platform) {
    const GameState& gs = game.gs;
    Fingerprint f;
    for (const Actor* a :
         {&gs.Player, &gs.Ghosts[0], &gs.Ghosts[1], &gs.Ghosts[2], &gs.Ghosts[3]}) {
        f.Add(static_cast<std::uint32_t>(a->X));
        f.Add(static_cast<std::uint32_t>(a->Y));
        f.Add(static_cast<std::uint32_t>(a->Direction));
        f.Add(static_cast<std::uint32_t>(a->WantedDirection));
        f.Add(static_cast<std::uint64_t>(a->Moving) << 1 | static_cast<std::uint64_t>(a->Scared));
        f.Add(static_cast<std::uint16_t>(a->Smartness));
    }
    for (const std::int64_t v :
         {std::int64_t{gs.Score}, std::int64_t{gs.Lives}, std::int64_t{gs.Level},
          std::int64_t{gs.Speed}, std::int64_t{gs.PelletsEaten}, std::int64_t{gs.PowerTimer},
          std::int64_t{gs.Blink}, std::int64_t{gs.GhostValue}, std::int64_t{gs.MouthFrame},
          std::int64_t{gs.NextBonus}, std::int64_t{gs.Dying}, std::int64_t{gs.LevelDone},
          std::int64_t{platform.GetTickCount()}}) {
        f.Add(static_cast<std::uint64_t>(v));
    }
    for (const MazeCell& cell : gs.Maze.cells) {
        f.Add(static_cast<std::uint32_t>(cell.Kind));
    }
    f.Add(platform.shownFingerprint);
    f.Add(platform.sounds.size());
    return f.h;
}

struct Frame {
    int keys = 0; // bit i: kArrows[i] held
    std::uint64_t fingerprint = 0;
};

// Plays the game: with a record, its keys; without one, the scripted player's. The frames as
// played come back.
std::vector<Frame> Play(std::uint32_t seed, const std::vector<Frame>* record,
                        std::string& summary) {
    FakePlatform platform;
    Game game(platform);
    FormHandlers handlers(game);
    platform.SetHandlers(&handlers);
    platform.appPath = kApp;
    GiveCueFiles(platform, kApp);
    platform.randomSeed = seed;
    platform.inputAnswers = {"Recorded"};
    platform.At(2 * 3600 * 1000, [&] { platform.CloseWindow(); }); // a safety net

    Bot bot(platform, game);
    std::vector<Frame> played;
    std::size_t captions = 0;
    bool quitting = false;
    platform.onPump = [&] {
        if (platform.captions.size() == captions) {
            return; // no frame has ended since the last pump
        }
        captions = platform.captions.size();
        if (!played.empty()) {
            played.back().fingerprint = FrameFingerprint(game, platform);
        }
        // The keys of the next frame.
        Frame next;
        if (record != nullptr) {
            if (played.size() < record->size()) {
                next.keys = (*record)[played.size()].keys;
            }
        } else {
            bot.Act();
            for (int i = 0; i < 4; ++i) {
                next.keys |= (platform.GetKeyState(kArrows[i]) & kKeyDownBit) != 0 ? 1 << i : 0;
            }
        }
        for (int i = 0; i < 4; ++i) {
            platform.HoldKey(kArrows[i], (next.keys & (1 << i)) != 0);
        }
        played.push_back(next);
        // The game ends with Escape once the second level has begun.
        if (game.gs.Level == 2 && !quitting) {
            quitting = true;
            platform.Soon([&] { platform.PressKey(vk::Escape); });
        }
    };
    PanelChoices choices;
    pbOK_Click(game, choices, {});
    if (!played.empty() && played.back().fingerprint == 0) {
        played.back().fingerprint = FrameFingerprint(game, platform);
    }
    std::ostringstream out;
    out << "score " << game.gs.Score << " lives " << game.gs.Lives << " level " << game.gs.Level
        << " clock " << platform.GetTickCount() << " cues";
    std::map<std::string, int> heard;
    for (const FakePlatform::Sound& sound : platform.sounds) {
        ++heard[sound.path.substr(kApp.size() + 1)];
    }
    for (const auto& [cue, times] : heard) {
        out << " " << cue << " " << times;
    }
    out << " boxes";
    for (const FakePlatform::Dialog& box : platform.dialogs) {
        out << " " << box.kind << " '" << box.title << "'";
    }
    summary = out.str();
    return played;
}

// Two games from their scripted players' rolls: one plays into the second level, losing two
// lives and eating ghosts, and ends with Escape; one loses every life on the first level and
// records its score in the table.
struct Recording {
    std::uint32_t seed;
    const char* file;
};
void PrintTo(const Recording& r, std::ostream* out) {
    *out << r.file;
}
class RecordedGame : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedGame, ReplaysFrameByFrame) {
    const Recording r = GetParam();
    const std::string path = std::string(ZIBO_FIXTURES_DIR) + "/" + r.file;
    if (std::getenv("ZIBO_RECORD") != nullptr) {
        std::string summary;
        const std::vector<Frame> frames = Play(r.seed, nullptr, summary);
        std::ofstream out(path);
        out << "# A recorded game: the arrow keys held in each frame (left, up, right, down as\n"
               "# bits 0 to 3) and a fingerprint of the state at its end and of what was shown.\n";
        out << summary << "\n";
        for (const Frame& f : frames) {
            char line[32];
            std::snprintf(line, sizeof line, "%x %016llx\n", f.keys,
                          static_cast<unsigned long long>(f.fingerprint));
            out << line;
        }
        GTEST_SKIP() << "wrote " << frames.size() << " frames to " << path;
    }

    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    std::string recordedSummary;
    std::vector<Frame> record;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (recordedSummary.empty()) {
            recordedSummary = line;
            continue;
        }
        Frame f;
        unsigned keys = 0;
        unsigned long long fp = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%x %llx", &keys, &fp), 2) << line;
        f.keys = static_cast<int>(keys);
        f.fingerprint = fp;
        record.push_back(f);
    }
    ASSERT_GT(record.size(), 1000u);

    std::string summary;
    const std::vector<Frame> played = Play(r.seed, &record, summary);
    ASSERT_EQ(played.size(), record.size()) << summary;
    for (std::size_t i = 0; i < record.size(); ++i) {
        ASSERT_EQ(played[i].fingerprint, record[i].fingerprint) << "first differing frame: " << i;
    }
    EXPECT_EQ(summary, recordedSummary);
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGame,
                         ::testing::Values(Recording{1, "recorded_game_1.txt"},
                                           Recording{2, "recorded_game_2.txt"}),
                         [](const auto& game) { return "Seed" + std::to_string(game.param.seed); });

} // namespace
} // namespace zibo
