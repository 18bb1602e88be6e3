/*
 * Two waits on Qt's event loop: RunFor runs a local loop for a fixed time, and PaintSpy ends its
 * loop at a paint.
 */
#include "QtWaits.h"

#include <QTimer>

namespace bench {

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PaintSpy::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        painted = true;
        loop.quit();
    }
    // Returning false lets the paint still reach the widget.
    return false;
}

} // namespace bench
