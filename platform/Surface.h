#pragma once
// Raster surfaces: our own 32-bit pixel buffers and the block transfers the game draws with.

#include <cstdint>
#include <vector>

namespace zibo {

// A colour as 0x00RRGGBB; colours compare exactly.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return (static_cast<Colour>(r & 0xFF) << 16) | (static_cast<Colour>(g & 0xFF) << 8) |
           static_cast<Colour>(b & 0xFF);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// A plain picture: width × height colours, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    Image(int w, int h, Colour fill);
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool operator==(const Image&) const = default;
};

// An off-screen picture or the playfield. It keeps the stored picture it was last given apart
// from its drawn image: drawing changes only the drawn image.
class Surface {
  public:
    Surface() = default;
    Surface(int w, int h, Colour fill = kWhite);

    int Width() const { return drawn_.width; }
    int Height() const { return drawn_.height; }

    // Giving a stored picture replaces the whole drawn image and sizes the surface to it.
    void SetPicture(const Image& picture);
    // The stored picture, without anything drawn since.
    const Image& Picture() const { return stored_; }
    // What the surface shows now.
    const Image& Drawn() const { return drawn_; }
    Image& Drawn() { return drawn_; }

    // Reads outside the surface give black; writes outside it are ignored.
    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);

    // Makes the surface wider or taller: drawn pixels stay, new ones are white. Never shrinks.
    void Grow(int w, int h);
    // Resizes to exactly w × h, keeping what fits and filling the rest with `fill`.
    void Resize(int w, int h, Colour fill);
    void Fill(Colour c);

    // Change tracking, for a surface that is shown on the screen: the blocks drawn on it since
    // the changes were last taken. Off unless switched on.
    struct Block {
        int x, y, w, h;
    };
    void TrackChanges(bool on) { tracking_ = on; }
    // True when too much has changed to list: take the whole surface.
    bool AllChanged() const { return allChanged_; }
    const std::vector<Block>& Changes() const { return changes_; }
    void ClearChanges();
    void NoteChange(int x, int y, int w, int h);
    void NoteAllChanged();

  private:
    Image stored_;
    Image drawn_;
    bool tracking_ = false;
    bool allChanged_ = false;
    std::vector<Block> changes_;
};

enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT, NOTSRCCOPY };

// Copies a w × h block of src at (sx, sy) to dst at (x, y) with the operation, channel by
// channel. Parts outside either surface are clipped. Source and destination may be the same
// surface: the whole source block is read before any of it is written.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// The equal-size mirror copies: a source extent of −w (or −h) starts at the block's last column
// (or row) and yields the block mirrored left to right (or top to bottom). The destination
// extent (w, h) is positive. Source and destination may be the same surface.
void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh);

} // namespace zibo
