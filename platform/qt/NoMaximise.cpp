#include "platform/qt/NoMaximise.h"

#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

#include "platform/qt/XcbWindow.h"

namespace zibo {

namespace {

// The states in which the window manager, not the game, sizes the window.
constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1;
constexpr std::uint32_t kFunctionAll = 1; // the functions listed are the ones withheld
constexpr std::uint32_t kFunctionResize = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kFunctionMinimise = 8;
constexpr std::uint32_t kFunctionMaximise = 16;
constexpr std::uint32_t kFunctionClose = 32;
constexpr std::uint32_t kHintsLength = 5;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

enum Atom { kSupportingWm, kName, kUtf8, kMotifHints, kAtoms };

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type,
                                         std::uint32_t length) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, length), nullptr));
}

std::string_view Text(const xcb_get_property_reply_t* reply) {
    if (reply == nullptr || reply->format != 8) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

// Whether the running window manager names itself openbox (EWMH).
bool UnderOpenbox(xcb_connection_t* c, const std::array<xcb_atom_t, kAtoms>& atoms) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) {
        return false;
    }
    const auto check = Property(c, screen->root, atoms[kSupportingWm], XCB_ATOM_WINDOW, 1);
    if (check == nullptr || check->format != 32 || xcb_get_property_value_length(check.get()) < 4) {
        return false;
    }
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name = Property(c, wm, atoms[kName], atoms[kUtf8], 64);
    return Text(name.get()) == "Openbox";
}

} // namespace

void NoMaximise::Offer(QWidget& window) {
    xcb_connection_t* c = XcbConnection();
    if (c == nullptr) {
        return;
    }
    // Asked for together: one round trip.
    constexpr std::array<const char*, kAtoms> kNames = {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME",
                                                        "UTF8_STRING", "_MOTIF_WM_HINTS"};
    std::array<xcb_intern_atom_cookie_t, kAtoms> cookies{};
    for (std::size_t i = 0; i < kAtoms; ++i) {
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kNames[i])), kNames[i]);
    }
    std::array<xcb_atom_t, kAtoms> atoms{};
    for (std::size_t i = 0; i < kAtoms; ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    if (!UnderOpenbox(c, atoms)) {
        return;
    }

    // The toolkit writes its hints as it creates the native window; they are amended here.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto hints = Property(c, id, atoms[kMotifHints], atoms[kMotifHints], kHintsLength);
    std::array<std::uint32_t, kHintsLength> motif{};
    if (hints != nullptr && hints->format == 32 &&
        xcb_get_property_value_length(hints.get()) >= static_cast<int>(sizeof(motif))) {
        std::memcpy(motif.data(), xcb_get_property_value(hints.get()), sizeof(motif));
    }
    std::uint32_t& functions = motif[1];
    if ((motif[0] & kHintsFunctions) == 0 || (functions & kFunctionAll) != 0) {
        // Every function, or every one but those listed: spelled out instead.
        const std::uint32_t withheld = (motif[0] & kHintsFunctions) != 0 ? functions : 0;
        motif[0] |= kHintsFunctions;
        functions = (kFunctionMove | kFunctionMinimise | kFunctionClose) & ~withheld;
    } else {
        functions &= ~(kFunctionResize | kFunctionMaximise);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms[kMotifHints], atoms[kMotifHints], 32,
                        kHintsLength, motif.data());
    xcb_flush(c);
}

bool NoMaximise::Follow(QWindow& window, Qt::WindowStates states) {
    if ((states & kFilling) != 0) {
        if (!filled_) {
            // Undone once the toolkit has done with the change; the window manager then gives
            // back the size and place the window had.
            filled_ = true;
            QWindow* handle = &window;
            QMetaObject::invokeMethod(
                handle, [handle] { handle->setWindowStates(handle->windowStates() & ~kFilling); },
                Qt::QueuedConnection);
        }
        return false;
    }
    return std::exchange(filled_, false);
}

} // namespace zibo
