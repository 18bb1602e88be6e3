#pragma once
// The real platform: a Qt window showing the playfield, Qt dialogs and settings, sound and music
// through SDL2_mixer, and gamepads through SDL2's game-controller layer.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <bitset>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "platform/Platform.h"
#include "platform/qt/QtGamepads.h"
#include "platform/qt/QtSound.h"

class QDialog;

namespace zibo {

class SettingsStore;
class QtPlatform;

// The game window: shows the playfield pixels unsmoothed and passes its events on.
class QtGameWindow : public QWidget {
  public:
    explicit QtGameWindow(QtPlatform& platform);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QtPlatform& platform_;
};

class QtPlatform final : public Platform, public QObject {
  public:
    QtPlatform();
    ~QtPlatform() override;

    // The game window, for the options panel to be laid on.
    QWidget* Window() { return window_.get(); }
    // Waits (at most a second) until the window manager has framed and shown the window, so
    // that the frame's size is known for centring.
    void AwaitFramed();
    // The sound cues and the music player, once loaded.
    SoundSystem& Audio() { return sound_.System(); }

    void SetHandlers(WindowHandlers* handlers) override { handlers_ = handlers; }
    Surface& Playfield() override { return playfield_; }
    void ClearPlayfield(Colour background) override;
    void SetCaption(const std::string& text) override;
    std::string Caption() const override;
    void ShowWindow() override;
    void CloseWindow() override;
    bool WindowClosed() const override { return closed_; }
    bool IsMinimized() const override;
    TwipRect WindowRect() const override;
    void SetWindowSize(double widthTwips, double heightTwips) override;
    bool MoveWindow(double leftTwips, double topTwips) override;
    double FrameWidthTwips() const override;
    double FrameHeightTwips() const override;

    double ScreenWidthTwips() const override;
    double ScreenHeightTwips() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;

    std::int16_t GetKeyState(int keyCode) override;
    std::int32_t GetTickCount() override;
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
    bool MusicPlaying() const override;

    void MsgBox(const std::string& text, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void UpdateSettings(const std::string& app, const std::function<void()>& change) override;
    void OpenUrl(const std::string& url) override;
    std::string AppPath() override;

    void Randomize() override;
    float Rnd() override;
    std::string FormatNumber(std::int64_t value) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class QtGameWindow;
    void OnClientResized(int width, int height);
    void OnStateChanged(bool wasMinimized);
    void OnSystemState(Qt::WindowStates states);
    void OnClose();
    void OnExpose();
    void OnBoxClosed();
    // The largest client area the window may take: the screen, or the playfield where it is
    // larger. Anything larger is not shown and only costs memory.
    QSize LargestClient() const;
    // A box is about to open: it counts as open from here on, and keys typed so far do not
    // reach it. Then RunBox shows it modally and counts it closed again.
    void OpenBox();
    int RunBox(QDialog& box);
    void GrowPlayfield(int width, int height);
    QMargins Frame() const;
    // Puts what was drawn on the playfield since the last time on the screen, in one go.
    void Present();
    // Handles the window's events, waiting for one first when asked to; then a repaint request
    // of the window system reaches the paint handler.
    void Pump(QEventLoop::ProcessEventsFlags flags);
    // Reads the gamepads. Their buttons reach the key-down handler only inside the platform's
    // own pumps, with no box open and the game's window active; whatever a pad did anywhere
    // else is read and dropped, so that it never arrives later.
    void ReadGamepads();
    SettingsStore& Store(const std::string& app);

    std::unique_ptr<QtGameWindow> window_;
    std::map<std::string, std::unique_ptr<SettingsStore>> stores_;
    std::string appPath_;
    WindowHandlers* handlers_ = nullptr;
    Surface playfield_;
    Colour background_;
    bool closed_ = false;
    bool paintRequested_ = false;
    int boxesOpen_ = 0;
    bool resizedUnderBox_ = false;
    // The keys that went down while the open box was up: only their auto-repeat is its.
    std::set<int> pressedInBox_;
    std::map<int, quint64> lastRelease_; // when each key was last let go
    bool droppingInput_ = false;         // while what was pending before a box goes by
    mutable QMargins frame_;
    bool filled_ = false; // maximised or full screen by the window manager, not yet undone
    bool hasPendingSize_ = false;
    double pendingWidth_ = 0;
    double pendingHeight_ = 0;
    std::bitset<256> keysDown_;
    bool pumping_ = false; // inside Pump
    QElapsedTimer clock_;
    QTimer wakeUp_; // ends a pump's sleep at its deadline
    QtGamepads pads_;
    mutable QtSound sound_;
    std::mt19937 random_;
};

} // namespace zibo
