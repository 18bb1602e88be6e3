#include "platform/qt/QtPlatform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "platform/Version.h"
#include "platform/qt/Oversize.h"
#include "platform/qt/QtBoxes.h"
#include "platform/qt/SoundModule.h"

namespace zibo {

namespace {

// Posted to the window when the last box over it has closed.
const QEvent::Type kBoxClosed = static_cast<QEvent::Type>(QEvent::registerEventType());

QString BoxTitle(const std::string& title) {
    return title.empty() ? QString::fromUtf8(kTitle) : QString::fromStdString(title);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The game window

namespace {

// How long a screen reader takes to say a piece of news, and how long after it was told a key
// press may still cut it short (a cue may hold the game meanwhile, and the screen reader with
// it, waiting for the game to answer).
constexpr qint64 kNewsHeardMs = 2000;
constexpr qint64 kNewsCutMs = 6000;

// The game's news to a screen reader: a hidden notice that shows again with the news as its
// name, each time there is news. A notification that comes into view is what a screen reader
// speaks at once, whatever has the focus. Its text is the news too, and its change carries the
// news itself, so that a listener has it even while the game is held (a cue that plays to its
// end) and cannot answer questions.
class NewsNotice : public QWidget {
  public:
    explicit NewsNotice(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

class NewsAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit NewsAccessible(NewsNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString News() const { return widget()->accessibleName(); }

    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override {
        return News().mid(startOffset, endOffset - startOffset);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(News().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }
};

// The game window is a top-level window to a screen reader (a plain widget would be a filler),
// named by its caption read as words: the runs of blanks that space the caption out on the
// title bar would be read as pauses and shown as empty cells on a braille display.
class GameWindowAccessible : public QAccessibleWidget {
  public:
    explicit GameWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? text.simplified() : text;
    }
};

QAccessibleInterface* GameWindowFactory(const QString& /*key*/, QObject* object) {
    if (auto* window = dynamic_cast<QtGameWindow*>(object)) {
        return new GameWindowAccessible(window);
    }
    if (auto* notice = dynamic_cast<NewsNotice*>(object)) {
        return new NewsAccessible(notice);
    }
    return nullptr;
}

} // namespace

QtGameWindow::QtGameWindow(QtPlatform& platform) : platform_(platform) {
    static const bool installed = [] {
        QAccessible::installFactory(GameWindowFactory);
        return true;
    }();
    (void)installed;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // It takes the keys when it is given the focus, but is no stop of Tab among the controls
    // on it.
    setFocusPolicy(Qt::ClickFocus);
}

void QtGameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (windowHandle() != nullptr) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->installEventFilter(this);
    }
}

bool QtGameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        platform_.OnExpose();
    }
    // The window manager's own word on the window's state (the widget's may be stale).
    if (watched == windowHandle() && event->type() == QEvent::WindowStateChange &&
        event->spontaneous()) {
        platform_.OnSystemState(windowHandle()->windowStates());
    }
    return QWidget::eventFilter(watched, event);
}

bool QtGameWindow::event(QEvent* event) {
    if (event->type() == kBoxClosed) {
        platform_.OnBoxClosed();
        return true;
    }
    return QWidget::event(event);
}

// The window shows the part of the playfield the game sized it for. At that size it fills the
// window from its top-left corner; at a size the window system imposes and the game cannot
// change (a tiling or kiosk compositor), it is drawn whole, centred, and scaled down where the
// window is smaller; the background is shown around it. Pixels are copied unsmoothed at any
// device pixel ratio, and every pixel shown is opaque: the playfield keeps 0x00RRGGBB, which
// a compositor that honours alpha would show as see-through, so the blocks painted are first
// copied with their alpha set.
void QtGameWindow::paintEvent(QPaintEvent* event) {
    const Image& pixels = platform_.playfield_.Drawn();
    const Colour background = platform_.background_;
    const QColor beyond(RedOf(background), GreenOf(background), BlueOf(background));
    const QtPlatform::Placement place = platform_.Place();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (shown_.size() != QSize(pixels.width, pixels.height)) {
        shown_ = pixels.width > 0 && pixels.height > 0
                     ? QImage(pixels.width, pixels.height, QImage::Format_RGB32)
                     : QImage();
    }
    if (shown_.isNull() || place.source.isEmpty()) {
        for (const QRect& block : event->region()) {
            painter.fillRect(block, beyond);
        }
        return;
    }
    if (place.target.size() != place.source.size()) {
        // Scaled down as a whole: rare, and never while the game has its own size.
        CopyOpaque(pixels, place.source);
        painter.drawImage(QRectF(place.target), shown_, QRectF(place.source));
        for (const QRect& outside : event->region().subtracted(place.target)) {
            painter.fillRect(outside, beyond);
        }
        return;
    }
    const QPoint offset = place.target.topLeft() - place.source.topLeft();
    for (const QRect& block : event->region()) {
        const QRect inside = block.translated(-offset) & place.source;
        if (!inside.isEmpty()) {
            CopyOpaque(pixels, inside);
            painter.drawImage(inside.topLeft() + offset, shown_, inside);
        }
        for (const QRect& outside : QRegion(block).subtracted(place.target)) {
            painter.fillRect(outside, beyond);
        }
    }
}

void QtGameWindow::CopyOpaque(const Image& pixels, const QRect& block) {
    for (int y = block.top(); y <= block.bottom(); ++y) {
        const Colour* from =
            &pixels.pixels[static_cast<std::size_t>(y) * pixels.width + block.left()];
        auto* to = reinterpret_cast<QRgb*>(shown_.scanLine(y)) + block.left();
        for (int x = 0; x < block.width(); ++x) {
            to[x] = from[x] | 0xFF000000U;
        }
    }
}

void QtGameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (TakeBackOversize(*this,
                         QSize(platform_.playfield_.Width(), platform_.playfield_.Height()))) {
        return;
    }
    platform_.OnClientResized(width(), height());
}

void QtGameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        platform_.OnStateChanged(change->oldState().testFlag(Qt::WindowMinimized));
    }
}

void QtGameWindow::closeEvent(QCloseEvent* event) {
    if (platform_.KeepForAfterHold(QtPlatform::HeldInput::Kind::Close)) {
        event->ignore(); // asked for while a cue holds the game: the window closes after it
        return;
    }
    event->accept(); // the close is never refused
    platform_.OnClose();
}

// ---------------------------------------------------------------------------------------------
// The platform

QtPlatform::QtPlatform()
    : window_(std::make_unique<QtGameWindow>(*this)),
      keys_(*window_, {.keepForAfterHold =
                           [this](QObject* receiver, const QKeyEvent& key) {
                               return KeepForAfterHold(HeldInput::Kind::Key, receiver, &key);
                           },
                       .boxOpen = [this] { return boxesOpen_ > 0; },
                       .keyDown =
                           [this](int code, int shift) {
                               if (handlers_ != nullptr) {
                                   handlers_->Form_KeyDown(code, shift);
                               }
                           },
                       .pressed = [this] { NewsCut(); },
                       .released = [this] { TellAgainWhenQuiet(); }}),
      boxInput_(*window_, [this]() -> QWidget* { return openBox_; }), background_(kBlack),
      sound_(files_, [this](std::uint32_t ms) { Hold(ms); }) {
    // Black from the start: before the first maze a repaint leaves the client area black,
    // wherever the options panel does not cover it.
    clock_.start();
    playfield_.TrackChanges(true);
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(&boxInput_);
    window_->setWindowTitle(QString::fromUtf8(kTitle));
    sound_.OnGamepads([this](std::unique_ptr<Gamepads> pads) { pads_.Attach(std::move(pads)); });
    pads_.OnActivity([this] { ReadGamepads(); });
}

QtPlatform::~QtPlatform() {
    qApp->removeNativeEventFilter(&boxInput_);
    qApp->removeEventFilter(this);
}

// Every event of the application passes here first: the keys go by the key router.
bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        return keys_.Filter(watched, *static_cast<QKeyEvent*>(event)) ||
               QObject::eventFilter(watched, event);
    }
    if (type == QEvent::ApplicationDeactivate) {
        // Releases are not seen while another application has the keyboard.
        if (!KeepForAfterHold(HeldInput::Kind::KeysLost)) {
            keys_.AllUp();
        }
    } else if (keys_.Dropping() && (type == QEvent::MouseButtonPress ||
                                    type == QEvent::MouseButtonDblClick || type == QEvent::Wheel)) {
        return true; // a click meant for what the box is about to cover
    }
    return QObject::eventFilter(watched, event);
}

// The playfield is as large as the window's first client area (the options panel) and every
// client area the game has asked for (the maze). The user's resizing neither crops nor grows
// it: the window shows the part the game asked for whole (see the paint handler).
void QtPlatform::GrowPlayfield(int width, int height) {
    const int w = std::max(width, playfield_.Width());
    const int h = std::max(height, playfield_.Height());
    if (w == playfield_.Width() && h == playfield_.Height()) {
        return;
    }
    try {
        playfield_.Resize(w, h, background_);
    } catch (const std::bad_alloc&) {
        // Keeps its size: what does not fit is not drawn, and the game goes on.
    }
}

void QtPlatform::OnClientResized(int width, int height) {
    if (playfield_.Width() == 0 && playfield_.Height() == 0) {
        GrowPlayfield(width, height);
    }
    if (boxesOpen_ > 0) {
        // The game is held by the box; the window springs back once the box has closed.
        resizedUnderBox_ = true;
        return;
    }
    Resized();
}

void QtPlatform::OnBoxClosed() {
    if (boxesOpen_ == 0 && resizedUnderBox_) {
        resizedUnderBox_ = false;
        Resized();
    }
}

void QtPlatform::Resized() {
    if (!KeepForAfterHold(HeldInput::Kind::Resize) && handlers_ != nullptr) {
        handlers_->Form_Resize();
    }
}

void QtPlatform::OnSystemState(Qt::WindowStates states) {
    QWindow* handle = window_->windowHandle();
    if (handle != nullptr && noMaximise_.Follow(*handle, states)) {
        // Back to its own size and frame: sized afresh, as after any resize.
        SizeAsAskedMeanwhile();
        OnClientResized(window_->width(), window_->height());
    }
}

void QtPlatform::OnStateChanged(bool wasMinimized) {
    if (wasMinimized && !window_->isMinimized()) {
        SizeAsAskedMeanwhile();
        Resized(); // restoring counts as a resize
    }
}

bool QtPlatform::OwnSize() const {
    return !window_->isMinimized() && !noMaximise_.Filled();
}

void QtPlatform::SizeAsAskedMeanwhile() {
    if (pendingSize_ && OwnSize()) {
        const QSizeF size = *std::exchange(pendingSize_, std::nullopt);
        SetWindowSize(size.width(), size.height());
    }
}

void QtPlatform::OnClose() {
    closed_ = true;
    if (handlers_ != nullptr) {
        handlers_->Form_Unload();
    }
}

void QtPlatform::OnExpose() {
    // Once the window has been painted, the sound can come: loading it meanwhile would hold up
    // whatever the toolkit loads for the first paint (the two cannot load libraries at once).
    QTimer::singleShot(0, &sound_, [this] { sound_.StartLoading(); });
}

void QtPlatform::Hold(std::uint32_t ms) {
    Present();
    if (ms == 0 || holding_) {
        return;
    }
    TellPending(); // news told as the hold begins is heard during it
    holding_ = true;
    pads_.Watch(false); // the pads are read in the game's next pump, after the hold
    const qint64 end = clock_.elapsed() + ms;
    for (qint64 left = ms; left > 0; left = end - clock_.elapsed()) {
        wakeUp_.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    wakeUp_.stop();
    pads_.Watch(true);
    holding_ = false;
    // What came meanwhile reaches the game in its next pump, in the order it came, behind
    // anything else already posted and before what the window system sends from now on.
    for (HeldInput& input : std::exchange(heldInput_, {})) {
        switch (input.kind) {
        case HeldInput::Kind::Key:
            if (input.target != nullptr) {
                QCoreApplication::postEvent(input.target, input.event.release());
            }
            break;
        case HeldInput::Kind::Resize:
            QMetaObject::invokeMethod(
                this, [this] { Resized(); }, Qt::QueuedConnection);
            break;
        case HeldInput::Kind::Close:
            QMetaObject::invokeMethod(
                this, [this] { CloseWindow(); }, Qt::QueuedConnection);
            break;
        case HeldInput::Kind::KeysLost:
            QMetaObject::invokeMethod(
                this, [this] { keys_.AllUp(); }, Qt::QueuedConnection);
            break;
        }
    }
}

bool QtPlatform::KeepForAfterHold(HeldInput::Kind kind, QObject* target, const QEvent* event) {
    if (!holding_) {
        return false;
    }
    // A run of resizes is answered once, as is a second close.
    const bool again =
        (kind == HeldInput::Kind::Resize && !heldInput_.empty() &&
         heldInput_.back().kind == kind) ||
        (kind == HeldInput::Kind::Close &&
         std::any_of(heldInput_.begin(), heldInput_.end(),
                     [](const HeldInput& input) { return input.kind == HeldInput::Kind::Close; }));
    if (!again) {
        heldInput_.push_back(
            {kind, target, std::unique_ptr<QEvent>(event != nullptr ? event->clone() : nullptr)});
    }
    return true;
}

QtPlatform::Placement QtPlatform::Place() const {
    const QRect playfield(0, 0, playfield_.Width(), playfield_.Height());
    if (!wanted_.isValid()) {
        return {playfield, playfield}; // nothing asked for yet: from the corner, as it is
    }
    const QSize content = wanted_.boundedTo(playfield.size());
    const QSize window = window_->size();
    if (content.isEmpty() || window.isEmpty()) {
        return {QRect(QPoint(0, 0), content), QRect(QPoint(0, 0), content)};
    }
    QSize shown = content;
    if (window.width() < content.width() || window.height() < content.height()) {
        shown = content.scaled(window, Qt::KeepAspectRatio);
    }
    const QPoint corner((window.width() - shown.width()) / 2,
                        (window.height() - shown.height()) / 2);
    return {QRect(QPoint(0, 0), content), QRect(corner, shown)};
}

void QtPlatform::ClearPlayfield(Colour background) {
    background_ = background;
    playfield_.Fill(background);
}

void QtPlatform::Present() {
    // Only the blocks drawn since the last present are put on the screen, in one repaint.
    if (!closed_) {
        const Placement place = Place();
        if (playfield_.AllChanged() || place.target.size() != place.source.size()) {
            if (playfield_.AllChanged() || !playfield_.Changes().empty()) {
                window_->repaint();
            }
        } else if (!playfield_.Changes().empty()) {
            const QPoint offset = place.target.topLeft() - place.source.topLeft();
            QRegion region;
            for (const Surface::Block& b : playfield_.Changes()) {
                region += QRect(b.x, b.y, b.w, b.h).translated(offset);
            }
            window_->repaint(region);
        }
    }
    playfield_.ClearChanges();
}

void QtPlatform::SetCaption(const std::string& text) {
    window_->setWindowTitle(QString::fromStdString(text));
}

std::string QtPlatform::Caption() const {
    return window_->windowTitle().toStdString();
}

QStatusBar* QtPlatform::Status() {
    if (status_ == nullptr) {
        status_ = new QStatusBar(window_.get());
        status_->setSizeGripEnabled(false);
        status_->setFocusPolicy(Qt::NoFocus);
        status_->setAttribute(Qt::WA_TransparentForMouseEvents);
        status_->setGeometry(0, 0, 0, 0);
        status_->show();
    }
    return status_;
}

// Each change of the description tells assistive technology of it.
void QtPlatform::SetStatusText(const std::string& text) {
    const QString status = QString::fromStdString(text);
    if (!closed_ && Status()->accessibleDescription() != status) {
        status_->setAccessibleDescription(status);
    }
}

// News is told at the next pump of events, or before a hold or a box: a box that asks for
// something right after the news (the name asked for at the end of a game) is read with the
// news instead, for the box takes the screen reader's attention as it comes.
// A screen reader stops speaking at every key press, a held key's repeats included: news cut
// short by a key press is told again, once, at the next pump after every key has been let go,
// unless newer news has come by then (each tells the whole status).
void QtPlatform::Announce(const std::string& text) {
    if (!closed_) {
        pendingNews_ = QString::fromStdString(text);
    }
}

void QtPlatform::TellPending() {
    if (closed_) {
        return;
    }
    if (!pendingNews_.isEmpty()) {
        Tell(std::exchange(pendingNews_, QString()));
        toldAgain_ = false;
    } else if (tellAgain_) {
        Tell(news_->accessibleName());
        toldAgain_ = true;
    }
    newsCut_ = tellAgain_ = false;
}

void QtPlatform::NewsCut() {
    if (news_ != nullptr && !toldAgain_ && boxesOpen_ == 0 &&
        clock_.elapsed() - toldAt_ < kNewsCutMs) {
        newsCut_ = true;
    }
}

void QtPlatform::TellAgainWhenQuiet() {
    if (newsCut_ && !keys_.AnyDown()) {
        newsCut_ = false;
        tellAgain_ = true;
    }
}

void QtPlatform::Tell(const QString& news) {
    if (news_ == nullptr) {
        news_ = new NewsNotice(window_.get());
    }
    const QString old = news_->accessibleName();
    // Shown again, the same news is news again.
    news_->hide();
    news_->setAccessibleName(news);
    QAccessibleTextUpdateEvent changed(news_, 0, old, news);
    QAccessible::updateAccessibility(&changed);
    news_->show();
    toldAt_ = clock_.elapsed();
}

void QtPlatform::ShowWindow() {
    if (!window_->isVisible() && !closed_) {
        noMaximise_.Offer(*window_);
        window_->show();
        // Without a window manager nobody else gives the new window the keyboard; with one,
        // this is what it does anyway. (The toolkit asks once the window is mapped.)
        window_->activateWindow();
    }
}

void QtPlatform::AwaitFramed() {
    // A window manager frames a window before it shows it; without one it shows at once.
    QElapsedTimer waited;
    waited.start();
    while (!closed_ && window_->isVisible() &&
           (window_->windowHandle() == nullptr || !window_->windowHandle()->isExposed()) &&
           waited.elapsed() < 1000) {
        wakeUp_.start(10);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        wakeUp_.stop();
    }
}

void QtPlatform::CloseWindow() {
    if (closed_) {
        return;
    }
    // The last news (the end of the game) is heard before the window goes: while a screen
    // reader listens, the window stays a moment after it was told, its input unseen. Letting go
    // of the keys tells it again, and the moment starts again, but the whole wait is bounded.
    if ((news_ != nullptr || !pendingNews_.isEmpty()) && QAccessible::isActive()) {
        constexpr qint64 kLongestMs = 4000;
        const qint64 longest = clock_.elapsed() + kLongestMs;
        keys_.DropWhile([&] {
            for (;;) {
                TellPending();
                const qint64 until = std::min(toldAt_ + kNewsHeardMs, longest) - clock_.elapsed();
                if (until <= 0 || closed_) {
                    break;
                }
                wakeUp_.start(static_cast<int>(until));
                QCoreApplication::processEvents(QEventLoop::AllEvents |
                                                QEventLoop::WaitForMoreEvents);
                wakeUp_.stop();
            }
        });
    }
    if (!closed_) {
        window_->close();
    }
}

bool QtPlatform::IsMinimized() const {
    return window_->isMinimized();
}

QMargins QtPlatform::Frame() const {
    return frame_.Measure(window_->windowHandle(), OwnSize());
}

TwipRect QtPlatform::WindowRect() const {
    // Counted from the monitor's corner, as MoveWindow places it.
    const QScreen* screen = Monitor();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint(0, 0);
    const QRect frame = window_->geometry().marginsAdded(Frame()).translated(-origin);
    return {frame.left() * TwipsPerPixelX(), frame.top() * TwipsPerPixelY(),
            frame.width() * TwipsPerPixelX(), frame.height() * TwipsPerPixelY()};
}

void QtPlatform::SetWindowSize(double widthTwips, double heightTwips) {
    if (!OwnSize()) {
        // Sized when it is restored: the frame is not the one it will have then.
        pendingSize_ = QSizeF(widthTwips, heightTwips);
        return;
    }
    const QMargins frame = Frame();
    const int frameW = frame.left() + frame.right();
    const int frameH = frame.top() + frame.bottom();
    const int clientW = static_cast<int>(std::lround(widthTwips / TwipsPerPixelX())) - frameW;
    const int clientH = static_cast<int>(std::lround(heightTwips / TwipsPerPixelY())) - frameH;
    GrowPlayfield(clientW, clientH);
    if (clientW > 0 && clientH > 0) {
        wanted_ = QSize(clientW, clientH);
    }
    if (clientW > 0 && clientH > 0 &&
        (clientW != window_->width() || clientH != window_->height())) {
        window_->resize(clientW, clientH);
    }
}

bool QtPlatform::MoveWindow(double leftTwips, double topTwips) {
    if (!OwnSize()) {
        return false;
    }
    // The client area is placed: the frame around it is the one above, not the toolkit's.
    // Places count from the corner of the monitor the screen's size is taken from, so that a
    // window centred by them is centred on that monitor.
    const QMargins frame = Frame();
    const QScreen* screen = Monitor();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint(0, 0);
    const QPoint place =
        origin + QPoint(static_cast<int>(std::lround(leftTwips / TwipsPerPixelX())) + frame.left(),
                        static_cast<int>(std::lround(topTwips / TwipsPerPixelY())) + frame.top());
    if (window_->geometry().topLeft() == place) {
        // The toolkit asks for a move only to a place other than the one it knows, and that may
        // be stale: a window manager that shifts a window as it resizes it (to keep it on the
        // screen) tells of the new size first and of the new place only afterwards. The move
        // goes by way of a place a pixel aside, so that the window system hears of it anyway.
        window_->setGeometry(QRect(place + QPoint(1, 0), window_->size()));
    }
    window_->setGeometry(QRect(place, window_->size()));
    placed_ = true;
    return true;
}

double QtPlatform::FrameWidthTwips() const {
    const QMargins frame = Frame();
    return (frame.left() + frame.right()) * TwipsPerPixelX();
}

double QtPlatform::FrameHeightTwips() const {
    const QMargins frame = Frame();
    return (frame.top() + frame.bottom()) * TwipsPerPixelY();
}

const QScreen* QtPlatform::Monitor() const {
    // Until the game has placed the window, wherever the window system put it first does not
    // count: the game takes the primary monitor.
    const QScreen* screen = placed_ ? window_->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

double QtPlatform::ScreenWidthTwips() const {
    const QScreen* screen = Monitor();
    return screen == nullptr ? 0 : screen->geometry().width() * TwipsPerPixelX();
}

double QtPlatform::ScreenHeightTwips() const {
    const QScreen* screen = Monitor();
    return screen == nullptr ? 0 : screen->geometry().height() * TwipsPerPixelY();
}

namespace {

// Twips to a pixel of the primary screen along one axis, from its logical dots per inch on that
// axis: 1440 twips to the inch, so 15 at 96 dpi, which is taken where no screen tells its own.
double TwipsPerPixelOf(qreal (QScreen::*dotsPerInch)() const) {
    constexpr double kTwipsPerInch = 1440.0;
    constexpr double kUsualDotsPerInch = 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen == nullptr ? 0.0 : (screen->*dotsPerInch)();
    return kTwipsPerInch / (dpi > 0 ? dpi : kUsualDotsPerInch);
}

} // namespace

double QtPlatform::TwipsPerPixelX() const {
    return TwipsPerPixelOf(&QScreen::logicalDotsPerInchX);
}

double QtPlatform::TwipsPerPixelY() const {
    return TwipsPerPixelOf(&QScreen::logicalDotsPerInchY);
}

std::int16_t QtPlatform::GetKeyState(int keyCode) {
    // A gamepad's D-pad and stick hold the arrow keys too, as of the last pump.
    const bool held =
        keys_.Down(keyCode) ||
        (pads_.Holds(keyCode) && QGuiApplication::applicationState() == Qt::ApplicationActive);
    if (!held) {
        return 0;
    }
    return static_cast<std::int16_t>(0xFF80); // the whole high byte, bit 4096 among it
}

std::int32_t QtPlatform::GetTickCount() {
    // A 32-bit count of milliseconds that wraps; the game compares ticks by differences.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(clock_.elapsed()));
}

void QtPlatform::Pump(QEventLoop::ProcessEventsFlags flags) {
    Present();
    TellPending();
    const bool outer = !pumping_;
    pumping_ = true;
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReadGamepads();
    pumping_ = !outer;
}

void QtPlatform::DoEvents() {
    Pump(QEventLoop::AllEvents);
}

void QtPlatform::DoEventsUntil(std::int32_t lDeadline) {
    const std::int32_t ms = static_cast<std::int32_t>(static_cast<std::uint32_t>(lDeadline) -
                                                      static_cast<std::uint32_t>(GetTickCount()));
    if (ms <= 0) {
        Pump(QEventLoop::AllEvents);
        return;
    }
    // The tick counter truncates the clock to whole milliseconds, so a timer of ms milliseconds
    // from now never ends before the tick reaches the deadline.
    wakeUp_.start(ms);
    pads_.Watch(false); // no pad need wake a wait this short: the pump reads them at its end
    Pump(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    pads_.Watch(true);
    wakeUp_.stop();
}

void QtPlatform::WaitEvents() {
    if (pads_.NeedsPolling()) {
        wakeUp_.start(QtGamepads::kCalmMs); // a pad with nothing to watch is read meanwhile
    }
    Pump(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

void QtPlatform::ReadGamepads() {
    if (holding_) {
        return; // what the pads did is read after the hold, as the keys are handed on then
    }
    const bool count = pumping_ && handlers_ != nullptr && !closed_ && boxesOpen_ == 0 &&
                       QGuiApplication::applicationState() == Qt::ApplicationActive;
    for (const int keyCode : pads_.Read()) {
        if (count) {
            handlers_->Form_KeyDown(keyCode, 0);
        }
    }
}

bool QtPlatform::OpenBox() {
    TellPending();
    ++boxesOpen_;
    const bool wasOpen = !closed_;
    // What is pending goes by now, its keys and clicks unseen (in the last moment of play a
    // cue may have held the game while keys were typed); a key still held does not repeat
    // into the box.
    keys_.DropPending([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    return !(wasOpen && closed_);
}

int QtPlatform::RunBox(QDialog& box, bool show) {
    QDialog* const outer = openBox_;
    openBox_ = &box;
    const int result = show ? box.exec() : static_cast<int>(QDialog::Rejected);
    openBox_ = outer;
    pads_.Read(); // what the gamepads pressed while the box was open is dropped
    if (--boxesOpen_ == 0) {
        // A resize while the box was open is answered in the game's next pump.
        QCoreApplication::postEvent(window_.get(), new QEvent(kBoxClosed));
        if (show && !closed_ && window_->isVisible()) {
            // The keyboard goes back to the game. A window manager gives it back to the window
            // the box stood over; without one the window system gives it to the screen's root,
            // where keys reach the game only while the pointer happens to be over its window
            // (and never while the pointer is on another screen).
            window_->activateWindow();
        }
    }
    return result;
}

void QtPlatform::MsgBox(const std::string& text, const std::string& title) {
    Present();
    const bool show = OpenBox();
    GameBox box(closed_ ? nullptr : window_.get(), BoxTitle(title), QString::fromStdString(text));
    RunBox(box, show);
}

std::string QtPlatform::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    Present();
    const QString news = std::exchange(pendingNews_, QString()); // read with the question
    newsCut_ = tellAgain_ = false;
    toldAgain_ = true; // the news before it is old now
    const bool show = OpenBox();
    GameBox box(closed_ ? nullptr : window_.get(), BoxTitle(title), QString::fromStdString(prompt),
                true, QString::fromStdString(defaultText));
    box.SetFieldDescription(news);
    if (RunBox(box, show) != QDialog::Accepted) {
        return {};
    }
    return box.Entered().toStdString();
}

} // namespace zibo
