// The letter a key stands for, on real keymaps compiled from the system's layouts (xkb-data):
// the label on Latin layouts, the Latin letter of the same key on layouts of other scripts.

#include <QChar>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <xkbcommon/xkbcommon.h>

#include "platform/qt/KeyLetters.h"

namespace zibo {
namespace {

struct Keymap {
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap{nullptr, xkb_keymap_unref};
    KeyboardMap map;
};

// A keymap as setxkbmap gives it to an X server (the evdev rules), read as the platform reads
// the server's: each key's name and the first level of each group.
const Keymap& Compiled(const std::string& layout, const std::string& variant) {
    static std::map<std::string, Keymap> compiled;
    const std::string id = layout + "(" + variant + ")";
    const auto found = compiled.find(id);
    if (found != compiled.end()) {
        return found->second;
    }
    static xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.c_str(), ""};
    Keymap& keymap = compiled[id];
    keymap.keymap.reset(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (keymap.keymap == nullptr) {
        return keymap;
    }
    xkb_keymap* km = keymap.keymap.get();
    for (xkb_keycode_t code = xkb_keymap_min_keycode(km); code <= xkb_keymap_max_keycode(km);
         ++code) {
        const char* name = xkb_keymap_key_get_name(km, code);
        if (name == nullptr) {
            continue;
        }
        KeyboardMap::Key key{name, {}};
        for (xkb_layout_index_t group = 0; group < xkb_keymap_num_layouts_for_key(km, code);
             ++group) {
            const xkb_keysym_t* syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(km, code, group, 0, &syms);
            key.symbols.push_back(count > 0 ? syms[0] : XKB_KEY_NoSymbol);
        }
        keymap.map.keys.emplace(code, std::move(key));
    }
    return keymap;
}

struct Case {
    const char* layout;
    const char* variant;
    unsigned group;  // the group in use
    const char* key; // the key's place: AD10 holds P and AC02 holds S on a US keyboard
    char letter;     // what the key stands for; 0: no letter
};

TEST(KeyLettersTest, EachKeyStandsForItsLabelOrTheLatinLetterInItsPlace) {
    const Case cases[] = {
        // Latin layouts: the label, wherever the key is.
        {"us", "", 0, "AD10", 'P'},
        {"us", "", 0, "AC02", 'S'},
        {"fr", "", 0, "AD01", 'A'}, // AZERTY
        {"fr", "", 0, "AC10", 'M'},
        {"fr", "", 0, "AB07", 0},   // a comma where US has M
        {"de", "", 0, "AD06", 'Z'}, // QWERTZ
        {"de", "", 0, "AB01", 'Y'},
        {"de", "", 0, "AC10", 0}, // ö: a Latin letter, but none the game reads
        {"us", "dvorak", 0, "AD10", 'L'},
        {"us", "dvorak", 0, "AC10", 'S'},
        {"us", "dvorak", 0, "AD04", 'P'},
        // Other scripts with no Latin group: the US letter of the place.
        {"ru", "", 0, "AD10", 'P'},
        {"ru", "", 0, "AC02", 'S'},
        {"ru", "", 0, "AB07", 'M'},
        {"ru", "", 0, "AD11", 0}, // х, where US has a bracket
        {"ru", "", 0, "AE01", 0}, // a digit
        {"gr", "", 0, "AD10", 'P'},
        {"gr", "", 0, "AC02", 'S'},
        {"gr", "", 0, "AD01", 0}, // a semicolon where US has Q
        {"il", "", 0, "AD10", 'P'},
        {"ara", "", 0, "AC02", 'S'},
        // With a Latin group: that group's letter on the same key.
        {"ru,us", "", 0, "AD10", 'P'},
        {"ru,us", "", 1, "AD10", 'P'},
        {"us,ru", "", 1, "AC02", 'S'},
        {"ru,us", ",dvorak", 0, "AD10", 'L'},
        {"ru,us", ",dvorak", 0, "AC10", 'S'},
        {"ru,fr", "", 0, "AD01", 'A'},
        {"ru,fr", "", 0, "AB07", 0}, // the French group has a comma there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "(" + c.variant + ") group " +
                     std::to_string(c.group) + " " + c.key);
        const Keymap& keymap = Compiled(c.layout, c.variant);
        ASSERT_NE(keymap.keymap, nullptr) << "no such layout in xkb-data";
        xkb_keymap* km = keymap.keymap.get();
        const xkb_keycode_t code = xkb_keymap_key_by_name(km, c.key);
        ASSERT_NE(code, XKB_KEYCODE_INVALID);
        // The key as Qt reports it: a letter as its upper-case code point.
        const xkb_keysym_t* syms = nullptr;
        ASSERT_GT(xkb_keymap_key_get_syms_by_level(km, code, c.group, 0, &syms), 0);
        const int qtKey = static_cast<int>(QChar::toUpper(xkb_keysym_to_utf32(syms[0])));
        EXPECT_EQ(KeyLetter(qtKey, code, [&]() -> const KeyboardMap& { return keymap.map; }),
                  c.letter);
    }
}

// On Wayland the letter keys' places stand in for the compositor's keymap: they are the places
// a real keymap gives those codes, and a Russian key stands for the letter of its place.
TEST(KeyLettersTest, TheKeyPlacesOnWaylandAreTheKeymapsOwn) {
    const KeyboardMap places = EvdevPlaces();
    EXPECT_EQ(places.keys.size(), 26u);
    const Keymap& ru = Compiled("ru", "");
    ASSERT_NE(ru.keymap, nullptr);
    for (const auto& [code, key] : places.keys) {
        EXPECT_STREQ(xkb_keymap_key_get_name(ru.keymap.get(), code), key.name.c_str());
        const xkb_keysym_t* syms = nullptr;
        ASSERT_GT(xkb_keymap_key_get_syms_by_level(ru.keymap.get(), code, 0, 0, &syms), 0);
        const int qtKey = static_cast<int>(QChar::toUpper(xkb_keysym_to_utf32(syms[0])));
        const char us = KeyLetter(qtKey, code, [&]() -> const KeyboardMap& { return places; });
        EXPECT_EQ(us, LatinLetter(Compiled("ru,us", "").map, code)) << key.name;
    }
}

TEST(KeyLettersTest, OnlyLettersOfOtherScriptsAreLookedUp) {
    EXPECT_TRUE(IsOtherScriptLetter(0x0417)); // З
    EXPECT_TRUE(IsOtherScriptLetter(0x03A0)); // Π
    EXPECT_TRUE(IsOtherScriptLetter(0x05E4)); // פ
    EXPECT_FALSE(IsOtherScriptLetter('P'));
    EXPECT_FALSE(IsOtherScriptLetter(0x00C9)); // É
    EXPECT_FALSE(IsOtherScriptLetter('1'));
    EXPECT_FALSE(IsOtherScriptLetter(Qt::Key_Pause));
    int reads = 0;
    const KeyboardMap none;
    const auto keymap = [&]() -> const KeyboardMap& {
        ++reads;
        return none;
    };
    EXPECT_EQ(KeyLetter('P', 33, keymap), 'P');
    EXPECT_EQ(KeyLetter(Qt::Key_Eacute, 11, keymap), 0);
    EXPECT_EQ(KeyLetter(Qt::Key_Escape, 9, keymap), 0);
    EXPECT_EQ(reads, 0) << "a Latin or special key reads no keymap";
}

} // namespace
} // namespace zibo
