/*
 * Checks window sizing, resize handling, closing, the start button, maze drawing and the first
 * repaint against a FakePlatform. The fixture connects the platform's events to FormHandlers, so
 * fake user actions reach the game's handlers. Sizes are in twips, 15 per pixel at the screens
 * used here.
 */
#include <gtest/gtest.h>

#include "game/Maze.h"
#include "graphics/MazeDrawing.h"
#include "loop/StartButton.h"
#include "platform/fake/FakePlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"

namespace zibo {
namespace {

class WindowTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: platform, then the game on it, then the handlers on
    // the game.
    WindowTest() : game(platform), handlers(game) { platform.SetHandlers(&handlers); }
    FakePlatform platform;
    Game game;
    FormHandlers handlers;
};

TEST_F(WindowTest, SmallMazeGivesTheOuterSizeInTwipsAndIsCentred) {
    LoadSmallMaze(game.gs);
    platform.screenWidthTwips = 1280 * 15.0;
    platform.screenHeightTwips = 1024 * 15.0;
    SizeWindowToMaze(game);
    const TwipRect r = platform.WindowRect();
    // 11620 = 768 × 15 + 100 and 9040 = 576 × 15 + 400. This is the small maze's playfield plus
    // the frame allowances.
    EXPECT_DOUBLE_EQ(r.width, 11620);
    EXPECT_DOUBLE_EQ(r.height, 9040);
    // Centred: (19200 - 11620) / 2 = 3790.
    EXPECT_DOUBLE_EQ(r.left, (1280 * 15.0 - 11620) / 2);
    EXPECT_DOUBLE_EQ(r.top, (1024 * 15.0 - 9040) / 2);
}

TEST_F(WindowTest, AWindowLargerThanTheScreenGetsANegativePosition) {
    LoadLargeMaze(game.gs);
    platform.screenWidthTwips = 800 * 15.0;
    platform.screenHeightTwips = 600 * 15.0;
    SizeWindowToMaze(game);
    // 992 × 15 + 100 = 14980, wider than the 12000-twip screen, so centring gives (12000 - 14980)
    // / 2 = -1490.
    EXPECT_DOUBLE_EQ(platform.WindowRect().width, 992 * 15.0 + 100);
    EXPECT_LT(platform.WindowRect().left, 0);
    EXPECT_LT(platform.WindowRect().top, 0);
}

TEST_F(WindowTest, AThickFrameStillShowsTheWholePlayfield) {
    LoadSmallMaze(game.gs);
    platform.frameWidthTwips = 12 * 15.0;  // thicker than the 100-twip allowance
    platform.frameHeightTwips = 20 * 15.0; // thinner than the 400-twip allowance
    SizeWindowToMaze(game);
    // The wider frame (180) replaces the 100-twip allowance. The thinner one (300) leaves the
    // 400-twip height allowance in place.
    EXPECT_DOUBLE_EQ(platform.WindowRect().width, 768 * 15.0 + 12 * 15.0);
    EXPECT_DOUBLE_EQ(platform.WindowRect().height, 9040);
    EXPECT_GE(platform.ClientWidth(), 768);
    EXPECT_GE(platform.ClientHeight(), 576);
}

TEST_F(WindowTest, ARefusedMoveLeavesTheWindowWhereItWas) {
    LoadSmallMaze(game.gs);
    platform.MoveWindow(300, 400);
    // Sizing is attempted while the platform refuses moves, and the position must stay where it
    // was.
    platform.moveRefused = true;
    SizeWindowToMaze(game);
    EXPECT_DOUBLE_EQ(platform.WindowRect().left, 300);
    EXPECT_DOUBLE_EQ(platform.WindowRect().top, 400);
}

TEST_F(WindowTest, ResizeSpringsBackOnlyOnceTheSizeIsLocked) {
    LoadSmallMaze(game.gs);
    platform.UserResize(5000, 4000); // before the first game: free
    EXPECT_DOUBLE_EQ(platform.WindowRect().width, 5000);

    SizeWindowToMaze(game);
    game.gs.SizeLock = true;
    platform.MoveWindow(0, 0);
    // Once SizeLock is set, a user resize springs back to the maze size and is centred on a
    // 1024-pixel-wide screen, as the expectation shows.
    platform.UserResize(15000, 12000);
    EXPECT_DOUBLE_EQ(platform.WindowRect().width, 11620);
    EXPECT_DOUBLE_EQ(platform.WindowRect().height, 9040);
    EXPECT_DOUBLE_EQ(platform.WindowRect().left, (1024 * 15.0 - 11620) / 2);
}

TEST_F(WindowTest, MinimisedWindowIsNotResizedUntilRestored) {
    LoadSmallMaze(game.gs);
    SizeWindowToMaze(game);
    game.gs.SizeLock = true;
    platform.SetMinimized(true);
    platform.MoveWindow(1, 1);
    // While minimised, the resize handler leaves the window alone.
    Form_Resize(game);
    EXPECT_DOUBLE_EQ(platform.WindowRect().left, 1);
    platform.SetMinimized(false);
    platform.DoEvents(); // the restore arrives as a resize
    EXPECT_DOUBLE_EQ(platform.WindowRect().left, (1024 * 15.0 - 11620) / 2);
}

TEST_F(WindowTest, UnloadAsksToQuitAndClearsThePause) {
    game.gs.Paused = true;
    // Closing the window sets the quit request and clears a pause.
    platform.CloseWindow();
    EXPECT_TRUE(game.gs.QuitRequested);
    EXPECT_FALSE(game.gs.Paused);
}

TEST_F(WindowTest, StartButtonStopsMusicHidesPanelAndTakesTheSettings) {
    struct Case {
        PanelChoices choices;
        bool sound;
        int theme;
        bool large;
    };
    // PanelChoices maps in order to SoundOn, Theme and LargeMaze.
    const Case cases[] = {
        {{true, 2, 0}, true, 2, false},
        {{false, 0, 1}, false, 0, true},
        {{true, 1, 0}, true, 1, false},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        Game g(p);
        FormHandlers h(g);
        p.SetHandlers(&h);
        bool hidden = false;
        // Schedules an Escape press at 50 on the fake platform.
        p.At(50, [&p] { p.PressKey(vk::Escape); });
        pbOK_Click(g, c.choices, [&] {
            hidden = true;
            // By the time the panel is hidden, the music has been stopped and then closed, in that
            // order.
            EXPECT_EQ(p.music, (std::vector<std::string>{"stop", "close"}));
        });
        EXPECT_TRUE(hidden);
        EXPECT_EQ(g.gs.SoundOn, c.sound);
        EXPECT_EQ(g.gs.Theme, c.theme);
        EXPECT_EQ(g.gs.LargeMaze, c.large);
        EXPECT_TRUE(p.WindowClosed());
    }
}

TEST_F(WindowTest, MazeIsDrawnWithTheLevelsWallTileAndEatenCellsAsFloor) {
    LoadSmallMaze(game.gs);
    for (std::int16_t level = 1; level <= 5; ++level) {
        game.gs.Level = level;
        CopyLevelWallTile(game);
        SizeWindowToMaze(game);
        game.gs.Maze.At(2, 2).Kind = Blank;
        DrawMaze(game);
        const Surface& field = platform.Playfield();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Every wall cell shows the level's tile from the strip.
                ASSERT_EQ(field.GetPixel(x, y),
                          game.pics.pWallTiles.GetPixel((level - 1) * 32 + x, y));
                // Both corner cells, (0, 0) and (23, 17) of the 24 × 18 grid, are walls showing
                // the level's tile.
                ASSERT_EQ(field.GetPixel(23 * 32 + x, 17 * 32 + y),
                          game.pics.pWallTiles.GetPixel((level - 1) * 32 + x, y));
                ASSERT_EQ(field.GetPixel(32 + x, 32 + y), kBlack); // the eaten cell
                ASSERT_EQ(field.GetPixel(64 + x, 32 + y), game.pics.pPellet.GetPixel(x, y));
            }
        }
        // Outside the maze the client area is black.
        EXPECT_EQ(field.GetPixel(770, 10), kBlack);
        if (level == 3) {
            // Level 3 shows the red brick that the stored wall tile holds.
            EXPECT_EQ(game.pics.pWall.Drawn(), game.pics.pWall.Picture());
        }
    }
}

// Before any maze is loaded, a repaint only clears the playfield to black.
TEST_F(WindowTest, RepaintBeforeTheFirstMazeOnlyClearsToBlack) {
    platform.Playfield().Fill(Rgb(1, 2, 3));
    platform.Expose();
    platform.DoEvents();
    EXPECT_EQ(platform.paints, 1);
    EXPECT_EQ(platform.Playfield().GetPixel(5, 5), kBlack);
}

} // namespace
} // namespace zibo
