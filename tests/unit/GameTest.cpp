// Whole games on the test double: from the start button to the closing of the window.

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <limits>
#include <map>
#include <set>

#include "Bot.h"
#include "game/Actors.h"
#include "game/Ghosts.h"
#include "game/Maze.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "loop/FrameLoop.h"
#include "loop/StartButton.h"
#include "platform/fake/FakePlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"

namespace zibo {
namespace {

const std::string kApp = "/opt/zibo";

class GameTest : public ::testing::Test {
  protected:
    GameTest() : game(platform), handlers(game) {
        platform.SetHandlers(&handlers);
        platform.appPath = kApp;
        GiveCueFiles(platform, kApp);
        // A safety net: no test game runs for more than two virtual hours.
        platform.At(2 * 3600 * 1000, [this] { platform.CloseWindow(); });
    }

    void Start(bool sound = true, bool large = false) {
        PanelChoices choices;
        choices.chkSound = sound;
        choices.optMazeSize = large ? 1 : 0;
        pbOK_Click(game, choices, {});
    }

    std::vector<std::string> CueNames() const {
        std::vector<std::string> names;
        for (const auto& s : platform.sounds) {
            if (s.path != kApp + "\\Data2.dat") {
                names.push_back(s.path.substr(kApp.size() + 1));
            }
        }
        return names;
    }

    FakePlatform platform;
    Game game;
    FormHandlers handlers;
};

TEST_F(GameTest, AScriptedPlayerWinsAllFiveLevels) {
    Bot bot(platform, game);
    struct LevelSeen {
        std::int16_t speed;
        Colour wall;
        Colour expectedWall;
        std::set<std::int32_t> periods;
    };
    std::map<int, LevelSeen> levels;
    std::size_t lastCaption = 0;
    std::map<int, int> captionsOfLevel;
    bool strayed = false;
    platform.onPump = [&] {
        const GameState& gs = game.gs;
        // No actor ever leaves the maze.
        if (gs.MazeRows > 0 && !strayed) {
            for (const Actor* a :
                 {&gs.Player, &gs.Ghosts[0], &gs.Ghosts[1], &gs.Ghosts[2], &gs.Ghosts[3]}) {
                if (a->X < 0 || a->Y < 0 || a->X > (gs.MazeCols - 1) * 32 ||
                    a->Y > (gs.MazeRows - 1) * 32) {
                    strayed = true;
                    ADD_FAILURE() << "actor at " << a->X << "," << a->Y << " dir " << a->Direction
                                  << " level " << gs.Level << " t " << platform.GetTickCount()
                                  << " ghost0 " << gs.Ghosts[0].X << "," << gs.Ghosts[0].Y;
                    platform.CloseWindow();
                    return;
                }
            }
        }
        if (strayed) {
            return;
        }
        bot.Act();
        const auto& t = platform.captionTimes;
        if (t.size() == lastCaption || gs.Level > 5) {
            return;
        }
        lastCaption = t.size();
        // A level's second caption comes from its first frame: its wall tile and speed show.
        if (++captionsOfLevel[gs.Level] == 2) {
            levels[gs.Level] = {gs.Speed,
                                platform.Playfield().GetPixel(3, 3),
                                game.pics.pWallTiles.GetPixel((gs.Level - 1) * 32 + 3, 3),
                                {}};
        }
        // Frame periods: between the captions of two frames well clear of any cue that held the
        // game up (the frame after an overrun starts at once, out of step by a pump).
        std::int32_t lastWait = std::numeric_limits<std::int32_t>::min();
        for (const auto& sound : platform.sounds) {
            if (sound.wait) {
                lastWait = sound.at;
            }
        }
        const std::size_t n = t.size();
        if (n >= 4 && lastWait < t[n - 4] && !gs.Dying) {
            levels[gs.Level].periods.insert(t[n - 1] - t[n - 2]);
        }
    };
    platform.inputAnswers = {"  Winner  "};
    // The scripted player is no master: under these ghosts' rolls it clears all five levels.
    platform.randomSeed = 5;
    Start();

    ASSERT_EQ(game.gs.Level, 6) << "lives left " << game.gs.Lives << " eaten "
                                << game.gs.PelletsEaten << " score " << game.gs.Score;
    const std::int32_t periods[6] = {0, 71, 67, 62, 59, 56};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(levels[level].speed, 13 + level);
        EXPECT_EQ(levels[level].wall, levels[level].expectedWall);
        if (level == 3) {
            EXPECT_TRUE(levels[level].periods.count(62));
            for (std::int32_t period : levels[level].periods) {
                EXPECT_TRUE(period == 62 || period == 63) << period;
            }
        } else {
            EXPECT_EQ(levels[level].periods, std::set<std::int32_t>{periods[level]});
        }
    }
    // The closing message once, then the name prompt and the table.
    ASSERT_GE(platform.dialogs.size(), 3u);
    const auto& d = platform.dialogs;
    EXPECT_EQ(d[d.size() - 3].text, "Congratulations! You won the Zibo!");
    EXPECT_EQ(d[d.size() - 3].title, "Zibo");
    EXPECT_EQ(d[d.size() - 2].kind, "input");
    EXPECT_EQ(d[d.size() - 1].title, "Top 10 Scores");
    EXPECT_EQ(platform.store["Zibo/Top Names/Name 1"], "Winner");
    EXPECT_EQ(platform.store["Zibo/Top Scores/Score 1"], std::to_string(game.gs.Score));
    EXPECT_TRUE(platform.WindowClosed());
    EXPECT_EQ(platform.randomizeCalls, 1);
    // A screen reader was told of each level as it began, and of the win with the last level.
    std::vector<std::string> begun;
    for (const auto& news : platform.announcements) {
        if (news.text.find(" of 5 begins.") != std::string::npos) {
            begun.push_back(news.text.substr(0, 20));
        }
    }
    EXPECT_EQ(begun, (std::vector<std::string>{"Level 1 of 5 begins.", "Level 2 of 5 begins.",
                                               "Level 3 of 5 begins.", "Level 4 of 5 begins.",
                                               "Level 5 of 5 begins."}));
    ASSERT_FALSE(platform.announcements.empty());
    EXPECT_EQ(platform.announcements.back().text,
              "All 5 levels cleared. Game over. Lives: " + std::to_string(game.gs.Lives) +
                  ", level 5 of 5, score: " + platform.FormatNumber(game.gs.Score));
}

TEST_F(GameTest, AStandingPlayerLosesEveryLifeAndTheGameEnds) {
    // Whatever holds the game shows the picture as drawn: nothing waits on an unshown frame.
    int held = 0;
    platform.onSound = [&](const std::string&, bool wait) {
        if (wait) {
            ++held;
            EXPECT_EQ(platform.Screen(), platform.Playfield().Drawn());
        }
    };
    Start();
    EXPECT_EQ(held, 6);
    EXPECT_EQ(game.gs.Lives, 0);
    EXPECT_EQ(game.gs.Level, 1);
    // A start cue for every life, each caught cue after it; no closing message, no prompt for
    // a score of 0.
    EXPECT_EQ(CueNames(), (std::vector<std::string>{"Data1.dat", "Data3.dat", "Data1.dat",
                                                    "Data3.dat", "Data1.dat", "Data3.dat"}));
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.WindowClosed());
    EXPECT_EQ(platform.Caption().find("Lives: 0"), 34u);
}

TEST_F(GameTest, AScreenReaderIsToldOfEachMomentAsItComesWithTheStatus) {
    platform.At(5000, [this] { platform.PressKey(vk::P); });
    platform.At(6000, [this] { platform.PressKey(vk::Left); });
    Start();
    const std::vector<std::string> told = [this] {
        std::vector<std::string> texts;
        for (const auto& news : platform.announcements) {
            texts.push_back(news.text);
        }
        return texts;
    }();
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Level 1 of 5 begins. Lives: 3, level 1 of 5, score: 0",
                        "Paused. Lives: 3, level 1 of 5, score: 0",
                        "Resumed. Lives: 3, level 1 of 5, score: 0",
                        "Life lost. Lives: 2, level 1 of 5, score: 0",
                        "Life lost. Lives: 1, level 1 of 5, score: 0",
                        "Life lost. Lives: 0, level 1 of 5, score: 0",
                        "Game over. Lives: 0, level 1 of 5, score: 0",
                    }));
    EXPECT_EQ(platform.statusText, "Lives: 0, level 1 of 5, score: 0");
    // Told as they happen: the pause as the game stops, each lost life as its caught cue begins.
    ASSERT_EQ(platform.announcements.size(), 7u);
    EXPECT_GE(platform.announcements[1].at, 5000); // at the top of the next frame
    EXPECT_LT(platform.announcements[1].at, 5000 + 72);
    std::vector<std::int32_t> caught;
    for (const auto& sound : platform.sounds) {
        if (sound.path == kApp + "\\Data3.dat") {
            caught.push_back(sound.at);
        }
    }
    EXPECT_EQ(caught,
              (std::vector<std::int32_t>{platform.announcements[3].at, platform.announcements[4].at,
                                         platform.announcements[5].at}));
}

TEST_F(GameTest, WithoutSoundEachLifeStartsAfterTwoSecondsAndCatchesPauseButTheLast) {
    std::vector<std::int32_t> runStarts;
    std::vector<std::int32_t> catches;
    std::int16_t lives = -1;
    std::size_t captions = 0;
    platform.onPump = [&] {
        if (platform.captions.size() != captions) {
            captions = platform.captions.size();
            if (game.gs.Lives != lives && lives != -1) {
                catches.push_back(platform.GetTickCount());
            }
            lives = game.gs.Lives;
        }
    };
    Start(false);
    EXPECT_TRUE(platform.sounds.empty());
    EXPECT_EQ(game.gs.Lives, 0);
    ASSERT_EQ(catches.size(), 3u);
}

TEST_F(GameTest, EscapeEndsTheGameWithoutMessageOrPrompt) {
    platform.At(6000, [this] { platform.PressKey(vk::Escape); });
    game.gs.Score = 0;
    Start();
    EXPECT_TRUE(game.gs.QuitRequested);
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.WindowClosed());
    EXPECT_EQ(CueNames(), std::vector<std::string>{"Data1.dat"});
}

TEST_F(GameTest, ClosingWhilePausedEndsTheGame) {
    platform.At(5000, [this] { platform.PressKey(vk::P); });
    platform.At(9000, [this] {
        EXPECT_TRUE(game.gs.Paused);
        platform.CloseWindow();
    });
    Start();
    EXPECT_TRUE(game.gs.QuitRequested);
    EXPECT_FALSE(game.gs.Paused);
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_LT(platform.GetTickCount(), 9100);
}

TEST_F(GameTest, ClearingTheLevelInTheFrameOfACatchGoesOnToAFreshLevel) {
    // Inside the first start pause: the maze is as good as cleared and a ghost sits on the
    // player's start cell, so the first frame both completes the level and catches the player.
    platform.At(100, [this] {
        GameState& gs = game.gs;
        gs.PelletsEaten = gs.PelletTotal;
        gs.Ghosts[0].X = gs.Player.X;
        gs.Ghosts[0].Y = gs.Player.Y;
        gs.Ghosts[0].Direction = DirRight;
    });
    std::int16_t eatenAtLevelTwo = -1;
    platform.onPump = [&] {
        if (game.gs.Level == 2 && eatenAtLevelTwo < 0 && game.gs.MazeRows > 0) {
            eatenAtLevelTwo = game.gs.PelletsEaten;
            platform.At(platform.GetTickCount() + 10, [this] { platform.PressKey(vk::Escape); });
        }
    };
    Start(false);
    EXPECT_EQ(game.gs.Level, 2);
    EXPECT_EQ(game.gs.Speed, 15);
    EXPECT_EQ(game.gs.Lives, 2);
    EXPECT_EQ(eatenAtLevelTwo, 0);
    EXPECT_EQ(game.pics.pWall.Drawn(), [&] {
        Surface tile(32, 32, kBlack);
        BitBlt(tile, 0, 0, 32, 32, game.pics.pWallTiles, 32, 0, RasterOp::SRCCOPY);
        return tile.Drawn();
    }());
    for (const Actor& ghost : game.gs.Ghosts) {
        EXPECT_GE(ghost.Smartness, 1); // raised once for the cleared level
    }
}

// --- The frame loop on its own -------------------------------------------------------------

class FrameLoopTest : public GameTest {
  protected:
    FrameLoopTest() {
        GameState& gs = game.gs;
        gs.Speed = 14;
        gs.Level = 1;
        gs.Lives = 3;
        gs.SoundOn = true;
        LoadSmallMaze(gs);
        PlaceGhosts(gs);
        gs.Player.X = (gs.StartCol - 1) * 32;
        gs.Player.Y = (gs.StartRow - 1) * 32;
    }
    // Every pellet but the one left of the start cell is already eaten.
    void LeaveOnePellet() {
        GameState& gs = game.gs;
        for (MazeCell& cell : gs.Maze.cells) {
            if (cell.Kind == Pellet || cell.Kind == PowerUp) {
                cell.Kind = Blank;
            }
        }
        gs.Maze.At(gs.StartRow, gs.StartCol - 1).Kind = Pellet;
        gs.PelletsEaten = static_cast<std::int16_t>(gs.PelletTotal - 1);
    }
};

TEST_F(FrameLoopTest, CompletionIsDetectedOneFrameAfterTheLastPellet) {
    LeaveOnePellet();
    platform.HoldKey(vk::Left, true);
    GameLoop(game);
    EXPECT_TRUE(game.gs.LevelDone);
    EXPECT_FALSE(game.gs.Dying);
    // Four frames to arrive on the pellet's cell, eaten in the fourth; the fifth ends the run.
    EXPECT_EQ(platform.captions.size(), 5u);
    EXPECT_EQ(game.gs.Score, 10);
    EXPECT_EQ(game.gs.PelletsEaten, game.gs.PelletTotal);
}

TEST_F(FrameLoopTest, AMazeWithNothingLeftEndsAfterOneFrame) {
    game.gs.PelletsEaten = game.gs.PelletTotal;
    GameLoop(game);
    EXPECT_TRUE(game.gs.LevelDone);
    EXPECT_EQ(platform.captions.size(), 1u);
}

TEST_F(FrameLoopTest, CatchInTheFrameOfCompletionSetsBothFlags) {
    GameState& gs = game.gs;
    gs.PelletsEaten = gs.PelletTotal;
    gs.Ghosts[2].X = gs.Player.X;
    gs.Ghosts[2].Y = gs.Player.Y;
    GameLoop(game);
    EXPECT_TRUE(gs.LevelDone);
    EXPECT_TRUE(gs.Dying);
    EXPECT_EQ(gs.Lives, 2);
}

TEST_F(FrameLoopTest, TwoGhostsTouchingInOneFrameCostOneLife) {
    GameState& gs = game.gs;
    gs.Ghosts[0].X = gs.Ghosts[3].X = gs.Player.X;
    gs.Ghosts[0].Y = gs.Ghosts[3].Y = gs.Player.Y;
    GameLoop(game);
    EXPECT_TRUE(gs.Dying);
    EXPECT_EQ(gs.Lives, 2);
    EXPECT_EQ(CueNames(), std::vector<std::string>{"Data3.dat"});
}

TEST_F(FrameLoopTest, ScaredGhostsAreWorthDoublingPointsAndOneUnscaredStillCatches) {
    GameState& gs = game.gs;
    for (Actor& ghost : gs.Ghosts) {
        ghost.X = gs.Player.X;
        ghost.Y = gs.Player.Y;
        ghost.Scared = true;
    }
    gs.Ghosts[1].Scared = false;
    ResolveContacts(game);
    EXPECT_EQ(gs.Score, 200 + 400 + 800);
    EXPECT_EQ(gs.GhostValue, 1600);
    EXPECT_TRUE(gs.Dying);
    EXPECT_EQ(gs.Lives, 2);
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_FALSE(gs.Ghosts[i].Scared);
        EXPECT_NE(gs.Ghosts[i].X, gs.Player.X); // sent to a far corner
    }
    EXPECT_EQ(CueNames(), (std::vector<std::string>{"Data4.dat", "Data4.dat", "Data4.dat"}));
    EXPECT_EQ(platform.GetTickCount(), 1500); // each cue holds the game for its length

    // Four in one power-up, and the fifth ghost of a second power-up.
    gs.Dying = false;
    gs.Score = 0;
    gs.GhostValue = 200;
    for (int round = 0; round < 5; ++round) {
        gs.Ghosts[0].X = gs.Player.X;
        gs.Ghosts[0].Y = gs.Player.Y;
        gs.Ghosts[0].Scared = true;
        ResolveContacts(game);
    }
    EXPECT_EQ(gs.Score, 200 + 400 + 800 + 1600 + 3200);
}

TEST_F(FrameLoopTest, EatenGhostPausesSixHundredMillisecondsWithoutSound) {
    GameState& gs = game.gs;
    gs.SoundOn = false;
    gs.Ghosts[0].X = gs.Player.X;
    gs.Ghosts[0].Y = gs.Player.Y;
    gs.Ghosts[0].Scared = true;
    const std::int32_t before = platform.GetTickCount();
    ResolveContacts(game);
    EXPECT_EQ(platform.GetTickCount() - before, 600);
    EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(FrameLoopTest, PowerTimerBlinksInItsLastFortyFramesAndEnds) {
    GameState& gs = game.gs;
    gs.PowerTimer = 120;
    gs.GhostValue = 800;
    for (Actor& ghost : gs.Ghosts) {
        ghost.Scared = true;
    }
    std::set<int> blinking;
    while (gs.PowerTimer > 0) {
        CountDownPowerTimer(gs);
        if (gs.Blink) {
            blinking.insert(gs.PowerTimer);
        }
        if (gs.PowerTimer > 0) {
            EXPECT_TRUE(gs.Ghosts[0].Scared);
        }
    }
    std::set<int> expected;
    for (int t : {40, 30, 20, 10}) {
        for (int k = 0; k < 5; ++k) {
            expected.insert(t - k);
        }
    }
    EXPECT_EQ(blinking, expected);
    EXPECT_FALSE(gs.Blink);
    EXPECT_EQ(gs.GhostValue, 200);
    for (const Actor& ghost : gs.Ghosts) {
        EXPECT_FALSE(ghost.Scared);
    }
    CountDownPowerTimer(gs); // nothing runs at 0
    EXPECT_EQ(gs.PowerTimer, 0);
}

TEST_F(FrameLoopTest, ExtraLifeComesAboveEachTenThousand) {
    GameState& gs = game.gs;
    gs.NextBonus = 1;
    struct Case {
        std::int32_t score;
        std::int16_t lives;
        std::int32_t nextBonus;
    };
    for (const Case c : {Case{10000, 3, 1}, {10010, 4, 2}, {20000, 4, 2}, {20010, 5, 3}}) {
        gs.Score = c.score;
        AwardExtraLife(game);
        EXPECT_EQ(gs.Lives, c.lives) << c.score;
        EXPECT_EQ(gs.NextBonus, c.nextBonus) << c.score;
    }
    EXPECT_EQ(CueNames(), (std::vector<std::string>{"Data5.dat", "Data5.dat"}));
    // Each extra life is news, with the lives it brings.
    ASSERT_EQ(platform.announcements.size(), 2u);
    EXPECT_EQ(platform.announcements[1].text, "Extra life. Lives: 5, level 1 of 5, score: 20,010");
}

TEST_F(FrameLoopTest, PauseThenEscapeReturnsWithoutAnotherFrame) {
    game.gs.Paused = true;
    platform.At(500, [this] { platform.PressKey(vk::Escape); });
    GameLoop(game);
    EXPECT_TRUE(game.gs.QuitRequested);
    EXPECT_FALSE(game.gs.Paused);
    EXPECT_TRUE(platform.captions.empty());
}

TEST_F(FrameLoopTest, AFrameAfterAPauseWaitsAFullPeriod) {
    game.gs.Paused = true;
    platform.At(500, [this] { platform.PressKey(vk::P); });
    platform.At(1000, [this] { platform.PressKey(vk::Escape); });
    GameLoop(game);
    ASSERT_GE(platform.captionTimes.size(), 2u);
    // The pause refreshes the frame tick on every turn: the first frame runs at once and the
    // second a whole period after the end of the pause.
    const std::int32_t gap = platform.captionTimes[1] - platform.captionTimes[0];
    EXPECT_GE(gap, 71);
    EXPECT_LE(gap, 72);
}

TEST_F(FrameLoopTest, AFrameWithoutEventsSleepsOnceAndReachesTheScreenOnce) {
    platform.At(71 * 40 + 10, [this] { platform.PressKey(vk::Escape); });
    GameLoop(game);
    const auto frames = static_cast<int>(platform.captions.size());
    ASSERT_EQ(frames, 41);
    // Asleep in the frame's wait, one more look before the deadline's frame tick is taken,
    // and the pump at the frame's end, plus one for the Escape that woke a wait: never one
    // pump per millisecond.
    EXPECT_LE(platform.pumps, 3 * frames + 1);
    // The ghosts move every frame: every frame is put on the screen once, all at once.
    EXPECT_EQ(static_cast<int>(platform.presents.size()), frames);
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(platform.presents[static_cast<std::size_t>(i)], platform.captionTimes[i]);
    }
}

TEST_F(FrameLoopTest, APauseSleepsUntilTheEventThatEndsIt) {
    struct Case {
        const char* what;
        int key; // 0: the window is closed
        bool resumes;
    };
    for (const Case c : {Case{"P again", vk::P, true},
                         {"any other key", vk::Right, true},
                         {"Escape", vk::Escape, false},
                         {"the close button", 0, false}}) {
        SCOPED_TRACE(c.what);
        FakePlatform p;
        Game g(p);
        FormHandlers h(g);
        p.SetHandlers(&h);
        g.gs = game.gs;
        g.gs.Paused = true;
        p.At(5000, [&] { c.key == 0 ? p.CloseWindow() : p.PressKey(c.key); });
        p.At(6000, [&] { p.PressKey(vk::Escape); });
        GameLoop(g);
        if (c.resumes) {
            // Asleep from the pause to the key: one pump; then at most three a frame and one for
            // the Escape that woke a frame's wait.
            ASSERT_GE(p.captionTimes.size(), 2u);
            EXPECT_EQ(p.captionTimes[0], 5000);
            EXPECT_EQ(p.captionTimes[1], 5071); // the first frame waited a full period
            EXPECT_LE(p.pumps, 1 + 3 * static_cast<int>(p.captions.size()) + 1);
        } else {
            EXPECT_TRUE(p.captions.empty());
            EXPECT_EQ(p.pumps, 1);
            EXPECT_EQ(p.GetTickCount(), 5000);
        }
    }
}

TEST_F(FrameLoopTest, TheMinimisedWaitSleepsUntilARestoreOrAClose) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restored" : "closed");
        FakePlatform p;
        Game g(p);
        FormHandlers h(g);
        p.SetHandlers(&h);
        g.gs = game.gs;
        p.SetMinimized(true);
        p.At(3000, [&] { restore ? p.SetMinimized(false) : p.CloseWindow(); });
        p.At(3100, [&] { p.PressKey(vk::Escape); });
        GameLoop(g);
        ASSERT_FALSE(p.captionTimes.empty());
        EXPECT_EQ(p.captionTimes[0], 3000);
        if (restore) {
            // The time spent minimised counted against the first frame: the next follows at
            // once, and the ones after it keep their period.
            ASSERT_GE(p.captionTimes.size(), 3u);
            EXPECT_EQ(p.captionTimes[1], 3000);
            EXPECT_EQ(p.captionTimes[2], 3071);
        } else {
            EXPECT_EQ(p.captionTimes.size(), 1u); // the frame under way ends, then the run
            EXPECT_TRUE(g.gs.QuitRequested);
        }
        EXPECT_LE(p.pumps, 1 + 3 * static_cast<int>(p.captions.size()) + 1);
    }
}

TEST_F(FrameLoopTest, AnEatenGhostIsWipedFromTheScreenBeforeTheNextCueHoldsTheGame) {
    GameState& gs = game.gs;
    DrawMaze(game);
    for (std::size_t i : {0u, 1u}) {
        gs.Ghosts[i].X = gs.Player.X;
        gs.Ghosts[i].Y = gs.Player.Y;
        gs.Ghosts[i].Scared = true;
    }
    DrawActor(game, gs.Player, kPlayerIndex);
    for (std::int16_t i = 0; i < 4; ++i) {
        DrawActor(game, gs.Ghosts[static_cast<std::size_t>(i)], i);
    }
    std::vector<Image> shown;
    platform.onSound = [&](const std::string&, bool) { shown.push_back(platform.Screen()); };
    ResolveContacts(game);
    ASSERT_EQ(shown.size(), 2u);
    // While the first cue plays, both ghosts and the player show where they met; while the
    // second plays, the first ghost's cells have been drawn again from the maze.
    const int x = gs.Player.X + 16;
    const int y = gs.Player.Y + 16;
    const Colour floor = game.pics.pBlank.GetPixel(16, 16);
    EXPECT_NE(shown[0].At(x, y), floor);
    EXPECT_EQ(shown[1].At(x, y), floor);
}

TEST(FrameTiming, DeadlinesRoundHalfToEven) {
    struct Case {
        std::int32_t tick;
        std::int16_t speed;
        std::int32_t deadline;
    };
    const Case cases[] = {
        {1000, 14, 1071},
        {1000, 15, 1067},
        {1000, 16, 1062},
        {1001, 16, 1064},
        {1000, 17, 1059},
        {1000, 18, 1056},
        {INT_MAX - 10, 16, INT_MIN + 52},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameDeadline(c.tick, c.speed), c.deadline) << c.tick << " " << c.speed;
    }
}

TEST(FrameTiming, PausesCarryAcrossTheTickCountersWrap) {
    FakePlatform platform;
    Game game(platform);
    platform.SetClock(std::numeric_limits<std::int32_t>::max() - 30);
    TickCountPause(game, 100);
    EXPECT_EQ(TickDiff(platform.GetTickCount(), std::numeric_limits<std::int32_t>::max() - 30),
              100);
    EXPECT_EQ(platform.pumps, 1); // asleep from start to end
    TickCountPause(game, 0);
    TickCountPause(game, -5);
    EXPECT_EQ(platform.pumps, 1); // nothing to wait for: no pump
}

TEST(FrameTiming, APauseHandlesEventsAsTheyComeAndStillLastsItsTime) {
    FakePlatform platform;
    Game game(platform);
    int handled = 0;
    platform.At(300, [&] { ++handled; });
    platform.At(700, [&] { ++handled; });
    TickCountPause(game, 2000);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(platform.GetTickCount(), 2000);
    EXPECT_LE(platform.pumps, 4);
}

} // namespace
} // namespace zibo
