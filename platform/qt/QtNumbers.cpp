#include "platform/qt/QtNumbers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>

namespace zibo {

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
    // "###,###,###,##0": groups of three with the user's thousands separator, whatever the
    // locale's own grouping rules would do with short numbers.
    return GroupThousands(value, QLocale::system().groupSeparator().toStdString());
}

std::string QtNumbers::Translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

void InstallTranslations() {
    // The game's own are built into the program (translations/*.ts); Qt's, for the menus of its
    // text fields, come with Qt. Each is installed only when it has the player's language.
    const QLocale locale;
    auto* game = new QTranslator(QCoreApplication::instance());
    if (game->load(locale, QStringLiteral("zibo"), QStringLiteral("_"),
                   QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(game);
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        }
    }
}

} // namespace zibo
