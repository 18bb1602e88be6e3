#pragma once
// Where a key goes. Every key event of the application passes here before its receiver: it
// tells which keys are down (GetKeyState), hands each press meant for the game window to the
// game's key-down handler once, keeps a box from taking keys that were not typed into it, and
// hands Alt or Ctrl with a letter of another script on as the Latin letter of its key, so
// that a mnemonic such as Alt+S works on a Russian keyboard. A letter counts by the letter its
// key stands for (KeyLetters.h); the keymap that takes is read once for each layout.

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/qt/KeyLetters.h"

class QKeyEvent;

namespace zibo {

// The virtual-key code the game speaks for one of Qt's key codes (vk::Other for a key it has
// no code for).
int VirtualKey(int qtKey);

class KeyRouter final : public QAbstractNativeEventFilter {
  public:
    // What the router asks of the platform and tells it.
    struct Hooks {
        // While a cue holds the game, keeps the key for after the hold and says so (true).
        std::function<bool(QObject* receiver, const QKeyEvent& key)> keepForAfterHold;
        // Whether a box is open over the game.
        std::function<bool()> boxOpen;
        // A press for the game window's key-down handler: its virtual-key code and shift state.
        std::function<void(int code, int shift)> keyDown;
        // A key went down (a screen reader stops speaking), or one was let go.
        std::function<void()> pressed;
        std::function<void()> released;
    };

    // window: the game window; readKeymap: reads the keyboard's keymap as it is now.
    KeyRouter(QWidget& window, Hooks hooks,
              std::function<KeyboardMap()> readKeymap = DisplayKeyboard);
    ~KeyRouter() override;
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    // A key press or release on its way to receiver. True when it goes no further.
    bool Filter(QObject* receiver, QKeyEvent& key);

    // Whether the key with this virtual-key code is down.
    bool Down(int code) const;
    bool AnyDown() const { return down_.any(); }
    // The keys were let go where this program does not see it (another application has the
    // keyboard).
    void AllUp() { down_.reset(); }

    // A box is about to open: what is pending (handled by pump) goes by unseen, and from then
    // on only keys pressed while a box is open are the box's; a key already down does not
    // repeat into it.
    void DropPending(const std::function<void()>& pump);
    // Drops every key and click while pump runs (the last moment before the window closes).
    void DropWhile(const std::function<void()>& pump);
    // Whether input goes by unseen now: clicks too.
    bool Dropping() const { return dropping_; }

    // The keyboard's layout changed: its keymap is read again at the next letter of another
    // script.
    void LayoutChanged() { keymap_.reset(); }
    // Notices a change of layout on X (a new keyboard, a new keymap, new key mappings).
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    int Code(const QKeyEvent& key);
    // Whether a press while a box is open is the box's: pressed while it was open, or the
    // repeat of such a key.
    bool BoxTakes(const QKeyEvent& key);

    QWidget& window_;
    Hooks hooks_;
    std::function<KeyboardMap()> readKeymap_;
    std::optional<KeyboardMap> keymap_; // read at the first letter of another script
    int xkbEvents_ = -1;                // the first event code of X's keyboard extension
    std::bitset<256> down_;
    // The keys that went down while a box was open: only their auto-repeat is the box's.
    std::set<int> pressedInBox_;
    std::map<int, quint64> lastRelease_; // when each key was last let go
    bool dropping_ = false;
    QKeyEvent* relayed_ = nullptr; // a key press handed on as its key's Latin letter
};

} // namespace zibo
