#pragma once
// Waiting on Qt's event loop, shared by the benchmark and its floor (so it needs Qt alone).

#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace bench {

// Handles events for the given time.
void RunFor(int ms);

// Notes the first paint event of a widget it filters and ends its loop once that has been
// handled.
struct PaintSpy : QObject {
    QEventLoop loop;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace bench
