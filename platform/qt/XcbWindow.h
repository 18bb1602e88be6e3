#pragma once
// The X server behind Qt's xcb platform: its connection and a widget's window on it. Both are
// empty on other platforms (Wayland, offscreen), where the callers do nothing.

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace zibo {

inline xcb_connection_t* XcbConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The widget's window on the X server, when it has one: 0 before its native window is made, and
// on any other platform, whose native window ids are no X windows.
inline xcb_window_t XcbWindow(const QWidget& window) {
    return XcbConnection() != nullptr && window.windowHandle() != nullptr &&
                   window.testAttribute(Qt::WA_WState_Created)
               ? static_cast<xcb_window_t>(window.winId())
               : 0;
}

} // namespace zibo
