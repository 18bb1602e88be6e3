#pragma once
// The real platform: a Qt window showing the playfield, its event pump and its boxes, with the
// keyboard and the gamepads (through SDL2's game-controller layer); it composes the other
// services: sound and music through SDL2_mixer, the settings store, the program's folder and
// links, random numbers and number formatting.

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
#include "platform/qt/BoxInput.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtGamepads.h"
#include "platform/qt/QtNumbers.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtStore.h"

class QDialog;
class QKeyEvent;
class QStatusBar;

namespace zibo {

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

class QtPlatform final : public Events, public GameWindow, public Boxes, public QObject {
  public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The platform the game is given.
    Platform Services() { return {*this, *this, sound_, *this, store_, files_, numbers_}; }
    operator Platform() { return Services(); }

    // The game window, for the options panel to be laid on.
    QWidget* Window() { return window_.get(); }
    // Waits (at most a second) until the window manager has framed and shown the window, so
    // that the frame's size is known for centring.
    void AwaitFramed();
    // The sound cues and the music player, once loaded.
    SoundSystem& Sound() { return sound_.System(); }

    void SetHandlers(WindowHandlers* handlers) override { handlers_ = handlers; }
    Surface& Playfield() override { return playfield_; }
    void ClearPlayfield(Colour background) override;
    void SetCaption(const std::string& text) override;
    std::string Caption() const override;
    void SetStatusText(const std::string& text) override;
    void Announce(const std::string& text) override;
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

    void MsgBox(const std::string& text, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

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
    // Before a waiting cue holds the game (true) and after it (false): meanwhile the window
    // system shows the playfield by itself, whatever happens to the window.
    void Held(bool held);
    // The largest client area the window may take: the screen, or the playfield where it is
    // larger. Anything larger is not shown and only costs memory.
    QSize LargestClient() const;
    // A box is about to open: it counts as open from here on, and keys typed so far do not
    // reach it. Then RunBox shows it modally and counts it closed again.
    // OpenBox tells whether the box is to be shown: not when the window was closed as it came
    // up (a close request that came with the keys before it), as if the request had closed it.
    bool OpenBox();
    int RunBox(QDialog& box, bool show);
    void GrowPlayfield(int width, int height);
    QMargins Frame() const;
    // Puts what was drawn on the playfield since the last time on the screen, in one go.
    void Present();
    // Handles the window's events, waiting for one first when asked to. The window is shown
    // from the playfield, which keeps everything drawn on it: the window system's requests to
    // draw the window again are answered from there, and never reach the game's paint handler
    // (which would take the actors off the playfield until the next frame: for a whole cue or
    // box, when one holds the game before that frame).
    void Pump(QEventLoop::ProcessEventsFlags flags);
    // Reads the gamepads. Their buttons reach the key-down handler only inside the platform's
    // own pumps, with no box open and the game's window active; whatever a pad did anywhere
    // else is read and dropped, so that it never arrives later.
    void ReadGamepads();

    // The status a screen reader reads: the window's status bar, which takes no room (the
    // playfield fills the window). Its description is the status.
    QStatusBar* Status();

    std::unique_ptr<QtGameWindow> window_;
    QStatusBar* status_ = nullptr;
    // The news a screen reader speaks: a notice that takes no room, its name the last news.
    void TellPending();
    void Tell(const QString& news);
    void NewsCut(); // a key press, which stops a screen reader's speech
    void TellAgainWhenQuiet();
    QString pendingNews_; // news not yet told
    QWidget* news_ = nullptr;
    bool newsCut_ = false;       // a key was pressed while the last news was being said
    bool tellAgain_ = false;     // ... and every key has been let go since
    bool toldAgain_ = false;     // the last news was told again
    qint64 toldAt_ = 0;          // when news was last told, on the clock
    QDialog* openBox_ = nullptr; // the innermost box open
    BoxInput boxInput_;
    WindowHandlers* handlers_ = nullptr;
    Surface playfield_;
    Colour background_;
    bool closed_ = false;
    int boxesOpen_ = 0;
    bool resizedUnderBox_ = false;
    // The keys that went down while the open box was up: only their auto-repeat is its.
    std::set<int> pressedInBox_;
    std::map<int, quint64> lastRelease_; // when each key was last let go
    bool droppingInput_ = false;         // while what was pending before a box goes by
    QKeyEvent* relayed_ = nullptr;       // a key press handed on as its key's Latin letter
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
    QtFiles files_;
    QtSound sound_;
    QtStore store_;
    QtNumbers numbers_;
};

} // namespace zibo
