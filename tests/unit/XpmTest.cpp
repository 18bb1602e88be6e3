// The game's own XPM reader, which reads every picture carried inside the program, the
// toolkit's icons among them.

#include <gtest/gtest.h>

#include "graphics/Xpm.h"

namespace zibo {
namespace {

// The header gives 3 wide, 2 high, 3 colours and 1 character per pixel. "None" becomes the white
// key colour in a picture and fully transparent 0 in an icon. The icon parser adds alpha 0xFF to
// every other colour. A symbolic name before the c entry does not change the colour used.
TEST(XpmTest, NoneIsWhiteInAPictureAndClearInAnIcon) {
    // clang-format off
    static const char* const xpm[] = {
        "3 2 3 1",
        "! c None",
        "a c #FF8000",
        "b s shadow c #000000",
        "!ab",
        "ba!",
    };
    // clang-format on
    struct Case {
        const char* what;
        Image (*parse)(const char* const*);
        Colour none;
        Colour orange;
        Colour black;
    };
    for (const Case c : {Case{"picture", ParseXpm, kWhite, 0xFF8000u, kBlack},
                         {"icon", ParseXpmArgb, 0x00000000u, 0xFFFF8000u, 0xFF000000u}}) {
        SCOPED_TRACE(c.what);
        const Image image = c.parse(xpm);
        ASSERT_EQ(image.width, 3);
        ASSERT_EQ(image.height, 2);
        EXPECT_EQ(image.pixels,
                  (std::vector<Colour>{c.none, c.orange, c.black, c.black, c.orange, c.none}));
    }
}

// The four cases are a non-numeric height, a colour that is not hex, a row shorter than the width,
// and a pixel key missing from the colour table. Each makes both parsers return an empty Image.
TEST(XpmTest, AMalformedPictureIsEmpty) {
    static const char* const noHeader[] = {"3 x 1 1", "a c #000000", "aaa"};
    static const char* const badColour[] = {"1 1 1 1", "a c red", "a"};
    static const char* const shortRow[] = {"3 1 1 1", "a c #000000", "aa"};
    static const char* const unknownKey[] = {"2 1 1 1", "a c #000000", "ab"};
    for (const char* const* xpm : {noHeader, badColour, shortRow, unknownKey}) {
        SCOPED_TRACE(xpm[0]);
        EXPECT_EQ(ParseXpm(xpm), Image());
        EXPECT_EQ(ParseXpmArgb(xpm), Image());
    }
}

} // namespace
} // namespace zibo
