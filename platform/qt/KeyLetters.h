#pragma once
// The letter a key stands for. On a Latin layout (US, AZERTY, QWERTZ, Dvorak) it is the key's
// label. On a layout of another script (Russian, Greek, Hebrew, Arabic, ...) it is the Latin
// letter of the same key: the one the keymap's Latin group gives it, or where the keymap has no
// Latin group, the one in that place on a US keyboard. So P pauses and Alt+S presses the start
// button with the keys in those places, whatever the keyboard writes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zibo {

// What the lookup reads of a keymap: for each key code, the key's name (AD10 is the key in P's
// place on a US keyboard) and the symbol (keysym) at the first level of each group.
struct KeyboardMap {
    struct Key {
        std::string name;
        std::vector<std::uint32_t> symbols; // one per group
    };
    std::map<std::uint32_t, Key> keys;
};

// True for a Qt key code that is a letter of a script other than Latin (Qt gives such a letter
// as its upper-case code point).
bool IsOtherScriptLetter(int qtKey);

// 'A' to 'Z' for a key that writes a letter of another script: the Latin letter of the same key
// (above); 0 where there is none, such as a key the Latin group has a digit or a mark on.
char LatinLetter(const KeyboardMap& map, std::uint32_t keyCode);

// 'A' to 'Z': the letter a key press stands for (its Qt key code, and its key code on the
// keyboard); 0 for any key that stands for no letter. The keymap is asked for only for a letter
// of another script.
char KeyLetter(int qtKey, std::uint32_t keyCode, const std::function<const KeyboardMap&()>& keymap);

// The places of the letter keys by their key codes as the kernel (evdev) numbers keys, plus 8:
// the codes of a Wayland compositor, whatever its layout, and of an X server set up by
// setxkbmap. A Wayland compositor sends its keymap to the program, but Qt keeps it to itself,
// so this stands in for it there (with no Latin group, a place's letter is the US keyboard's).
KeyboardMap EvdevPlaces();

// The keymap of the X display the application is connected to, as it is now (two round trips
// to the X server); on Wayland, the places of the letter keys; empty on any other platform.
KeyboardMap DisplayKeyboard();

// The first event code of X's keyboard extension on the application's display, whose events
// tell of a new keyboard or keymap; -1 off X.
int KeyboardEventBase();

// Whether an event of the X connection (an xcb_generic_event_t) tells of a new keyboard, a new
// keymap or new key mappings; eventBase is KeyboardEventBase(). A change of group alone (a
// switch between the layouts of one keymap) keeps the keymap, which holds every group.
bool KeymapChanged(const void* xcbEvent, int eventBase);

} // namespace zibo
