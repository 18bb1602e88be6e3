// Zibo the Brolk Man: one game per run of the program.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cmath>

#include "game/Game.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"
#include "shell/qt/OptionsPanel.h"

#include "assets/icon.xpm"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zibo the Brolk Man"));
    QApplication::setQuitOnLastWindowClosed(true);

    zibo::QtPlatform platform;
    zibo::Game game(platform);
    zibo::FormHandlers handlers(game);
    platform.SetHandlers(&handlers);

    QWidget* window = platform.Window();
    window->setWindowIcon(QIcon(QPixmap(icon_xpm)));
    // The design's client area: 7695 × 5040 twips.
    window->resize(static_cast<int>(std::lround(7695 / platform.TwipsPerPixelX())),
                   static_cast<int>(std::lround(5040 / platform.TwipsPerPixelY())));
    zibo::OptionsPanel panel(game, window);

    platform.ShowWindow();
    QCoreApplication::processEvents();
    zibo::CenterWindow(game); // the frame is known once the window is shown
    return QApplication::exec();
}
