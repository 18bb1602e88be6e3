#include "platform/qt/BoxInput.h"

#include <QSize>

#include <cstdint>

#include "platform/qt/XcbWindow.h"

namespace zibo {

BoxInput::BoxInput(QWidget& game, std::function<QWidget*()> box)
    : game_(game), box_(std::move(box)) {}

bool BoxInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    QWidget* box = box_();
    if (box == nullptr) {
        return false;
    }
    const xcb_window_t game = XcbWindow(game_);
    const xcb_window_t boxWindow = XcbWindow(*box);
    if (game == 0 || boxWindow == 0) {
        return false;
    }
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
        // Both are the same record.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (key->event == game) {
            key->event = boxWindow; // the box in front takes it, as if it had the focus
        }
        return false;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // A box keeps its own size (its contents', within the screen). The toolkit hears of
        // every size the server gives it, but not always of each in turn: a request to size
        // it that comes just after the box took its size back may go unanswered there.
        auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        const QSize own = box->minimumSize();
        xcb_connection_t* c = XcbConnection();
        if (configure->window == boxWindow && c != nullptr && own == box->maximumSize() &&
            !own.isEmpty() &&
            (configure->width != own.width() || configure->height != own.height())) {
            const std::uint32_t size[] = {static_cast<std::uint32_t>(own.width()),
                                          static_cast<std::uint32_t>(own.height())};
            xcb_configure_window(c, boxWindow, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                 size);
            xcb_flush(c);
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace zibo
