#include "platform/qt/BoxInput.h"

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
    const auto type = event->response_type & ~0x80;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        // Both are the same record.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (key->event == game) {
            key->event = boxWindow; // the box in front takes it, as if it had the focus
        }
    }
    return false;
}

} // namespace zibo
