// Zibo the Brolk Man: one game per run of the program.

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/StandardError.h"
#include "program/ProgramWindow.h"

namespace {

// The fewest bits of colour a display needs for the toolkit to paint on it (with fewer it
// paints nothing, and the window's first focus brings the program down).
constexpr int kLeastDepth = 15;

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A platform asked for by name (QT_QPA_PLATFORM or -platform) is the toolkit's to find.
bool PlatformChosen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return Set("QT_QPA_PLATFORM");
}

// What the program says where it cannot open a display, in the player's language: the
// translation is read before any display is opened.
constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "Display", "no display was found; start the game from a desktop session, or set "
               "DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.");
constexpr const char* kDisplayNotRunning = QT_TRANSLATE_NOOP(
    "Display", "no display could be opened at DISPLAY=%1; start the game from a desktop session, "
               "or set DISPLAY to a display that is running.");
constexpr const char* kNoDisplayOpened = QT_TRANSLATE_NOOP(
    "Display", "no display could be opened; start the game from a desktop session, or set DISPLAY "
               "to a display that is running.");

void Say(const QString& sentence) {
    zibo::SayOnStandardError(sentence.toStdString());
}

// The toolkit ends the program when no platform could be started (a display that is not
// running, a typing error in DISPLAY): it says so in one sentence, and ends with status 1.
QtMessageHandler toolkitMessages = nullptr;
void OnStartingMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        if (Set("DISPLAY")) {
            Say(zibo::TranslateEarly("Display", kDisplayNotRunning)
                    .arg(QString::fromLocal8Bit(std::getenv("DISPLAY"))));
        } else {
            Say(zibo::TranslateEarly("Display", kNoDisplayOpened));
        }
        std::_Exit(1);
    }
    if (toolkitMessages != nullptr) {
        toolkitMessages(type, context, text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !PlatformChosen(argc, argv)) {
        Say(zibo::TranslateEarly("Display", kNoDisplay));
        return 1;
    }
    toolkitMessages = qInstallMessageHandler(OnStartingMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    zibo::NameApplication();
    zibo::InstallTranslations(); // before any text is shown
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < kLeastDepth) {
        const QString text = QCoreApplication::translate(
            "Display", "the display's colour depth of %1 bits is not supported; the game needs a "
                       "display of %2 bits or more.");
        Say(text.arg(screen->depth()).arg(kLeastDepth));
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(true);

    zibo::ProgramWindow program;
    program.Show();
    return QApplication::exec();
}
