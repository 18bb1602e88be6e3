/*
 * Holds a box of fixed size at that size. OwnSize takes the size from a minimum equal to the
 * maximum. Resized answers the toolkit's resizes, and on X the native filter answers the server's
 * ConfigureNotify for the box's window by asking the server itself for that size. The filter is
 * installed only when an X connection exists, and it is removed on destruction.
 */
#include "platform/qt/BoxSize.h"

#include <QCoreApplication>
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "platform/qt/XcbWindow.h"

namespace zibo {

namespace {

// The box's own size; empty for a box that may take any size.
QSize OwnSize(const QWidget& box) {
    const QSize own = box.minimumSize();
    // Minimum 300x200 and maximum 300x200 give 300x200; any other maximum gives an empty size, and
    // nothing is held.
    return own == box.maximumSize() ? own : QSize();
}

} // namespace

BoxSize::BoxSize(QWidget& box) : box_(box), onX_(XcbConnection() != nullptr) {
    if (onX_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

BoxSize::~BoxSize() {
    if (onX_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void BoxSize::Resized() {
    const QSize own = OwnSize(box_);
    if (!own.isEmpty() && box_.size() != own) {
        box_.resize(own);
    }
}

bool BoxSize::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_CONFIGURE_NOTIFY) {
        return false;
    }
    const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    const xcb_window_t box = XcbWindow(box_);
    const QSize own = OwnSize(box_);
    xcb_connection_t* c = XcbConnection();
    // Only a differing size is answered, so the ConfigureNotify that our own request brings back
    // ends the loop.
    if (box != 0 && configure->window == box && c != nullptr && !own.isEmpty() &&
        (configure->width != own.width() || configure->height != own.height())) {
        const std::uint32_t size[] = {static_cast<std::uint32_t>(own.width()),
                                      static_cast<std::uint32_t>(own.height())};
        xcb_configure_window(c, box, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(c);
    }
    // False leaves the event to the toolkit as well.
    return false;
}

} // namespace zibo
