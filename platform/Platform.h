#pragma once
// Everything the game takes from the platform, as small services: the keyboard, the tick counter
// and event pump; the window, its playfield and the screen; sound cues and music; boxes; the
// settings store; the program's folder and links; random numbers, number formatting and the
// player's language. The game calls nothing else.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Surface.h"

namespace zibo {

// Key codes are the classic virtual-key codes; the platform maps its keys onto them.
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int P = 80;
constexpr int F1 = 112;
constexpr int F3 = 114;
constexpr int Other = 255; // a key the game has no code for: "any other key"
} // namespace vk

// GetKeyState sets this bit (with the whole high byte) while a key is held down.
constexpr std::int16_t kKeyDownBit = 4096;

// The window's event handlers. The platform calls them only from inside DoEvents (or, before a
// game starts, from its own event loop), never while game code runs.
class WindowHandlers {
  public:
    virtual ~WindowHandlers() = default;
    virtual void Form_KeyDown(int keyCode, int shift) = 0;
    // A real repaint request from the window system (an expose); presenting is not one.
    virtual void Form_Paint() = 0;
    virtual void Form_Resize() = 0;
    // The window is being closed; the close is never refused.
    virtual void Form_Unload() = 0;
};

// Window geometry in twips (1/1440 inch), outer frame included.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The keyboard, the tick counter and the event pump.
class Events {
  public:
    virtual ~Events() = default;
    // Bit kKeyDownBit is set while the key is held down.
    virtual std::int16_t GetKeyState(int keyCode) = 0;
    // Milliseconds on a steady clock as a 32-bit number that wraps; compare by differences.
    virtual std::int32_t GetTickCount() = 0;
    // The event pump. Each shows the playfield first, then handles every pending window event.
    // DoEvents never waits. DoEventsUntil, with nothing pending, sleeps until the next event or
    // until the tick counter reaches lDeadline, whichever comes first, and handles what came;
    // with the deadline reached it only handles what is pending. WaitEvents sleeps until at
    // least one event has come: nothing but an event ends it.
    virtual void DoEvents() = 0;
    virtual void DoEventsUntil(std::int32_t lDeadline) = 0;
    virtual void WaitEvents() = 0;
};

// The game window, its playfield and the screen it is on.
class GameWindow {
  public:
    virtual ~GameWindow() = default;
    virtual void SetHandlers(WindowHandlers* handlers) = 0;
    // The client area as a surface of pixels. What is drawn on it reaches the screen, all at
    // once, before the platform next handles events or holds the thread (a waiting cue, a box):
    // one frame of play is shown once, and no wait ever holds a picture that is not on the
    // screen.
    virtual Surface& Playfield() = 0;
    // Sets the client area's background colour and clears it to that colour.
    virtual void ClearPlayfield(Colour background) = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual std::string Caption() const = 0;
    // The game's status for assistive technology (a screen reader): the same facts as the
    // caption, as plain readable text. Setting it tells no one; it is there to be read.
    virtual void SetStatusText(const std::string& text) = 0;
    // News of the game (a life lost, a level begun, a pause, the end), with the status: the
    // platform tells assistive technology at once.
    virtual void Announce(const std::string& text) = 0;
    virtual void ShowWindow() = 0;
    // Closes the window; its unload handler runs.
    virtual void CloseWindow() = 0;
    virtual bool WindowClosed() const = 0;
    virtual bool IsMinimized() const = 0;
    virtual TwipRect WindowRect() const = 0;
    // Outer size. A minimised window takes the size when it is restored.
    virtual void SetWindowSize(double widthTwips, double heightTwips) = 0;
    // Moves the outer frame's top-left corner; false when the platform refused.
    virtual bool MoveWindow(double leftTwips, double topTwips) = 0;
    // Outer size minus client size: the border and title bar, in twips.
    virtual double FrameWidthTwips() const = 0;
    virtual double FrameHeightTwips() const = 0;
    virtual double ScreenWidthTwips() const = 0;
    virtual double ScreenHeightTwips() const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
};

// Sound cues and the music player. Paths are the game's own (see Files::AppPath).
class Audio {
  public:
    virtual ~Audio() = default;
    // Plays a WAV file. wait: returns when the sound has ended (nothing heard if the file cannot
    // be played), with the playfield on the screen; meanwhile no handler of the game runs (the
    // window still answers the desktop). !wait: returns at once (a default beep if the file
    // cannot be played). Starting a sound stops any sound still playing.
    virtual void PlayWave(const std::string& path, bool wait) = 0;
    virtual void MusicSetFile(const std::string& path) = 0;
    virtual void MusicOpen() = 0;
    virtual void MusicPlay() = 0;
    virtual void MusicStop() = 0;
    virtual void MusicClose() = 0;
    // May wait for the sound to be ready.
    virtual bool MusicPlaying() = 0;
};

// Modal boxes over the game window, with the playfield on the screen while they are open.
class Boxes {
  public:
    virtual ~Boxes() = default;
    // A box with an OK button and no icon; an empty title shows the application's title.
    virtual void MsgBox(const std::string& text, const std::string& title) = 0;
    // An input box; returns the text entered, or empty text when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
};

// The per-user settings store.
class Store {
  public:
    virtual ~Store() = default;
    virtual std::string GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // Runs change as one read-modify-write of app's store: while it runs no other program
    // writes the store, GetSetting reads what the store holds now, and what SaveSetting stores
    // is written when change returns.
    virtual void UpdateSettings(const std::string& app, const std::function<void()>& change) = 0;
};

// The program's folder and its files, and links to the web.
class Files {
  public:
    virtual ~Files() = default;
    // The program's folder, without a trailing separator. File names are appended with a
    // leading backslash ("\Data1.dat"); the platform maps backslashes to its own separator.
    virtual std::string AppPath() = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

// Random numbers, number formatting and the words of the player's language.
class Numbers {
  public:
    virtual ~Numbers() = default;
    virtual void Randomize() = 0;
    // Uniform, 0 <= r < 1.
    virtual float Rnd() = 0;
    // "###,###,###,##0": the user's thousands separator between groups of three, "0" for zero.
    virtual std::string FormatNumber(std::int64_t value) = 0;
    // The English text `source` (UTF-8) in the player's language, as the translation of the
    // game's part `context` gives it; the English text itself where there is none.
    virtual std::string Translate(const char* /*context*/, const char* source) { return source; }
};

// Everything the game takes from the platform, one service each. A platform composes them; a
// test or a tool may put one service of its own in the place of another's.
struct Platform {
    Events& events;
    GameWindow& window;
    Audio& audio;
    Boxes& boxes;
    Store& store;
    Files& files;
    Numbers& numbers;
};

// The digits of value with the separator between groups of three ("1,234,567"; "0" for zero).
std::string GroupThousands(std::int64_t value, const std::string& separator);

// The pattern with %1, %2 ... replaced by the values, in one pass: a value's own % signs stay
// as they are. Bytes are copied as they are, whatever their encoding.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Turns a path the game built, the program's folder followed by a name with backslashes
// ("\Support\intro.mp3"), into one with this system's separators. Only the name's backslashes
// are turned: the folder is taken as it is, whatever bytes its name holds ('\' among them). A
// path that does not begin with the folder has all its backslashes turned.
std::string NativePath(const std::string& path, const std::string& folder);

} // namespace zibo
