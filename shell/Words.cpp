/*
 * Translates marked English texts through the platform, then fills the %1, %2 placeholders with
 * values.
 */
#include "shell/Words.h"

namespace zibo {

std::string Say(Game& game, Text text) {
    return game.platform.numbers.Translate(text.context, text.source);
}

std::string Say(Game& game, Text text, std::initializer_list<std::string_view> values) {
    return FillIn(Say(game, text), values);
}

} // namespace zibo
