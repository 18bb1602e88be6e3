#include "platform/qt/QtNumbers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>

namespace zibo {

namespace {

// The translation of the game's words for the player's language, loaded once from the program's
// own (translations/*.ts); empty where the words stay English. It needs no application, so the
// program can say why it cannot start in the player's language too.
QTranslator& GameTranslation() {
    static QTranslator* const translation = [] {
        auto* t = new QTranslator;
        (void)t->load(QLocale(), QStringLiteral("zibo"), QStringLiteral("_"),
                      QStringLiteral(":/translations"));
        return t;
    }();
    return *translation;
}

// The locale the user writes numbers in, as the environment names it. (The toolkit's system
// locale takes its language from LANGUAGE, its numbers from LC_NUMERIC.)
QLocale UsersNumbers() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return QLocale(name.section(u'.', 0, 0).section(u'@', 0, 0));
        }
    }
    return QLocale::c();
}

// The locale whose way of writing numbers the game follows: the user's where the game is shown
// in the user's language (Swiss German keeps its own separator), and otherwise that of the
// language the game is shown in: an Arabic desktop sees the English game write 1,234,567, not
// 1٬234٬567.
QLocale NumbersLocale() {
    const QLocale user = UsersNumbers();
    const QTranslator& translation = GameTranslation();
    const QLocale shown = translation.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(translation.language());
    return user.language() == shown.language() ? user : shown;
}

} // namespace

QtNumbers::QtNumbers() : random_(std::random_device{}()) {}

void QtNumbers::Randomize() {
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

float QtNumbers::Rnd() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

std::string QtNumbers::FormatNumber(std::int64_t value) {
    // "###,###,###,##0": groups of three with the thousands separator of the language the game
    // is shown in, whatever the locale's own grouping rules would do with short numbers.
    return GroupThousands(value, NumbersLocale().groupSeparator().toStdString());
}

std::string QtNumbers::Translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

QString TranslateEarly(const char* context, const char* source) {
    const QString translated = GameTranslation().translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void InstallTranslations() {
    // The game's own are built into the program (translations/*.ts); Qt's, for the menus of its
    // text fields, come with Qt. Each is installed only when it has the player's language.
    QTranslator& game = GameTranslation();
    if (!game.isEmpty()) {
        QCoreApplication::installTranslator(&game);
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        }
    }
}

} // namespace zibo
