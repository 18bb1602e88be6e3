// Where keys go, with key events made here: their key codes, time stamps and whether they came
// from the window system chosen by the test.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/KeyRouter.h"

namespace zibo {
namespace {

constexpr int kZe = 0x0417;     // З, a Russian letter on the key in P's place
constexpr quint32 kPPlace = 33; // the key code of that place, named AD10
constexpr quint32 kSPlace = 39; // AC02, S's place

// A widget that keeps the key presses it receives.
class KeyTaker : public QWidget {
  public:
    using QWidget::QWidget;
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    std::vector<Press> presses;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        presses.push_back({event->key(), event->modifiers()});
    }
};

// Hands every key event of the application to the router first, as the platform does.
class RouterFilter : public QObject {
  public:
    explicit RouterFilter(KeyRouter& router) : router_(router) { qApp->installEventFilter(this); }
    ~RouterFilter() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return key && router_.Filter(watched, *static_cast<QKeyEvent*>(event));
    }

  private:
    KeyRouter& router_;
};

class KeyRouterTest : public ::testing::Test {
  protected:
    // A press or release of qtKey on the keyboard's key code, at the moment given.
    static std::unique_ptr<QKeyEvent> Key(QEvent::Type type, int qtKey, quint32 keyCode,
                                          quint64 moment, bool autoRepeat = false,
                                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        auto key = std::make_unique<QKeyEvent>(type, qtKey, modifiers, keyCode, 0, 0, QString(),
                                               autoRepeat);
        key->setTimestamp(moment);
        return key;
    }
    // Whether the key went on to receiver (not dropped or kept back).
    bool Passes(std::unique_ptr<QKeyEvent> key, QObject* receiver = nullptr) {
        return !router.Filter(receiver != nullptr ? receiver : &window, *key);
    }

    KeyboardMap UsPlaces() {
        ++reads;
        KeyboardMap map;
        map.keys[kPPlace] = {"AD10", {}};
        map.keys[kSPlace] = {"AC02", {}};
        return map;
    }

    KeyTaker window;
    int reads = 0; // how often the keymap was read
    bool held = false;
    bool boxOpen = false;
    std::vector<int> keyDowns;
    int pressed = 0;
    int released = 0;
    KeyRouter router{window,
                     {.keepForAfterHold = [this](QObject*, const QKeyEvent&) { return held; },
                      .boxOpen = [this] { return boxOpen; },
                      .keyDown = [this](int code, int) { keyDowns.push_back(code); },
                      .pressed = [this] { ++pressed; },
                      .released = [this] { ++released; }},
                     [this] { return UsPlaces(); }};
};

TEST(VirtualKeyTest, QtKeysAreTheGamesVirtualKeys) {
    struct Case {
        int qtKey;
        int code;
    };
    for (const Case c : {Case{Qt::Key_A, 'A'},
                         {Qt::Key_Z, 'Z'},
                         {Qt::Key_0, '0'},
                         {Qt::Key_9, '9'},
                         {Qt::Key_F1, vk::F1},
                         {Qt::Key_F3, vk::F3},
                         {Qt::Key_Enter, vk::Return},
                         {Qt::Key_Backspace, vk::Back},
                         {Qt::Key_Shift, vk::Shift},
                         {Qt::Key_Control, vk::Control},
                         {Qt::Key_Alt, vk::Alt},
                         {Qt::Key_Eacute, vk::Other},
                         {Qt::Key_Home, vk::Other}}) {
        EXPECT_EQ(VirtualKey(c.qtKey), c.code) << c.qtKey;
    }
}

TEST_F(KeyRouterTest, KeysAreDownUntilLetGoAndEachPressReachesTheGameOnce) {
    EXPECT_TRUE(Passes(Key(QEvent::KeyPress, Qt::Key_Left, 113, 10)));
    EXPECT_TRUE(router.Down(vk::Left));
    EXPECT_TRUE(Passes(Key(QEvent::KeyPress, Qt::Key_Left, 113, 40, true)));
    EXPECT_TRUE(Passes(Key(QEvent::KeyRelease, Qt::Key_Left, 113, 40, true)));
    EXPECT_TRUE(router.Down(vk::Left)) << "a repeat's release lets go of nothing";
    EXPECT_TRUE(Passes(Key(QEvent::KeyRelease, Qt::Key_Left, 113, 70)));
    EXPECT_FALSE(router.AnyDown());
    EXPECT_EQ(keyDowns, (std::vector<int>{vk::Left, vk::Left}));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(router.Down(-1));
    EXPECT_FALSE(router.Down(256));

    // A press for a widget that is not the game window's is not the game's.
    KeyTaker box;
    EXPECT_TRUE(Passes(Key(QEvent::KeyPress, Qt::Key_P, 33, 90), &box));
    EXPECT_EQ(keyDowns.size(), 2u);
    EXPECT_TRUE(router.Down(vk::P));
    router.AllUp();
    EXPECT_FALSE(router.AnyDown());
}

TEST_F(KeyRouterTest, WhileTheGameIsHeldKeysAreKeptForAfterwardAndCountForNothingYet) {
    held = true;
    EXPECT_FALSE(Passes(Key(QEvent::KeyPress, Qt::Key_Left, 113, 10)));
    EXPECT_FALSE(router.AnyDown());
    EXPECT_TRUE(keyDowns.empty());
    EXPECT_EQ(pressed, 0);
}

TEST_F(KeyRouterTest,
       ALetterOfAnotherScriptIsTheLatinLetterOfItsPlaceAndTheKeymapIsReadOncePerLayout) {
    EXPECT_TRUE(Passes(Key(QEvent::KeyPress, Qt::Key_P, kPPlace, 10)));
    EXPECT_EQ(reads, 0) << "a Latin letter needs no keymap";
    for (const quint64 moment : {20, 30, 40}) {
        Passes(Key(QEvent::KeyPress, kZe, kPPlace, moment));
        Passes(Key(QEvent::KeyRelease, kZe, kPPlace, moment + 5));
    }
    EXPECT_EQ(keyDowns, (std::vector<int>{vk::P, vk::P, vk::P, vk::P}));
    EXPECT_EQ(reads, 1);

    // A group switched is the same keymap; new key mappings (here X's MappingNotify) are not.
    router.LayoutChanged();
    Passes(Key(QEvent::KeyPress, kZe, kPPlace, 50));
    EXPECT_EQ(reads, 2);
    {
        unsigned char event[32] = {34}; // MappingNotify
        EXPECT_FALSE(router.nativeEventFilter("xcb_generic_event_t", event, nullptr));
        Passes(Key(QEvent::KeyPress, kZe, kPPlace, 60));
        Passes(Key(QEvent::KeyPress, kZe, kPPlace, 70));
        EXPECT_EQ(reads, 3);
        event[0] = 2; // a key press
        EXPECT_FALSE(router.nativeEventFilter("xcb_generic_event_t", event, nullptr));
        Passes(Key(QEvent::KeyPress, kZe, kPPlace, 80));
        EXPECT_EQ(reads, 3);
    }
}

TEST_F(KeyRouterTest, ABoxTakesOnlyKeysPressedWhileItIsOpenAndTheirRepeats) {
    KeyTaker box;
    // The player steers with Left up to the end of the game and holds it as the box opens.
    Passes(Key(QEvent::KeyPress, Qt::Key_Left, 113, 100));
    router.DropPending([] {});
    boxOpen = true;
    struct Step {
        const char* what;
        QEvent::Type type;
        int qtKey;
        quint32 keyCode;
        quint64 moment;
        bool autoRepeat;
        bool passes;
    };
    const Step steps[] = {
        // The toolkit's word for a repeat, or a release and a press at the same moment.
        {"Left's repeat, told", QEvent::KeyPress, Qt::Key_Left, 113, 130, true, false},
        {"Left's repeat, untold: release", QEvent::KeyRelease, Qt::Key_Left, 113, 160, false, true},
        {"Left's repeat, untold: press", QEvent::KeyPress, Qt::Key_Left, 113, 160, false, false},
        // Let go and pressed again: the box's.
        {"Left let go", QEvent::KeyRelease, Qt::Key_Left, 113, 200, false, true},
        {"Left pressed anew", QEvent::KeyPress, Qt::Key_Left, 113, 260, false, true},
        // A key first pressed in the box repeats into it.
        {"A pressed", QEvent::KeyPress, Qt::Key_A, 38, 300, false, true},
        {"A's repeat: release", QEvent::KeyRelease, Qt::Key_A, 38, 330, false, true},
        {"A's repeat: press", QEvent::KeyPress, Qt::Key_A, 38, 330, false, true},
        {"A's repeat, told", QEvent::KeyPress, Qt::Key_A, 38, 360, true, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Passes(Key(s.type, s.qtKey, s.keyCode, s.moment, s.autoRepeat), &box), s.passes)
            << s.what;
    }

    // Keys that come through a screen reader have no moment: only the toolkit's word counts.
    router.DropPending([] {});
    EXPECT_TRUE(Passes(Key(QEvent::KeyRelease, Qt::Key_B, 56, 0), &box));
    EXPECT_TRUE(Passes(Key(QEvent::KeyPress, Qt::Key_B, 56, 0), &box));
    EXPECT_FALSE(Passes(Key(QEvent::KeyPress, Qt::Key_A, 38, 0, true), &box))
        << "A went down before this box";
}

TEST_F(KeyRouterTest, WhatIsPendingAsABoxOpensGoesByUnseenButKeepsTheKeysState) {
    bool dropping = false;
    bool passed = true;
    router.DropPending([&] {
        dropping = router.Dropping();
        passed = Passes(Key(QEvent::KeyPress, Qt::Key_Right, 114, 10));
    });
    EXPECT_TRUE(dropping);
    EXPECT_FALSE(passed);
    EXPECT_FALSE(router.Dropping());
    EXPECT_TRUE(keyDowns.empty());
    EXPECT_TRUE(router.Down(vk::Right)) << "its release must still let go of it";
    EXPECT_TRUE(Passes(Key(QEvent::KeyRelease, Qt::Key_Right, 114, 20)));
    EXPECT_FALSE(router.AnyDown());
}

TEST_F(KeyRouterTest, AltOrCtrlWithALetterOfAnotherScriptIsHandedOnAsTheLatinLetter) {
    KeyTaker panel(&window); // the control with the focus, on the game window
    RouterFilter filter(router);
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        int qtKey;
        bool fromTheKeyboard;
        int relayed; // the key the panel is handed, or 0
    };
    const Case cases[] = {
        {"Alt+З", Qt::AltModifier, kZe, true, Qt::Key_P},
        {"Ctrl+З", Qt::ControlModifier, kZe, true, Qt::Key_P},
        {"З alone", Qt::NoModifier, kZe, true, 0},
        {"Alt+P", Qt::AltModifier, Qt::Key_P, true, 0},
        {"Alt+З sent by the program", Qt::AltModifier, kZe, false, 0},
    };
    for (const Case& c : cases) {
        panel.presses.clear();
        keyDowns.clear();
        const auto key = Key(QEvent::KeyPress, c.qtKey, kPPlace, 10, false, c.modifiers);
        if (c.fromTheKeyboard) {
            QSpontaneKeyEvent::setSpontaneous(key.get());
        }
        EXPECT_EQ(router.Filter(&panel, *key), c.relayed != 0) << c.what;
        // Counted once, as P: the relayed press passes the router too, as itself.
        EXPECT_EQ(keyDowns, std::vector<int>{vk::P}) << c.what;
        if (c.relayed == 0) {
            EXPECT_TRUE(panel.presses.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(panel.presses.size(), 1u) << c.what;
        EXPECT_EQ(panel.presses[0].key, c.relayed) << c.what;
        EXPECT_EQ(panel.presses[0].modifiers, c.modifiers) << c.what;
    }
}

} // namespace
} // namespace zibo
