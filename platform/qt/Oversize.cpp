/*
 * Caps the game window at the larger, side by side, of the whole desktop and the playfield;
 * TakeBackOversize shrinks only the sides beyond that cap.
 */
#include "platform/qt/Oversize.h"

#include <QScreen>
#include <QWidget>

namespace zibo {

QSize LargestClient(const QWidget& window, QSize playfield) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Taken side by side: a 3840x1080 desktop with a 640x1200 playfield gives 3840x1200.
    return screen->virtualSize().expandedTo(playfield);
}

bool TakeBackOversize(QWidget& window, QSize playfield) {
    const QSize most = LargestClient(window, playfield);
    if (window.width() <= most.width() && window.height() <= most.height()) {
        return false;
    }
    window.resize(window.size().boundedTo(most));
    return true;
}

} // namespace zibo
