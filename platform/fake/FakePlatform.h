#pragma once
// A platform for tests: a virtual millisecond clock that advances as the game pumps and waits,
// scripted keys, events and random numbers, and a record of everything the game asked for.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Version.h"

namespace zibo {

// Every service of the platform in one class, sharing the virtual clock and the record. A test
// that needs one service to behave otherwise puts a class of its own in that service's place
// (see Services).
class FakePlatform : public Events,
                     public GameWindow,
                     public Audio,
                     public Boxes,
                     public Store,
                     public Files,
                     public Numbers {
  public:
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // The platform the game is given: every service this fake's own.
    Platform Services() { return {*this, *this, *this, *this, *this, *this, *this}; }
    operator Platform() { return Services(); }

    // --- Script --------------------------------------------------------------------------
    // The clock stands still while the game works and pumps; it moves on only where the game
    // waits: to the deadline or the next scripted action, whichever comes first
    // (DoEventsUntil), to the next scripted action (WaitEvents), by a waiting cue's length.
    void SetClock(std::int32_t ms) { now_ = static_cast<std::uint32_t>(ms); }
    // Advances the clock without pumping, as a busy wait inside the platform would.
    void AdvanceClock(std::int32_t ms) { now_ += static_cast<std::uint32_t>(ms); }
    // Runs the action inside the first pump at or after the given clock value.
    void At(std::int32_t ms, std::function<void()> action);
    // Runs the action inside the next pump.
    void Soon(std::function<void()> action) { At(GetTickCount(), std::move(action)); }
    // Runs inside every pump, before the scripted actions (a test's player, for instance).
    std::function<void()> onPump;
    // Runs when a cue is played, once what was drawn has reached the screen.
    std::function<void(const std::string& path, bool wait)> onSound;
    // Keys held down; a key-down event is delivered through the handler by PressKey.
    void HoldKey(int keyCode, bool down);
    void PressKey(int keyCode); // key-down event to the window's handler (inside a pump)
    // Random numbers handed out by Rnd, in order; when they run out, a sequence from this seed.
    std::deque<float> rnd;
    std::uint32_t randomSeed = 12345;
    // Length of every WAV file played with waiting, by path (missing: 0 ms).
    std::map<std::string, std::int32_t> waveLengthMs;
    // Files that exist, by full path.
    std::map<std::string, bool> files;
    // Answers of the input box, in order (none: empty text, as a cancel).
    std::deque<std::string> inputAnswers;
    // Runs when a message box or input box opens, before it is answered.
    std::function<void(const std::string& text, const std::string& title)> onDialog;
    // Whether the window is minimised (set by tests).
    void SetMinimized(bool minimized);
    // Whether MoveWindow succeeds.
    bool moveRefused = false;
    double screenWidthTwips = 1024 * 15.0;
    double screenHeightTwips = 768 * 15.0;
    double twipsPerPixel = 15.0;
    double frameWidthTwips = 0; // border and title bar, outer minus client
    double frameHeightTwips = 0;
    std::string thousandsSeparator = ",";
    std::string appPath = "/opt/zibo";

    // --- Record --------------------------------------------------------------------------
    struct Sound {
        std::int32_t at;
        std::string path;
        bool wait;
    };
    std::vector<Sound> sounds;
    struct Dialog {
        std::int32_t at;
        std::string kind; // "msgbox" or "input"
        std::string text;
        std::string title;
    };
    std::vector<Dialog> dialogs;
    std::vector<std::string> music; // "file <path>", "open", "play", "stop", "close"
    std::vector<std::string> urls;
    std::map<std::string, std::string> store; // "app/section/key" -> value
    std::vector<std::string> storeWrites;     // keys in write order
    int storeWritesOutsideUpdates = 0;        // writes not made inside UpdateSettings
    std::vector<std::string> settingsUpdates; // the app of every UpdateSettings, once it ended
    std::vector<std::string> captions;
    std::vector<std::int32_t> captionTimes; // the clock at each caption
    std::string statusText;                 // the readable status as last set
    struct Announcement {
        std::int32_t at;
        std::string text;
    };
    std::vector<Announcement> announcements; // news told to assistive technology, in order
    std::vector<std::int32_t> presents;      // the clock each time drawing reached the screen
    // What the screen shows: the playfield as it was at the last present.
    const Image& Screen() const { return screen_; }
    // A fingerprint of every pixel put on the screen so far, in order, with its place.
    std::uint64_t shownFingerprint = 1469598103934665603ull;
    int pumps = 0;
    int paints = 0;
    bool shown = false;

    // --- The services ----------------------------------------------------------------------
    void SetHandlers(WindowHandlers* handlers) override { handlers_ = handlers; }
    Surface& Playfield() override { return playfield_; }
    void ClearPlayfield(Colour background) override;
    void SetCaption(const std::string& text) override;
    std::string Caption() const override { return caption_; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    void Announce(const std::string& text) override {
        announcements.push_back({GetTickCount(), text});
    }
    void ShowWindow() override { shown = true; }
    void CloseWindow() override;
    bool WindowClosed() const override { return closed_; }
    bool IsMinimized() const override { return minimized_; }
    TwipRect WindowRect() const override { return rect_; }
    void SetWindowSize(double widthTwips, double heightTwips) override;
    bool MoveWindow(double leftTwips, double topTwips) override;
    double FrameWidthTwips() const override { return frameWidthTwips; }
    double FrameHeightTwips() const override { return frameHeightTwips; }
    double ScreenWidthTwips() const override { return screenWidthTwips; }
    double ScreenHeightTwips() const override { return screenHeightTwips; }
    double TwipsPerPixelX() const override { return twipsPerPixel; }
    double TwipsPerPixelY() const override { return twipsPerPixel; }
    std::int16_t GetKeyState(int keyCode) override;
    std::int32_t GetTickCount() override { return static_cast<std::int32_t>(now_); }
    void DoEvents() override;
    void DoEventsUntil(std::int32_t lDeadline) override;
    void WaitEvents() override;
    bool FileExists(const std::string& path) override;
    void PlayWave(const std::string& path, bool wait) override;
    void MusicSetFile(const std::string& path) override;
    void MusicOpen() override;
    void MusicPlay() override;
    void MusicStop() override;
    void MusicClose() override;
    bool MusicPlaying() override { return musicPlaying_; }
    void MsgBox(const std::string& text, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    // Runs change at once: there is no other program.
    void UpdateSettings(const std::string& app, const std::function<void()>& change) override;
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::string AppPath() override { return appPath; }
    void Randomize() override { ++randomizeCalls; }
    float Rnd() override;
    std::string FormatNumber(std::int64_t value) override;
    // The English text as it is: the double speaks no other language.
    std::string Translate(const char* /*context*/, const char* source) override { return source; }

    int randomizeCalls = 0;

    // The window's client area in pixels: outer size less the frame.
    int ClientWidth() const;
    int ClientHeight() const;
    // Simulates the user resizing the window's outer frame (inside a pump).
    void UserResize(double widthTwips, double heightTwips);
    // Simulates an expose from the window system (the paint handler runs in the next pump).
    void Expose() { exposed_ = true; }

  private:
    // Puts what was drawn since the last present on the screen.
    void Present();
    // Every pump begins here: it is counted, shows the playfield and runs the test's hook.
    void BeginPump();
    // Runs every scripted action that is due, then the paint handler after an expose; true
    // when an action or a paint ran (an event was handled).
    bool RunDue();
    // The clock of the earliest scripted action, if there is one.
    bool NextScheduled(std::uint32_t& at) const;

    WindowHandlers* handlers_ = nullptr;
    Surface playfield_;
    Image screen_;
    std::string caption_ = kTitle;
    std::uint32_t now_ = 0;
    bool closed_ = false;
    bool minimized_ = false;
    bool exposed_ = false;
    bool musicPlaying_ = false;
    bool musicOpen_ = false;
    std::string musicFile_;
    TwipRect rect_;
    std::map<int, bool> keys_;
    struct Scheduled {
        std::uint32_t at;
        std::function<void()> action;
    };
    std::vector<Scheduled> scheduled_;
    std::vector<std::string> settingsUpdate_; // the updates running
};

} // namespace zibo
