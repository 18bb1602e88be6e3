/*
 * Pixel buffers and block transfers: an Image holds the colours, and a Surface pairs a stored
 * picture with a drawn image and, when tracking is on, lists the rectangles drawn since
 * ClearChanges so a presenter can copy only those. Every drawing path writes drawn_ only and
 * reports its area through NoteChange or NoteAllChanged.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cstdlib>

namespace zibo {

// The pixel count is multiplied in size_t, so a large w × h does not overflow int.
Image::Image(int w, int h, Colour fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
}

Surface::Surface(int w, int h, Colour fill) : stored_(w, h, fill), drawn_(w, h, fill) {}

void Surface::SetPicture(const Image& picture) {
    stored_ = picture;
    drawn_ = picture;
    NoteAllChanged();
}

void Surface::ClearChanges() {
    changes_.clear();
    allChanged_ = false;
}

// Blocks are kept as given, unclipped; once 64 are listed, the next one replaces the list with the
// all-changed mark, which stays until ClearChanges.
void Surface::NoteChange(int x, int y, int w, int h) {
    constexpr std::size_t kMostBlocks = 64; // beyond this, the whole surface is quicker
    if (!tracking_ || allChanged_) {
        return;
    }
    if (changes_.size() >= kMostBlocks) {
        NoteAllChanged();
        return;
    }
    changes_.push_back({x, y, w, h});
}

void Surface::NoteAllChanged() {
    if (tracking_) {
        allChanged_ = true;
        changes_.clear();
    }
}

Colour Surface::GetPixel(int x, int y) const {
    return drawn_.Contains(x, y) ? drawn_.At(x, y) : kBlack;
}

void Surface::SetPixel(int x, int y, Colour c) {
    if (drawn_.Contains(x, y)) {
        drawn_.At(x, y) = c;
        NoteChange(x, y, 1, 1);
    }
}

// The same size returns without noting any change; otherwise the top-left overlap is copied row by
// row, so 10×10 to 12×8 keeps rows 0 to 7 of columns 0 to 9. The stored picture is not touched.
void Surface::Resize(int w, int h, Colour fill) {
    if (w == drawn_.width && h == drawn_.height) {
        return;
    }
    Image bigger(w, h, fill);
    const int cw = std::min(w, drawn_.width);
    const int ch = std::min(h, drawn_.height);
    for (int y = 0; y < ch; ++y) {
        std::copy_n(&drawn_.pixels[static_cast<std::size_t>(y) * drawn_.width], cw,
                    &bigger.pixels[static_cast<std::size_t>(y) * w]);
    }
    drawn_ = std::move(bigger);
    NoteAllChanged();
}

void Surface::Grow(int w, int h) {
    Resize(std::max(w, drawn_.width), std::max(h, drawn_.height), kWhite);
}

void Surface::Fill(Colour c) {
    std::fill(drawn_.pixels.begin(), drawn_.pixels.end(), c);
    NoteAllChanged();
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    // Clip against both surfaces.
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    if (x < 0) {
        w += x;
        sx -= x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        sy -= y;
        y = 0;
    }
    w = std::min({w, src.Width() - sx, dst.Width() - x});
    h = std::min({h, src.Height() - sy, dst.Height() - y});
    if (w <= 0 || h <= 0) {
        return;
    }
    // The temporary block does not track changes, so only the second copy, into dst, is noted.
    if (&src == &dst) {
        // Within one surface the source block is taken whole before anything is written.
        Surface block(w, h, kBlack);
        BitBlt(block, 0, 0, w, h, src, sx, sy, RasterOp::SRCCOPY);
        BitBlt(dst, x, y, w, h, block, 0, 0, op);
        return;
    }
    dst.NoteChange(x, y, w, h);
    const Image& s = src.Drawn();
    Image& d = dst.Drawn();
    for (int row = 0; row < h; ++row) {
        const Colour* from = &s.pixels[static_cast<std::size_t>(sy + row) * s.width + sx];
        Colour* to = &d.pixels[static_cast<std::size_t>(y + row) * d.width + x];
        switch (op) {
        case RasterOp::SRCCOPY:
            std::copy_n(from, w, to);
            break;
        case RasterOp::SRCAND:
            for (int i = 0; i < w; ++i) {
                to[i] &= from[i];
            }
            break;
        case RasterOp::SRCPAINT:
            for (int i = 0; i < w; ++i) {
                to[i] |= from[i];
            }
            break;
        // Inverting also sets the unused top byte; the mask keeps results in 0x00RRGGBB form so
        // they compare equal to other colours.
        case RasterOp::NOTSRCCOPY:
            for (int i = 0; i < w; ++i) {
                to[i] = ~from[i] & 0x00FFFFFFu;
            }
            break;
        }
    }
}

void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh) {
    if (std::abs(sw) != w || std::abs(sh) != h || w <= 0 || h <= 0) {
        return; // only equal-size copies and mirrors are supported
    }
    // Read the whole source block first, so that source and destination may overlap.
    Image block(w, h, kBlack);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // A negative extent walks back from sx: sx 9 with sw -4 reads columns 9, 8, 7, 6.
            // Reads go through GetPixel, so points outside the source give black.
            const int px = sw < 0 ? sx - i : sx + i;
            const int py = sh < 0 ? sy - j : sy + j;
            block.At(i, j) = src.GetPixel(px, py);
        }
    }
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Each pixel is noted as its own 1×1 change, so on a tracked surface a copy of more
            // than 64 pixels ends as all changed.
            dst.SetPixel(x + i, y + j, block.At(i, j));
        }
    }
}

} // namespace zibo
