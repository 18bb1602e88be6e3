#include "platform/qt/KeyLetters.h"

#include <QChar>
#include <QGuiApplication>
#include <array>
#include <cstring>
#include <string_view>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with Qt's names.
#include <X11/XKBlib.h>

namespace zibo {

namespace {

bool IsLatinLetterSymbol(std::uint32_t keysym) {
    return (keysym >= 'a' && keysym <= 'z') || (keysym >= 'A' && keysym <= 'Z');
}

// A group that writes the Latin alphabet has most of its 26 letters somewhere.
constexpr int kLatinGroupLetters = 20;

// The group of the keymap that writes Latin letters, the first where there are several; -1
// where there is none.
int LatinGroup(const KeyboardMap& map) {
    std::size_t groups = 0;
    for (const auto& [code, key] : map.keys) {
        groups = std::max(groups, key.symbols.size());
    }
    for (std::size_t group = 0; group < groups; ++group) {
        int letters = 0;
        for (const auto& [code, key] : map.keys) {
            if (group < key.symbols.size() && IsLatinLetterSymbol(key.symbols[group])) {
                ++letters;
            }
        }
        if (letters >= kLatinGroupLetters) {
            return static_cast<int>(group);
        }
    }
    return -1;
}

// The letter keys of a US keyboard, by the names of their places.
char UsLetter(std::string_view name) {
    struct Row {
        std::string_view prefix;
        std::string_view letters;
    };
    static constexpr std::array<Row, 3> kRows{
        {{"AD", "QWERTYUIOP"}, {"AC", "ASDFGHJKL"}, {"AB", "ZXCVBNM"}}};
    if (name.size() != 4) {
        return 0;
    }
    for (const Row& row : kRows) {
        if (name.substr(0, 2) == row.prefix && name[2] >= '0' && name[2] <= '9' && name[3] >= '0' &&
            name[3] <= '9') {
            const std::size_t column =
                static_cast<std::size_t>((name[2] - '0') * 10 + name[3] - '0');
            if (column >= 1 && column <= row.letters.size()) {
                return row.letters[column - 1];
            }
        }
    }
    return 0;
}

} // namespace

bool IsOtherScriptLetter(int qtKey) {
    if (qtKey <= 0 || qtKey > 0x10FFFF) {
        return false; // Qt's own keys (arrows, F1, ...) lie above the code points
    }
    const auto c = static_cast<char32_t>(qtKey);
    return QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin;
}

char LatinLetter(const KeyboardMap& map, std::uint32_t keyCode) {
    const auto key = map.keys.find(keyCode);
    if (key == map.keys.end()) {
        return 0;
    }
    const int group = LatinGroup(map);
    if (group < 0) {
        return UsLetter(key->second.name);
    }
    const std::vector<std::uint32_t>& symbols = key->second.symbols;
    if (symbols.empty()) {
        return 0;
    }
    // A key with fewer groups than the keymap wraps round to its first, as the keyboard does.
    const std::uint32_t symbol = symbols[static_cast<std::size_t>(group) % symbols.size()];
    if (!IsLatinLetterSymbol(symbol)) {
        return 0;
    }
    return static_cast<char>(symbol >= 'a' ? symbol - 'a' + 'A' : symbol);
}

char KeyLetter(int qtKey, std::uint32_t keyCode,
               const std::function<const KeyboardMap&()>& keymap) {
    if (qtKey >= 'A' && qtKey <= 'Z') {
        return static_cast<char>(qtKey);
    }
    if (!IsOtherScriptLetter(qtKey) || keyCode == 0) {
        return 0;
    }
    return LatinLetter(keymap(), keyCode);
}

KeyboardMap EvdevPlaces() {
    struct Row {
        const char* prefix;
        std::uint32_t first; // the key code of the row's first letter key
        int count;
    };
    static constexpr std::array<Row, 3> kRows{{{"AD", 24, 10}, {"AC", 38, 9}, {"AB", 52, 7}}};
    KeyboardMap map;
    for (const Row& row : kRows) {
        for (int i = 0; i < row.count; ++i) {
            const int column = i + 1;
            const std::string name{row.prefix[0], row.prefix[1],
                                   static_cast<char>('0' + column / 10),
                                   static_cast<char>('0' + column % 10)};
            map.keys.emplace(row.first + static_cast<std::uint32_t>(i), KeyboardMap::Key{name, {}});
        }
    }
    return map;
}

namespace {

Display* XDisplay() {
    const auto* x11 =
        qApp == nullptr ? nullptr : qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

} // namespace

KeyboardMap DisplayKeyboard() {
    KeyboardMap map;
    Display* display = XDisplay();
    if (display == nullptr) {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? EvdevPlaces()
                                                                                    : map;
    }
    XkbDescPtr desc = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
    if (desc == nullptr) {
        return map;
    }
    if (XkbGetNames(display, XkbKeyNamesMask, desc) == Success && desc->names != nullptr &&
        desc->names->keys != nullptr && desc->map != nullptr) {
        for (int code = desc->min_key_code; code <= desc->max_key_code; ++code) {
            KeyboardMap::Key key;
            const char* name = desc->names->keys[code].name;
            key.name.assign(name, strnlen(name, XkbKeyNameLength));
            const int groups = XkbKeyNumGroups(desc, code);
            for (int group = 0; group < groups; ++group) {
                key.symbols.push_back(
                    static_cast<std::uint32_t>(XkbKeySymEntry(desc, code, 0, group)));
            }
            map.keys.emplace(static_cast<std::uint32_t>(code), std::move(key));
        }
    }
    XkbFreeKeyboard(desc, XkbAllComponentsMask, True);
    return map;
}

int KeyboardEventBase() {
    Display* display = XDisplay();
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (display == nullptr ||
        !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        return -1;
    }
    return eventBase;
}

bool KeymapChanged(const void* xcbEvent, int eventBase) {
    // Every event starts with its code; the keyboard extension's share one and tell their kind
    // in the next byte.
    const auto* bytes = static_cast<const unsigned char*>(xcbEvent);
    const int code = bytes[0] & 0x7F; // without the bit of an event sent by a client
    return code == MappingNotify ||
           (eventBase >= 0 && code == eventBase &&
            (bytes[1] == XkbNewKeyboardNotify || bytes[1] == XkbMapNotify));
}

} // namespace zibo
