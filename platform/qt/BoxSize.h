#pragma once
// A box is as large as its contents, which keep within the screen, and a window manager keeps it
// so. Without one anybody may size it, up to 32767 pixels square: the box takes its own size back
// at once, before anything is painted at that size (a picture of it would take gigabytes, and
// seconds to make and to throw away).
//
// The toolkit hears of every size the X server gives the box, but not always of each in turn: a
// request to size it that comes just after the box took its size back may go unanswered there.
// On X the box therefore also answers the server's own word of each size (ConfigureNotify);
// elsewhere only the toolkit's resizes are seen.

#include <QAbstractNativeEventFilter>

class QWidget;

namespace zibo {

class BoxSize final : public QAbstractNativeEventFilter {
  public:
    // box: a box whose minimum and maximum sizes are its own size.
    explicit BoxSize(QWidget& box);
    ~BoxSize() override;
    BoxSize(const BoxSize&) = delete;
    BoxSize& operator=(const BoxSize&) = delete;

    // From the box's resize handler: takes its own size back when it was given another.
    void Resized();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QWidget& box_;
    bool onX_ = false;
};

} // namespace zibo
