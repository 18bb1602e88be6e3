#pragma once
// The real platform: a Qt window showing the playfield, its event pump and its boxes, with the
// keyboard and the gamepads (through SDL2's game-controller layer); it composes the other
// services: sound and music through SDL2_mixer, the settings store, the program's folder and
// links, random numbers and number formatting.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/BoxInput.h"
#include "platform/qt/KeyRouter.h"
#include "platform/qt/NoMaximise.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtGamepads.h"
#include "platform/qt/QtNumbers.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtStore.h"
#include "platform/qt/WindowFrame.h"

class QDialog;
class QKeyEvent;
class QScreen;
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
    // Copies a block of the playfield into shown_ with every pixel opaque.
    void CopyOpaque(const Image& pixels, const QRect& block);

    QtPlatform& platform_;
    QImage shown_; // the playfield's pixels as painted: opaque, updated block by block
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
    // Holds the game for a waiting cue: for ms milliseconds on the platform's clock, asleep
    // until the end or the next event. The program still answers the desktop meanwhile (a
    // screen reader's questions and its look at the keys, the window manager's pings, exposes
    // and resizes, painted from the playfield), but no handler of the game runs: what came for
    // the game (keys, a close, a resize) is handed to it after the hold, in the order it came,
    // as if it had come then.
    void Hold(std::uint32_t ms);
    // What came for the game while it was held: a key event for its receiver, or the window's
    // news for the game's handlers.
    struct HeldInput {
        enum class Kind { Key, Resize, Close, KeysLost } kind;
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    // While the game is held, keeps what came for after the hold and tells so (true).
    bool KeepForAfterHold(HeldInput::Kind kind, QObject* target = nullptr,
                          const QEvent* event = nullptr);
    // The game's handler of a resize, or of a restore.
    void Resized();
    // The monitor the window is on (the primary one until the game has placed it): the
    // screen the game measures and centres the window on.
    const QScreen* Monitor() const;
    // Which part of the playfield the window shows (source) and where (target, in the
    // window): the client area the game last asked for, centred in the window, and scaled
    // down to fit where the window system keeps the window smaller.
    struct Placement {
        QRect source;
        QRect target;
    };
    Placement Place() const;
    // A box is about to open: it counts as open from here on, and keys typed so far do not
    // reach it. Then RunBox shows it modally and counts it closed again.
    // OpenBox tells whether the box is to be shown: not when the window was closed as it came
    // up (a close request that came with the keys before it), as if the request had closed it.
    bool OpenBox();
    int RunBox(QDialog& box, bool show);
    void GrowPlayfield(int width, int height);
    // Whether the window has a size of its own, the game's to set: neither minimised nor
    // maximised or full screen by the window manager.
    bool OwnSize() const;
    // Sets the size the game asked for while the window had none of its own, once it has.
    void SizeAsAskedMeanwhile();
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
    KeyRouter keys_;
    BoxInput boxInput_;
    WindowHandlers* handlers_ = nullptr;
    Surface playfield_;
    Colour background_;
    bool closed_ = false;
    int boxesOpen_ = 0;
    bool resizedUnderBox_ = false;
    mutable WindowFrame frame_;
    NoMaximise noMaximise_;
    // The size in twips the game last asked for while the window had none of its own.
    std::optional<QSizeF> pendingSize_;
    QSize wanted_;         // the client area the game last asked for; invalid until it has
    bool placed_ = false;  // the game has moved the window
    bool pumping_ = false; // inside Pump
    bool holding_ = false; // inside Hold
    std::vector<HeldInput> heldInput_;
    QElapsedTimer clock_;
    QTimer wakeUp_; // ends a pump's sleep at its deadline
    QtGamepads pads_;
    QtFiles files_;
    QtSound sound_;
    QtStore store_;
    QtNumbers numbers_;
};

} // namespace zibo
