#pragma once
// Random numbers, the user's way of writing numbers and the translations of the game's words.

#include <random>

#include "platform/Platform.h"

namespace zibo {

class QtNumbers final : public Numbers {
  public:
    QtNumbers();
    // Seeds the generator from the clock.
    void Randomize() override;
    float Rnd() override;
    // Groups of three with the user's thousands separator.
    std::string FormatNumber(std::int64_t value) override;
    // Through the translators the program installed at its start (InstallTranslations).
    std::string Translate(const char* context, const char* source) override;

  private:
    std::mt19937 random_;
};

// Installs the translation of the game's words, and Qt's of its own widgets, for the player's
// language as Qt reads it from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English,
// or a language the game has no translation for, installs nothing: the words stay English.
void InstallTranslations();

} // namespace zibo
