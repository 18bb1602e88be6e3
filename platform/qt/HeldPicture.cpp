#include "platform/qt/HeldPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/qt/XcbWindow.h"

namespace zibo {

namespace {

// Whether the server takes our pixels as they are: 32 bits a pixel, blue first, 24 deep.
bool TakesOurPixels(xcb_connection_t* c, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem != 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
        }
    }
    return false;
}

} // namespace

void ShowHeldPicture(QWidget& window, const Image& picture) {
    xcb_connection_t* c = XcbConnection();
    const xcb_window_t w = XcbWindow(window);
    if (c == nullptr || w == 0 || picture.width <= 0 || picture.height <= 0) {
        return;
    }
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    if (!geometry || !TakesOurPixels(c, geometry->depth)) {
        return;
    }
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, geometry->depth, pixmap, w, static_cast<std::uint16_t>(picture.width),
                      static_cast<std::uint16_t>(picture.height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In strips well inside the largest request the server takes.
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    const std::size_t most = std::min<std::size_t>(
        std::size_t{xcb_get_maximum_request_length(c)} * 4 - 64, std::size_t{1} << 18);
    const int rows = std::max(1, static_cast<int>(most / rowBytes));
    for (int y = 0; y < picture.height; y += rows) {
        const int h = std::min(rows, picture.height - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc,
                      static_cast<std::uint16_t>(picture.width), static_cast<std::uint16_t>(h), 0,
                      static_cast<std::int16_t>(y), 0, geometry->depth,
                      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(h)),
                      reinterpret_cast<const std::uint8_t*>(
                          &picture.pixels[static_cast<std::size_t>(y) * picture.width]));
    }
    xcb_free_gc(c, gc);
    const std::uint32_t background = pixmap;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &background);
    xcb_free_pixmap(c, pixmap); // the window keeps it while it is its background
    // Drawn now all over: a resize or map that came before this, but after the last events
    // were handled, may have left parts of the window that nobody drew.
    xcb_clear_area(c, 0, w, 0, 0, 0, 0);
    xcb_flush(c);
}

void EndHeldPicture(QWidget& window) {
    xcb_connection_t* c = XcbConnection();
    const xcb_window_t w = XcbWindow(window);
    if (c == nullptr || w == 0) {
        return;
    }
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &none);
    xcb_flush(c);
}

} // namespace zibo
