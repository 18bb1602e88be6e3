// The real platform in process: Qt's offscreen platform and SDL's dummy audio driver.

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

#include "game/Cues.h"
#include "platform/qt/QtPlatform.h"

namespace zibo {
namespace {

struct RecordingHandlers : WindowHandlers {
    std::vector<int> keys;
    int paints = 0;
    int resizes = 0;
    int unloads = 0;
    std::vector<std::string> calls; // every call, in order
    void Form_KeyDown(int keyCode, int) override {
        keys.push_back(keyCode);
        calls.push_back("key " + std::to_string(keyCode));
    }
    void Form_Paint() override { ++paints; }
    void Form_Resize() override {
        ++resizes;
        calls.push_back("resize");
    }
    void Form_Unload() override {
        ++unloads;
        calls.push_back("unload");
    }
};

class QtPlatformTest : public ::testing::Test {
  protected:
    QtPlatformTest() {
        platform.SetHandlers(&handlers);
        platform.Window()->resize(200, 100);
        platform.ShowWindow();
        platform.DoEvents();
    }
    void Key(QEvent::Type type, int qtKey, bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(platform.Window(), &event);
    }
    QtPlatform platform;
    RecordingHandlers handlers;
};

TEST_F(QtPlatformTest, KeyStateFollowsPressAndReleaseAndKeyDownReachesTheHandlerOnce) {
    struct Case {
        int qtKey;
        int code;
    };
    for (const Case c : {Case{Qt::Key_Left, 37},
                         {Qt::Key_Up, 38},
                         {Qt::Key_Right, 39},
                         {Qt::Key_Down, 40},
                         {Qt::Key_P, 80},
                         {Qt::Key_Escape, 27},
                         {Qt::Key_Pause, 19},
                         {Qt::Key_F1, 112},
                         {Qt::Key_F3, 114}}) {
        handlers.keys.clear();
        EXPECT_EQ(platform.GetKeyState(c.code) & kKeyDownBit, 0);
        Key(QEvent::KeyPress, c.qtKey);
        EXPECT_NE(platform.GetKeyState(c.code) & kKeyDownBit, 0) << c.code;
        EXPECT_EQ(handlers.keys, std::vector<int>{c.code});
        // Auto-repeat releases do not let go of a held key.
        Key(QEvent::KeyRelease, c.qtKey, true);
        EXPECT_NE(platform.GetKeyState(c.code) & kKeyDownBit, 0);
        Key(QEvent::KeyRelease, c.qtKey);
        EXPECT_EQ(platform.GetKeyState(c.code) & kKeyDownBit, 0);
    }
}

TEST_F(QtPlatformTest, WhatComesWhileACueHoldsTheGameIsHandledAfterItInOrder) {
    // While the caught cue holds the game, the left arrow goes down, P is pressed, the window
    // is resized and closed. Nothing reaches the game until its next pump, and the left arrow
    // is not yet down for it; then everything does, in the order it came.
    QWidget* window = platform.Window();
    QTimer::singleShot(100, window, [&] {
        Key(QEvent::KeyPress, Qt::Key_Left);
        Key(QEvent::KeyPress, Qt::Key_P);
        Key(QEvent::KeyRelease, Qt::Key_P);
        window->resize(260, 120);
        window->resize(280, 140);
        window->close();
        window->close();
    });
    handlers.calls.clear();
    platform.Services().audio.PlayWave(platform.Services().files.AppPath() + kCaughtCue, true);
    ASSERT_TRUE(platform.Window()->isVisible()) << "the close came too soon or too late";
    EXPECT_EQ(handlers.calls, std::vector<std::string>{});
    EXPECT_EQ(platform.GetKeyState(vk::Left) & kKeyDownBit, 0);
    EXPECT_FALSE(platform.WindowClosed());
    EXPECT_EQ(window->size(), QSize(280, 140)) << "the window is resized during the hold";

    platform.DoEvents();
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"key 37", "key 80", "resize", "unload"}));
    EXPECT_NE(platform.GetKeyState(vk::Left) & kKeyDownBit, 0);
    EXPECT_TRUE(platform.WindowClosed());
}

TEST_F(QtPlatformTest, TickCounterIsSteadyMilliseconds) {
    // The tick counter read on both sides of the steady clock, at the start and at the end:
    // however long the thread is kept off a core between the reads, the steady clock's
    // milliseconds lie between the ticks' (a millisecond either way for the rounding).
    struct Reading {
        std::int32_t ticksBefore;
        std::int64_t steadyMs;
        std::int32_t ticksAfter;
    };
    const auto read = [this] {
        Reading r{};
        r.ticksBefore = platform.GetTickCount();
        r.steadyMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
        r.ticksAfter = platform.GetTickCount();
        return r;
    };
    const Reading start = read();
    while (platform.GetTickCount() - start.ticksAfter < 20) {
        platform.DoEvents();
    }
    const Reading end = read();
    const std::int64_t steady = end.steadyMs - start.steadyMs;
    EXPECT_GE(steady, std::int64_t{end.ticksBefore - start.ticksAfter} - 1);
    EXPECT_LE(steady, std::int64_t{end.ticksAfter - start.ticksBefore} + 1);
}

TEST_F(QtPlatformTest, PlayfieldKeepsWhatTheGameSizedWhateverTheWindowIsResizedTo) {
    // The game asks for a client area of 320 × 240 and draws its far corner.
    const double tpp = platform.TwipsPerPixelX();
    platform.SetWindowSize(320 * tpp + platform.FrameWidthTwips(),
                           240 * tpp + platform.FrameHeightTwips());
    platform.DoEvents();
    ASSERT_EQ(platform.Playfield().Width(), 320);
    ASSERT_EQ(platform.Playfield().Height(), 240);
    platform.Playfield().SetPixel(319, 239, kWhite);
    // Smaller, larger, and larger than anything a screen shows: the playfield keeps its size
    // and its pixels; the window never takes more than the screen.
    const QSize screen = platform.Window()->screen()->virtualSize();
    for (const QSize size : {QSize(100, 50), QSize(640, 480), QSize(32767, 32767)}) {
        platform.Window()->resize(size);
        platform.DoEvents();
        EXPECT_EQ(platform.Playfield().Width(), 320);
        EXPECT_EQ(platform.Playfield().Height(), 240);
        EXPECT_EQ(platform.Playfield().GetPixel(319, 239), kWhite);
        EXPECT_LE(platform.Window()->width(), std::max(screen.width(), 320));
        EXPECT_LE(platform.Window()->height(), std::max(screen.height(), 240));
    }
    EXPECT_GE(handlers.resizes, 1);
    platform.CloseWindow();
    EXPECT_EQ(handlers.unloads, 1);
    EXPECT_TRUE(platform.WindowClosed());
}

TEST_F(QtPlatformTest, ShowsWhatTheGameSizedOpaqueAndWholeInAWindowOfAnySize) {
    // The game asks for a client area of 64 × 32 and draws it: red on the left, green on the
    // right, in its own colours (no alpha); blue beyond, where the playfield is larger.
    const double tpp = platform.TwipsPerPixelX();
    platform.SetWindowSize(64 * tpp + platform.FrameWidthTwips(),
                           32 * tpp + platform.FrameHeightTwips());
    platform.DoEvents();
    Surface& field = platform.Playfield();
    field.Fill(0x000000FF);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            field.SetPixel(x, y, x < 32 ? 0x00FF0000 : 0x0000FF00);
        }
    }
    platform.DoEvents();
    struct Case {
        QSize window; // as the window system keeps it
        QRect shown;  // where the game's 64 × 32 show in it
    };
    for (const Case c : {Case{QSize(64, 32), QRect(0, 0, 64, 32)},
                         {QSize(128, 96), QRect(32, 32, 64, 32)},   // larger: centred
                         {QSize(32, 32), QRect(0, 8, 32, 16)},      // smaller: scaled down
                         {QSize(100, 20), QRect(30, 0, 40, 20)}}) { // lower: scaled, centred
        platform.Window()->resize(c.window);
        platform.DoEvents();
        ASSERT_EQ(platform.Window()->size(), c.window);
        QImage shown(c.window, QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        platform.Window()->render(&shown);
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb expected = !c.shown.contains(x, y) ? 0xFF000000 // the background
                                      : x - c.shown.left() < c.shown.width() / 2 ? 0xFFFF0000
                                                                                 : 0xFF00FF00;
                if (shown.pixel(x, y) != expected && ++wrong <= 3) {
                    ADD_FAILURE() << c.window.width() << "x" << c.window.height() << " at " << x
                                  << "," << y << ": " << std::hex << shown.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(QtPlatformTest, SizesAndMovesInTwips) {
    const double tpp = platform.TwipsPerPixelX();
    platform.SetWindowSize(400 * tpp + platform.FrameWidthTwips(),
                           300 * tpp + platform.FrameHeightTwips());
    platform.MoveWindow(10 * tpp, 20 * tpp);
    platform.DoEvents();
    EXPECT_EQ(platform.Window()->width(), 400);
    EXPECT_EQ(platform.Window()->height(), 300);
    EXPECT_NEAR(platform.WindowRect().left, 10 * tpp, tpp);
}

TEST_F(QtPlatformTest, BackslashPathsAreFound) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    QFile file(dir.filePath("Data1.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    EXPECT_TRUE(platform.Services().files.FileExists(folder + "\\Data1.dat"));
    EXPECT_FALSE(platform.Services().files.FileExists(folder + "\\Data9.dat"));
    EXPECT_FALSE(platform.Services().files.FileExists(folder)); // a folder is not a file
}

TEST_F(QtPlatformTest, RandomNumbersStayBelowOne) {
    platform.Services().numbers.Randomize();
    for (int i = 0; i < 100000; ++i) {
        const float r = platform.Services().numbers.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

} // namespace
} // namespace zibo
