#pragma once
// The words the player reads, in the player's language. Every text of the game is written in
// English where it is used, marked with ZIBO_TEXT, and translated when it is shown: the
// translations live in translations/*.ts, which lupdate fills with every marked text (it is told
// that ZIBO_TEXT is its QT_TRANSLATE_NOOP; HACKING.md has the command). Names (Zibo, the
// musician, his show, the tracks) are never marked.

#include <initializer_list>
#include <string>
#include <string_view>

#include "graphics/Game.h"

namespace zibo {

// An English text and the part of the game it belongs to (the translators' context).
struct Text {
    const char* context;
    const char* source;
};

// Marks an English text for translation where it is written; it is translated when shown (Say).
#define ZIBO_TEXT(context, source) (::zibo::Text{context, source})

// The text in the player's language.
std::string Say(Game& game, Text text);

// The text in the player's language with %1, %2 ... replaced by the values, in one pass: a value
// that holds a % sign stays as it is.
std::string Say(Game& game, Text text, std::initializer_list<std::string_view> values);

} // namespace zibo
