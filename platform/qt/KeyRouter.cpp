#include "platform/qt/KeyRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdint>
#include <utility>

#include "platform/Platform.h"

namespace zibo {

namespace {

// The modifiers that make a letter a shortcut or a mnemonic rather than text.
constexpr Qt::KeyboardModifiers kShortcutModifiers = Qt::AltModifier | Qt::ControlModifier;

int ShiftState(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Which key an event is about: the keyboard's own code where there is one.
int KeyId(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? static_cast<int>(key.nativeScanCode()) : -key.key();
}

} // namespace

int VirtualKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return '0' + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return vk::F1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Pause:
        return vk::Pause;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_Tab:
        return vk::Tab;
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
        return vk::Alt;
    default:
        return vk::Other;
    }
}

KeyRouter::KeyRouter(QWidget& window, Hooks hooks, std::function<KeyboardMap()> readKeymap)
    : window_(window), hooks_(std::move(hooks)), readKeymap_(std::move(readKeymap)),
      xkbEvents_(KeyboardEventBase()) {
    qApp->installNativeEventFilter(this);
}

KeyRouter::~KeyRouter() {
    qApp->removeNativeEventFilter(this);
}

bool KeyRouter::Down(int code) const {
    return code >= 0 && code < static_cast<int>(down_.size()) &&
           down_.test(static_cast<std::size_t>(code));
}

// The virtual-key code of a key event. A letter counts by the letter the key stands for: on a
// layout of another script, the Latin letter of the same key.
int KeyRouter::Code(const QKeyEvent& key) {
    const char letter = KeyLetter(key.key(), key.nativeScanCode(), [this]() -> const KeyboardMap& {
        if (!keymap_) {
            keymap_ = readKeymap_();
        }
        return *keymap_;
    });
    return letter != 0 ? letter : VirtualKey(key.key());
}

bool KeyRouter::Filter(QObject* receiver, QKeyEvent& key) {
    if (&key == relayed_) {
        return false; // already counted as the original
    }
    // While a cue holds the game, a key is the game's only after the hold. A screen reader
    // has it at once: the toolkit hands it over before it comes here.
    if (hooks_.keepForAfterHold(receiver, key)) {
        return true;
    }
    const bool press = key.type() == QEvent::KeyPress;
    const int code = Code(key);
    if (!key.isAutoRepeat()) {
        down_.set(static_cast<std::size_t>(code), press);
    }
    if (press) {
        hooks_.pressed();
    } else if (!key.isAutoRepeat()) {
        hooks_.released();
    }
    // Keys typed before a box opened are not the box's, nor is the auto-repeat of a key that
    // went down before it: a player still steering at the end of a game types nothing.
    if (dropping_) {
        return true;
    }
    if (!press) {
        lastRelease_[KeyId(key)] = key.timestamp();
    } else if (hooks_.boxOpen() && !BoxTakes(key)) {
        return true;
    }
    // One press reaches the window's handler once, before the control with the focus, and only
    // when it is meant for the game window (not for a dialog box over it). A press that a
    // control ignores travels on to its parents: only its first stop counts.
    auto* target = qobject_cast<QWidget*>(receiver);
    const bool forWindow =
        target != nullptr && (target == &window_ || window_.isAncestorOf(target));
    QWidget* focus = QApplication::focusWidget();
    const bool firstStop =
        focus == nullptr || focus == target || (focus != &window_ && !window_.isAncestorOf(focus));
    if (press && forWindow && firstStop) {
        hooks_.keyDown(code, ShiftState(key.modifiers()));
    }
    // Alt or Ctrl with a letter of another script: the toolkit found no shortcut for the letter
    // it writes, so the press is handed on as the Latin letter of its key (a mnemonic such as
    // Alt+S then presses its button). The text stays the key's own.
    if (press && key.spontaneous() && target != nullptr && firstStop &&
        (key.modifiers() & kShortcutModifiers) != 0 && code >= 'A' && code <= 'Z' &&
        key.key() != code) {
        QKeyEvent latin(QEvent::KeyPress, Qt::Key_A + (code - 'A'), key.modifiers(), 0,
                        key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                        key.isAutoRepeat(), key.count());
        // The button may start the game, which runs inside this call and relays presses of its
        // own.
        QKeyEvent* const outer = std::exchange(relayed_, &latin);
        QCoreApplication::sendEvent(target, &latin);
        relayed_ = outer;
        return true;
    }
    return false;
}

bool KeyRouter::BoxTakes(const QKeyEvent& key) {
    // A repeat is a release and a press at the same moment; the toolkit does not always tell it
    // as one. Keys that passed through a screen reader's hands come without their moment (0):
    // for them only the toolkit's word counts.
    const int id = KeyId(key);
    const auto released = lastRelease_.find(id);
    const bool repeat =
        key.isAutoRepeat() || (released != lastRelease_.end() && key.timestamp() != 0 &&
                               released->second == key.timestamp());
    if (!repeat) {
        pressedInBox_.insert(id);
        return true;
    }
    return pressedInBox_.count(id) != 0;
}

void KeyRouter::DropPending(const std::function<void()>& pump) {
    DropWhile(pump);
    pressedInBox_.clear();
}

void KeyRouter::DropWhile(const std::function<void()>& pump) {
    const bool outer = std::exchange(dropping_, true);
    pump();
    dropping_ = outer;
}

bool KeyRouter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    if (KeymapChanged(message, xkbEvents_)) {
        LayoutChanged();
    }
    return false; // the toolkit follows the change too
}

} // namespace zibo
