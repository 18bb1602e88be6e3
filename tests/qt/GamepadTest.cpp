// Gamepads on the real platform, with SDL's virtual pads: SDL takes them for game controllers
// like any pad plugged in, but they have no device file, so the platform reads them whenever it
// pumps and on its timer while the game waits.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "game/Ghosts.h"
#include "game/Maze.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "graphics/Sheets.h"
#include "loop/FrameLoop.h"
#include "platform/qt/QtGamepads.h"
#include "platform/qt/QtPlatform.h"
#include "platform/sdl/SdlGamepads.h"
#include "shell/Handlers.h"
#include "shell/Window.h"

namespace zibo {
namespace {

// A pad of SDL's own making, with every button and axis of a game controller.
class VirtualPad {
  public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zibo test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        EXPECT_TRUE(SDL_IsGameController(index));
        joystick_ = SDL_JoystickOpen(index);
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { PullOut(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Stick(int x, int y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    }
    void PullOut() {
        if (joystick_ == nullptr) {
            return;
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
            }
        }
    }

  private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// The game's own handlers, with a record of every key-down that reached them.
struct RecordingHandlers final : WindowHandlers {
    explicit RecordingHandlers(Game& game) : form(game) {}
    void Form_KeyDown(int keyCode, int shift) override {
        keys.push_back(keyCode);
        form.Form_KeyDown(keyCode, shift);
    }
    void Form_Paint() override { form.Form_Paint(); }
    void Form_Resize() override { form.Form_Resize(); }
    void Form_Unload() override { form.Form_Unload(); }
    FormHandlers form;
    std::vector<int> keys;
};

class GamepadTest : public ::testing::Test {
  protected:
    GamepadTest() {
        platform.SetHandlers(&handlers);
        platform.ShowWindow();
        platform.DoEvents();
        platform.Sound();   // the module, and the pads with it, loaded now
        game.gs.Speed = 14; // a game has started: the keys are live
    }

    // The arrow keys held, as the game reads them at a frame.
    std::set<int> Held() {
        std::set<int> held;
        for (int key = vk::Left; key <= vk::Down; ++key) {
            if ((platform.GetKeyState(key) & kKeyDownBit) != 0) {
                held.insert(key);
            }
        }
        return held;
    }

    // A button pressed and let go, each seen by a pump.
    void Press(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Button(button, true);
        platform.DoEvents();
        pad.Button(button, false);
        platform.DoEvents();
    }

    QtPlatform platform;
    Game game{platform};
    RecordingHandlers handlers{game};
};

TEST_F(GamepadTest, TheDPadAndTheStickHoldTheArrowKeys) {
    constexpr int kPast = kStickDeadZone + 1;
    struct Case {
        const char* what;
        std::vector<SDL_GameControllerButton> buttons;
        int x;
        int y;
        std::set<int> held;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, {}},
        {"D-pad left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, 0, 0, {vk::Left}},
        {"D-pad up", {SDL_CONTROLLER_BUTTON_DPAD_UP}, 0, 0, {vk::Up}},
        {"D-pad right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 0, 0, {vk::Right}},
        {"D-pad down", {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, 0, 0, {vk::Down}},
        {"D-pad up and left",
         {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
         0,
         0,
         {vk::Left, vk::Up}},
        {"stick fully left", {}, -32768, 0, {vk::Left}},
        {"stick fully up", {}, 0, -32768, {vk::Up}},
        {"stick fully right", {}, 32767, 0, {vk::Right}},
        {"stick fully down", {}, 0, 32767, {vk::Down}},
        {"stick just past half its travel", {}, kPast, 0, {vk::Right}},
        {"stick just past half its travel upwards", {}, 0, -kPast, {vk::Up}},
        {"stick at half its travel", {}, kStickDeadZone, -kStickDeadZone, {}},
        {"stick a little left of centre", {}, -9000, 3000, {}},
        {"stick up and a little less right", {}, 20000, -25000, {vk::Up}},
        {"stick left and a little less down", {}, -25000, 20000, {vk::Left}},
        {"stick down, across less than half", {}, -12000, kPast, {vk::Down}},
        {"stick exactly on a diagonal", {}, 24000, 24000, {vk::Right}},
        {"D-pad up with the stick right",
         {SDL_CONTROLLER_BUTTON_DPAD_UP},
         30000,
         0,
         {vk::Up, vk::Right}},
    };
    VirtualPad pad;
    for (const Case& c : cases) {
        for (SDL_GameControllerButton b : c.buttons) {
            pad.Button(b, true);
        }
        pad.Stick(c.x, c.y);
        platform.DoEvents();
        EXPECT_EQ(Held(), c.held) << c.what;
        for (SDL_GameControllerButton b : c.buttons) {
            pad.Button(b, false);
        }
        pad.Stick(0, 0);
        platform.DoEvents();
        EXPECT_EQ(Held(), std::set<int>{}) << "after " << c.what;
    }
    EXPECT_TRUE(handlers.keys.empty()) << "holding a direction is no key press";
}

TEST_F(GamepadTest, EveryPadAndTheKeyboardHoldTheKeysTogetherUntilPulledOut) {
    VirtualPad left;
    VirtualPad down;
    left.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    down.Stick(0, 30000);
    platform.DoEvents();
    EXPECT_EQ(Held(), (std::set<int>{vk::Left, vk::Down}));

    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(platform.Window(), &up);
    left.PullOut();
    platform.DoEvents();
    EXPECT_EQ(Held(), (std::set<int>{vk::Up, vk::Down}));
    down.PullOut();
    platform.DoEvents();
    EXPECT_EQ(Held(), std::set<int>{vk::Up});
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(platform.Window(), &release);
    EXPECT_EQ(Held(), std::set<int>{});
}

TEST_F(GamepadTest, StartIsThePauseKeyAndBackIsEscapeThroughTheKeyDownHandler) {
    GameState& gs = game.gs;
    VirtualPad pad;
    VirtualPad second;
    platform.DoEvents(); // the pads are seen
    Press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(gs.Paused);
    Press(second, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(gs.Paused);
    // Other buttons are no keys, and holding Start presses it once.
    Press(pad, SDL_CONTROLLER_BUTTON_A);
    Press(pad, SDL_CONTROLLER_BUTTON_GUIDE);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    for (int i = 0; i < 5; ++i) {
        platform.DoEvents();
    }
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    platform.DoEvents();
    EXPECT_TRUE(gs.Paused);
    EXPECT_FALSE(gs.QuitRequested);
    Press(second, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(gs.Paused);
    EXPECT_TRUE(gs.QuitRequested);
    EXPECT_EQ(handlers.keys, (std::vector<int>{vk::P, vk::P, vk::P, vk::Escape}));
}

TEST_F(GamepadTest, ButtonsDoNothingBeforeTheGameStartsNorWhileABoxIsOpen) {
    GameState& gs = game.gs;
    VirtualPad pad;
    platform.DoEvents();
    gs.Speed = 0; // the options panel
    Press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(gs.Paused);
    gs.Speed = 14;

    // Start and Back pressed while the help box is open, Back still held as it closes.
    bool boxWasOpen = false;
    QTimer::singleShot(50, &platform, [&] { pad.Button(SDL_CONTROLLER_BUTTON_START, true); });
    QTimer::singleShot(150, &platform, [&] { pad.Button(SDL_CONTROLLER_BUTTON_START, false); });
    QTimer::singleShot(250, &platform, [&] { pad.Button(SDL_CONTROLLER_BUTTON_BACK, true); });
    QTimer::singleShot(350, &platform, [&] {
        boxWasOpen = QApplication::activeModalWidget() != nullptr;
        if (boxWasOpen) {
            QApplication::activeModalWidget()->close();
        }
    });
    handlers.keys.clear();
    platform.MsgBox("Help", "Zibo");
    ASSERT_TRUE(boxWasOpen);
    for (int i = 0; i < 3; ++i) {
        platform.DoEvents();
    }
    pad.Button(SDL_CONTROLLER_BUTTON_BACK, false);
    platform.DoEvents();
    EXPECT_FALSE(gs.Paused);
    EXPECT_FALSE(gs.QuitRequested);
    EXPECT_TRUE(handlers.keys.empty());
    // And the pad still works once the box has gone.
    Press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(gs.Paused);
}

// A game on the small maze at level 1; every ghost stays scared for the whole test, so that no
// catch ends the run: only a quit does.
class GamepadGameTest : public GamepadTest {
  protected:
    GamepadGameTest() {
        GameState& gs = game.gs;
        gs.SoundOn = false;
        gs.Theme = kFaceSet;
        gs.Lives = 3;
        gs.Level = 1;
        PrepareSheets(game);
        DealSmartness(game);
        LoadSmallMaze(gs);
        CopyLevelWallTile(game);
        SizeWindowToMaze(game);
        platform.DoEvents();
        gs.SizeLock = true;
        gs.Player.X = (gs.StartCol - 1) * 32;
        gs.Player.Y = (gs.StartRow - 1) * 32;
        PlaceGhosts(gs);
        gs.PowerTimer = kFramesAtStart;
        for (Actor& ghost : gs.Ghosts) {
            ghost.Scared = true;
        }
        DrawMaze(game);
    }
    // The power-up timer counts the frames played.
    int Frames() const { return kFramesAtStart - game.gs.PowerTimer; }
    static constexpr int kFramesAtStart = 1000;
};

TEST_F(GamepadGameTest, PadsPluggedInAndPulledOutLeaveTheGameRunningAlsoWhilePaused) {
    GameState& gs = game.gs;
    std::unique_ptr<VirtualPad> first;
    std::unique_ptr<VirtualPad> player;
    std::unique_ptr<VirtualPad> third;
    int frames = 0;
    int pausedFrames = -1;
    std::vector<std::string> failures;
    const auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            failures.push_back(what);
        }
    };
    // A script of steps 150 ms apart, run by the game's own pumps while it plays.
    const std::vector<std::function<void()>> steps = {
        [&] { first = std::make_unique<VirtualPad>(); },
        [&] {
            frames = Frames();
            first.reset();
            player = std::make_unique<VirtualPad>();
        },
        [&] {
            check(Frames() > frames, "frames go on after a pad was pulled out");
            player->Button(SDL_CONTROLLER_BUTTON_START, true);
        },
        [&] {
            player->Button(SDL_CONTROLLER_BUTTON_START, false);
            check(gs.Paused, "Start pauses");
            pausedFrames = Frames();
            third = std::make_unique<VirtualPad>();
        },
        [&] { third.reset(); },
        [&] {
            check(gs.Paused && Frames() == pausedFrames, "still paused after a pad came and went");
            player->Button(SDL_CONTROLLER_BUTTON_START, true);
        },
        [&] {
            player->Button(SDL_CONTROLLER_BUTTON_START, false);
            check(!gs.Paused, "Start resumes");
            frames = Frames();
        },
        [&] {
            check(Frames() > frames, "frames go on after the pause");
            player->Button(SDL_CONTROLLER_BUTTON_BACK, true);
        },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QTimer::singleShot(static_cast<int>(150 * (i + 1)), &platform, steps[i]);
    }
    GameLoop(game);
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_TRUE(gs.QuitRequested) << "the run ended by Back, nothing else";
    EXPECT_FALSE(gs.Dying);
    EXPECT_FALSE(gs.LevelDone);
    EXPECT_EQ(gs.Lives, 3);
    EXPECT_FALSE(platform.WindowClosed());
    EXPECT_EQ(handlers.keys, (std::vector<int>{vk::P, vk::P, vk::Escape}));
}

TEST_F(GamepadGameTest, ThePadSteersThePlayerFrameByFrame) {
    GameState& gs = game.gs;
    VirtualPad pad;
    // From the start cell the player can go left or right; it goes the way the stick says.
    pad.Stick(-32768, 0);
    const std::int32_t startX = gs.Player.X;
    QTimer::singleShot(400, &platform, [&] { gs.QuitRequested = true; });
    GameLoop(game);
    EXPECT_LT(gs.Player.X, startX);
    EXPECT_EQ(gs.Player.Direction, DirLeft);
}

TEST_F(GamepadGameTest, APadWithoutADeviceFileIsReadWhileTheGameWaitsPaused) {
    GameState& gs = game.gs;
    VirtualPad pad;
    platform.DoEvents();
    gs.Paused = true;
    // Pressed from another thread while the game sleeps: nothing of the window wakes it.
    std::thread player([&pad] {
        for (SDL_GameControllerButton button :
             {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            pad.Button(button, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            pad.Button(button, false);
        }
    });
    QTimer::singleShot(3000, &platform, [&] { // should it never wake
        gs.Paused = false;
        gs.QuitRequested = true;
    });
    GameLoop(game);
    player.join();
    EXPECT_EQ(handlers.keys, (std::vector<int>{vk::P, vk::Escape}));
}

// A pad's device file, played by a pipe: what the platform does with it, whatever the pad.
struct FilePad final : Gamepads {
    std::string file;
    std::vector<int> Read(bool) override { return {}; }
    bool Holds(int) const override { return false; }
    int Connected() const override { return 1; }
    std::vector<std::string> DeviceFiles() const override { return {file}; }
    std::uint32_t Generation() const override { return 1; }
};

TEST(QtGamepadsTest, APadWakesTheLoopOnlyWhenTouchedAndAtMostThirtyTimesASecond) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    auto pad = std::make_unique<FilePad>();
    pad->file = "/proc/self/fd/" + std::to_string(ends[0]);
    QtGamepads pads;
    int woken = 0;
    pads.OnActivity([&] {
        ++woken;
        pads.Read();
    });
    pads.Attach(std::move(pad));
    EXPECT_FALSE(pads.NeedsPolling());
    const auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const auto touch = [&ends] { EXPECT_EQ(write(ends[1], "x", 1), 1); };

    run(200);
    EXPECT_EQ(woken, 0) << "an untouched pad";
    touch();
    run(100);
    EXPECT_EQ(woken, 1) << "a touch";

    // A pad that talks all the time, every 2 ms.
    std::atomic<bool> talking = true;
    std::thread talker([&] {
        while (talking) {
            touch();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const int before = woken;
    constexpr int kTalkMs = 680;
    run(kTalkMs);
    EXPECT_GE(woken - before, 5) << "read while it talks";
    EXPECT_LE(woken - before, kTalkMs / QtGamepads::kCalmMs) << "but not every time";

    // Between the frames of play nothing of the pads wakes the loop, talk as they may: the
    // pumps read them anyway.
    pads.Watch(false);
    const int playing = woken;
    run(200);
    talking = false;
    talker.join();
    EXPECT_EQ(woken, playing);
    pads.Watch(true);
    run(150);
    EXPECT_EQ(woken, playing + 1) << "what came meanwhile wakes the next wait, once";
    close(ends[1]);
    close(ends[0]);
}

} // namespace
} // namespace zibo
