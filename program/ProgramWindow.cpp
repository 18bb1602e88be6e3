#include "program/ProgramWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cmath>

#include "platform/Version.h"
#include "shell/Window.h"

#include "assets/icon.xpm"

namespace zibo {

void NameApplication() {
    QApplication::setApplicationName(QString::fromUtf8(zibo::kTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIBO_DESKTOP_ID)); // its desktop entry
}

namespace {

// The window's icon and its client size before the panel goes on it: 7695 × 5040 twips.
QWidget* PreparedWindow(QtPlatform& platform, FormHandlers& handlers) {
    platform.SetHandlers(&handlers);
    QWidget* window = platform.Window();
    window->setWindowIcon(QIcon(XpmPixmap(icon_xpm)));
    window->resize(static_cast<int>(std::lround(7695 / platform.TwipsPerPixelX())),
                   static_cast<int>(std::lround(5040 / platform.TwipsPerPixelY())));
    return window;
}

} // namespace

ProgramWindow::ProgramWindow() : panel(game, PreparedWindow(platform, handlers)) {}

void ProgramWindow::Show() {
    platform.ShowWindow();
    platform.AwaitFramed();
    CenterWindow(game); // the outer frame, now that its size is known
}

} // namespace zibo
