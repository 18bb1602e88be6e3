/*
 * Checks Surface and its block transfers: per-channel raster operations, transparent drawing by
 * mask then picture, clipping, overlapping and mirrored copies, and growing. It also checks that
 * drawing changes Drawn() but never the stored Picture().
 */
#include <gtest/gtest.h>

#include "platform/Surface.h"

namespace zibo {
namespace {

// A 4 × 2 picture whose every pixel differs.
Surface Fixture() {
    Image img(4, 2, kBlack);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Every pixel differs. For example, (3, 1) is Rgb(190, 120, 36).
            img.At(x, y) = Rgb(x * 60 + 10, y * 100 + 20, x * 10 + y + 5);
        }
    }
    Surface s;
    s.SetPicture(img);
    return s;
}

TEST(Surface, RasterOperationsWorkChannelByChannel) {
    struct Case {
        RasterOp op;
        Colour dst, src, expected;
    };
    // Worked channels for SRCAND: 0xF0 & 0x3C = 0x30 and 0x0F & 0x3C = 0x0C. For SRCPAINT: 0xF0 |
    // 0x0C = 0xFC and 0x0F | 0x30 = 0x3F. NOTSRCCOPY ignores the destination: 255 - 55 = 200.
    const Case cases[] = {
        {RasterOp::SRCCOPY, Rgb(1, 2, 3), Rgb(200, 100, 50), Rgb(200, 100, 50)},
        {RasterOp::SRCAND, Rgb(0xF0, 0x0F, 0xFF), Rgb(0x3C, 0x3C, 0x00), Rgb(0x30, 0x0C, 0x00)},
        {RasterOp::SRCPAINT, Rgb(0xF0, 0x0F, 0x00), Rgb(0x0C, 0x30, 0x81), Rgb(0xFC, 0x3F, 0x81)},
        {RasterOp::NOTSRCCOPY, Rgb(9, 9, 9), Rgb(0, 55, 255), Rgb(255, 200, 0)},
    };
    for (const Case& c : cases) {
        Surface dst(3, 3, c.dst);
        Surface src(2, 2, c.src);
        // The 2 × 2 block lands on (1, 1) to (2, 2), so (0, 0) is outside it.
        BitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.op);
        EXPECT_EQ(dst.GetPixel(1, 1), c.expected) << static_cast<int>(c.op);
        EXPECT_EQ(dst.GetPixel(2, 2), c.expected);
        EXPECT_EQ(dst.GetPixel(0, 0), c.dst) << "outside the block stays";
    }
}

TEST(Surface, MaskThenPictureDrawsTransparently) {
    // AND with the mask (white = see-through), then OR with the picture (black where clear).
    Surface field(2, 1, Rgb(10, 20, 30));
    Surface sheet(2, 2, kBlack);
    sheet.SetPixel(0, 0, Rgb(200, 0, 0)); // opaque pixel of the picture band
    sheet.SetPixel(0, 1, kBlack);         // mask: opaque
    sheet.SetPixel(1, 1, kWhite);         // mask: transparent
    // The black mask pixel zeroes field pixel 0, and the white one leaves pixel 1 unchanged.
    BitBlt(field, 0, 0, 2, 1, sheet, 0, 1, RasterOp::SRCAND);
    // Red is ORed into the zeroed pixel. The picture band's black at (1, 0) ORs nothing into pixel
    // 1.
    BitBlt(field, 0, 0, 2, 1, sheet, 0, 0, RasterOp::SRCPAINT);
    EXPECT_EQ(field.GetPixel(0, 0), Rgb(200, 0, 0));
    EXPECT_EQ(field.GetPixel(1, 0), Rgb(10, 20, 30));
}

TEST(Surface, BlockTransfersClipAtTheEdges) {
    Surface dst(4, 4, kBlack);
    Surface src(4, 4, kWhite);
    // The block starts one row above the destination, so destination rows 0 to 2 take source rows
    // 1 to 3. Destination row 3 would need source row 4, which is outside the source, so it stays
    // black.
    BitBlt(dst, 2, -1, 4, 4, src, 0, 0, RasterOp::SRCCOPY);
    EXPECT_EQ(dst.GetPixel(2, 0), kWhite);
    EXPECT_EQ(dst.GetPixel(3, 2), kWhite);
    EXPECT_EQ(dst.GetPixel(3, 3), kBlack);
    EXPECT_EQ(dst.GetPixel(1, 0), kBlack);
}

TEST(Surface, OverlappingCopyWithinOneSurfaceReadsTheSourceFirst) {
    Surface s = Fixture();
    const Surface before = s;
    // Shifts right by one within one surface. Writing before reading would smear column 0 across
    // the row.
    BitBlt(s, 1, 0, 3, 2, s, 0, 0, RasterOp::SRCCOPY);
    for (int x = 1; x < 4; ++x) {
        EXPECT_EQ(s.GetPixel(x, 1), before.GetPixel(x - 1, 1));
    }
}

TEST(Surface, MirrorsLeftToRightAndTopToBottom) {
    Surface s = Fixture();
    const Surface before = s;
    Surface mirrored(4, 2, kBlack);
    // A negative width reads the source from x = 3 leftwards, so destination x takes source 3 - x.
    StretchBlt(mirrored, 0, 0, 4, 2, s, 3, 0, -4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(mirrored.GetPixel(x, y), before.GetPixel(3 - x, y));
        }
    }
    // In place, top to bottom: the whole block is read before it is written.
    StretchBlt(s, 0, 0, 4, 2, s, 0, 1, 4, -2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(s.GetPixel(x, y), before.GetPixel(x, 1 - y));
        }
    }
}

TEST(Surface, GrowsWithWhiteAndKeepsDrawnPixels) {
    Surface s = Fixture();
    s.SetPixel(0, 0, Rgb(1, 2, 3));
    // The new area is white. Pixels already drawn, including SetPixel changes, keep their places.
    s.Grow(6, 3);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.Height(), 3);
    EXPECT_EQ(s.GetPixel(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(s.GetPixel(3, 1), Fixture().GetPixel(3, 1));
    EXPECT_EQ(s.GetPixel(5, 0), kWhite);
    EXPECT_EQ(s.GetPixel(0, 2), kWhite);
}

TEST(Surface, StoredPictureIsUnaffectedByDrawing) {
    Surface s = Fixture();
    const Image original = s.Picture();
    s.SetPixel(1, 1, Rgb(7, 7, 7));
    s.Grow(8, 8);
    // SetPixel and Grow changed only the drawn pixels.
    EXPECT_EQ(s.Picture(), original);
    Surface copy;
    copy.SetPicture(s.Picture());
    // SetPicture also resets the drawn pixels and the size to the picture.
    EXPECT_EQ(copy.Drawn(), original);
    EXPECT_EQ(copy.Width(), 4);
}

} // namespace
} // namespace zibo
