#pragma once
// Random numbers, the user's way of writing numbers and the translations of the game's words.

#include <QString>
#include <random>

#include "platform/Platform.h"

namespace zibo {

class QtNumbers final : public Numbers {
  public:
    QtNumbers();
    // Seeds the generator from the clock.
    void Randomize() override;
    float Rnd() override;
    // Groups of three with the thousands separator of the language the game is shown in (the
    // user's own where that is the user's language).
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

// The game's words in the player's language (the translation InstallTranslations installs) before
// there is an application to install a translation in: what the program says when it cannot
// open a display.
QString TranslateEarly(const char* context, const char* source);

} // namespace zibo
