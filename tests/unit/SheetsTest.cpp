/*
 * Checks the pictures carried in the program and the sheets built from them. Each test builds a
 * Game on a FakePlatform and reads game.pics. The artwork tests check sizes, key colours and
 * shapes of the stored pictures. The sheet tests call BuildDirectionFrames or PrepareSheets, which
 * rewrite the pictures in place. They compare every pixel against a copy taken beforehand, with
 * key-coloured pixels expected as black.
 */
#include <gtest/gtest.h>

#include <set>

#include "graphics/Sheets.h"
#include "platform/fake/FakePlatform.h"

namespace zibo {
namespace {

// Yellow is the ghost pictures' background key. Red is the ghost colour that recolouring replaces,
// and green, cyan and magenta are the colours it may become.
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kMagenta = Rgb(255, 0, 255);

// The number of distinct colours tells a drawn picture apart from a plain block of one or two
// colours.
std::set<Colour> Colours(const Image& img) {
    return {img.pixels.begin(), img.pixels.end()};
}

// Copies the 32 × 32 cell whose top-left corner is (x0, y0) out of the drawn pixels, so that whole
// cells can be compared with one equality.
Image Block(const Surface& s, int x0, int y0) {
    Image b(32, 32, kBlack);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            b.At(x, y) = s.GetPixel(x0 + x, y0 + y);
        }
    }
    return b;
}

// --- The pictures carried in the program ------------------------------------------------------

TEST(Artwork, ActorPicturesHaveOneExactBackgroundColourAtTheOrigin) {
    FakePlatform platform;
    Game game(platform);
    const Pictures& p = game.pics;
    // Widths are 32 for one frame, 128 for four 32-pixel frames, and 42 for the penguin. Every
    // picture's key is the colour at its origin.
    struct Case {
        const char* name;
        const Surface* picture;
        int width;
        Colour key;
    };
    const Case cases[] = {
        {"pGob0", &p.pGob[0], 32, kWhite},
        {"pGob1", &p.pGob[1], 32, kWhite},
        {"pGhost0", &p.pGhost[0], 128, kYellow},
        {"pGhostScared", &p.pGhostScared, 128, kYellow},
        {"pFang0", &p.pFang[0], 42, kWhite},
        {"pFang1", &p.pFang[1], 42, kWhite},
        {"pGobSub0", &p.pGobSub[0], 32, kBlack},
        {"pGobSub1", &p.pGobSub[1], 32, kBlack},
        {"pGhostSub0", &p.pGhostSub[0], 128, kBlack},
        {"pGhostSub1", &p.pGhostSub[1], 128, kBlack},
        {"pGhostSub2", &p.pGhostSub[2], 128, kBlack},
        {"pGhostSub3", &p.pGhostSub[3], 128, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture->Width(), c.width);
        EXPECT_EQ(c.picture->Height(), 32);
        EXPECT_EQ(c.picture->GetPixel(0, 0), c.key);
        // More than two colours rules out a block holding only the key and one other colour.
        EXPECT_GT(Colours(c.picture->Picture()).size(), 2u) << "a picture, not a plain block";
    }
}

TEST(Artwork, TilesHaveTheirSizes) {
    FakePlatform platform;
    Game game(platform);
    const Pictures& p = game.pics;
    for (const Surface* tile :
         {&p.pWall, &p.pPellet, &p.pBlank, &p.pPowerUp, &p.pPelletSub, &p.pPowerUpSub}) {
        EXPECT_EQ(tile->Width(), 32);
        EXPECT_EQ(tile->Height(), 32);
    }
    // 160 is five 32-pixel tiles side by side. The maze drawing takes the tile at (level - 1) ×
    // 32, so the tile at x = 64 belongs to level 3.
    EXPECT_EQ(p.pWallTiles.Width(), 160);
    EXPECT_EQ(p.pWallTiles.Height(), 32);
    // Level 3's wall tile is the stored brick.
    EXPECT_EQ(Block(p.pWallTiles, 64, 0), p.pWall.Picture());
    // The pellet: a white 6 × 6 dot at 13..18; the power-up: a white 20 × 20 disc in 6..25.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Both bounds are inclusive: 13..18 is 6 pixels. Only the pixels outside are checked,
            // and the centre is checked separately below.
            const bool inDot = x >= 13 && x <= 18 && y >= 13 && y <= 18;
            if (!inDot) {
                EXPECT_EQ(p.pPellet.GetPixel(x, y), kBlack) << x << "," << y;
            }
            // 6..25 inclusive is 20 pixels, the disc's bounding box.
            const bool inBox = x >= 6 && x <= 25 && y >= 6 && y <= 25;
            if (!inBox) {
                EXPECT_EQ(p.pPowerUp.GetPixel(x, y), kBlack) << x << "," << y;
            }
            EXPECT_EQ(p.pBlank.GetPixel(x, y), kBlack);
        }
    }
    EXPECT_EQ(p.pPellet.GetPixel(15, 15), kWhite);
    EXPECT_EQ(p.pPowerUp.GetPixel(15, 15), kWhite);
    // The disc reaches its box on every side (its rim may be softened).
    for (auto [x, y] : {std::pair{15, 6}, {6, 15}, {16, 25}, {25, 16}}) {
        // Green above 128 accepts a softened rim. Pure white has green 255. The four points are
        // the box's top, left, bottom and right edges.
        EXPECT_GT(GreenOf(p.pPowerUp.GetPixel(x, y)), 128) << x << "," << y;
    }
}

TEST(Artwork, BaseGhostSuitsTheRecolouring) {
    FakePlatform platform;
    Game game(platform);
    const Surface& ghost = game.pics.pGhost[0];
    // Red at (6, 6) shows the body uses exactly the colour that recolouring replaces.
    EXPECT_EQ(ghost.GetPixel(6, 6), kRed);
    const std::set<Colour> colours = Colours(ghost.Picture());
    // None of the target colours may already be in the picture, or recoloured pixels could not be
    // told apart from original ones.
    for (Colour c : {kGreen, kCyan, kMagenta}) {
        EXPECT_EQ(colours.count(c), 0u);
    }
    // The scared ghost has exactly the same silhouette.
    const Surface& scared = game.pics.pGhostScared;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Only key-ness is compared, so the two ghosts may differ in colour but not in shape.
            // ASSERT stops at the first mismatch rather than reporting thousands.
            ASSERT_EQ(ghost.GetPixel(x, y) == kYellow, scared.GetPixel(x, y) == kYellow)
                << x << "," << y;
        }
    }
    // The coin's four frames are identical.
    const Surface& coin = game.pics.pGhostSub[1];
    // Frames 1 to 3 sit at x = 32, 64 and 96, and each must equal frame 0.
    for (int f = 1; f < 4; ++f) {
        EXPECT_EQ(Block(coin, f * 32, 0), Block(coin, 0, 0));
    }
}

TEST(Artwork, ThePenguinsWhiteFaceIsSeeThrough) {
    // Key-coloured pixels enclosed by the head: not connected to the picture's edge.
    FakePlatform platform;
    Game game(platform);
    for (const Surface& penguin : game.pics.pFang) {
        // The search covers the 32 × 32 square at the picture's origin.
        const int w = 32;
        const int h = 32;
        std::set<std::pair<int, int>> outside;
        std::vector<std::pair<int, int>> stack;
        for (int i = 0; i < w; ++i) {
            // Seeds every pixel of all four edges. Corners go in twice, which the visited check
            // below absorbs.
            stack.insert(stack.end(), {{i, 0}, {i, h - 1}, {0, i}, {w - 1, i}});
        }
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            // Skips pixels that are off the square, not white, or already visited. insert returns
            // false for a pixel already in the set.
            if (x < 0 || y < 0 || x >= w || y >= h || penguin.GetPixel(x, y) != kWhite ||
                !outside.insert({x, y}).second) {
                continue;
            }
            stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        int enclosed = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The bool adds 0 or 1. This counts white pixels that no path of white pixels
                // joins to the edge.
                enclosed += penguin.GetPixel(x, y) == kWhite && outside.count({x, y}) == 0;
            }
        }
        EXPECT_GT(enclosed, 50);
    }
}

// --- Sheet preparation ----------------------------------------------------------------------

TEST(Sheets, FramesAreTurnedAndMirroredFromFrameZero) {
    // An asymmetric fixture: every pixel of frame 0 differs.
    Image frame(32, 32, kBlack);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Red and green step by 8 with x and y, so every pixel of frame 0 is distinct. For
            // example, (2, 3) is Rgb(17, 25, 7).
            frame.At(x, y) = Rgb(x * 8 + 1, y * 8 + 1, 7);
        }
    }
    frame.At(0, 0) = kWhite; // the key colour
    Surface sheet;
    sheet.SetPicture(frame);
    BuildDirectionFrames(sheet);
    // Four 32-pixel frames across and two 32-pixel bands down. Only band 0 is checked here.
    ASSERT_EQ(sheet.Width(), 128);
    ASSERT_EQ(sheet.Height(), 64);
    auto band0 = [&](int x, int y) { return frame.At(x, y) == kWhite ? kBlack : frame.At(x, y); };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(sheet.GetPixel(x, y), band0(x, y));
            // Frame 1 pixel (x, y) comes from source (y, 31 - x). Its top-left (0, 0) therefore
            // takes the source's bottom-left (0, 31), which is a clockwise quarter turn.
            EXPECT_EQ(sheet.GetPixel(32 + x, y), band0(y, 31 - x)) << "clockwise";
            EXPECT_EQ(sheet.GetPixel(64 + x, y), band0(31 - x, y)) << "mirrored";
            // Source (31 - y, x) puts the source's top-right (31, 0) at the top-left, an
            // anticlockwise quarter turn.
            EXPECT_EQ(sheet.GetPixel(96 + x, y), band0(31 - y, x)) << "anticlockwise";
        }
    }
}

// recoloured says whether ghosts 1 to 3 get their red replaced under this theme.
struct ThemeCase {
    std::int16_t theme;
    bool recoloured;
};

class SheetThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(SheetThemeTest, SheetsHoldTheirBandsAndSources) {
    FakePlatform platform;
    Game game(platform);
    game.gs.Theme = GetParam().theme;
    // A copy taken before PrepareSheets, which overwrites game.pics with the built sheets.
    const Pictures stored = game.pics;
    PrepareSheets(game);
    Pictures& p = game.pics;

    // Which picture each sheet came from: frame 0 of band 0, key pixels turned black.
    auto sourceOfPlayer = [&](int frame) -> const Surface& {
        // The penguin set takes its frames in reverse order: sheet frame 0 comes from pFang[1].
        if (game.gs.Theme == kFaceSet) {
            return stored.pGobSub[static_cast<std::size_t>(frame)];
        }
        if (game.gs.Theme == kPenguinSet) {
            return stored.pFang[static_cast<std::size_t>(1 - frame)];
        }
        return stored.pGob[static_cast<std::size_t>(frame)];
    };
    for (int f = 0; f < 2; ++f) {
        const Surface& src = sourceOfPlayer(f);
        const Colour key = src.GetPixel(0, 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const Colour c = src.GetPixel(x, y);
                // Only frame 0 of band 0 is compared, 32 × 32 pixels, with the source's key colour
                // expected as black.
                ASSERT_EQ(p.pGob[static_cast<std::size_t>(f)].GetPixel(x, y),
                          c == key ? kBlack : c);
            }
        }
    }

    const Colour recolour[4] = {kRed, kGreen, kCyan, kMagenta};
    for (std::size_t g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const Surface& sheet = p.pGhost[g];
        ASSERT_EQ(sheet.Width(), 128);
        // Three 32-row bands: the picture at row 0, the mask at row 32 (white where transparent,
        // black where opaque) and the scared picture at row 64.
        ASSERT_EQ(sheet.Height(), 96);
        // The face set gives each ghost its own picture. Other themes build all four ghosts from
        // pGhost[0].
        const Surface& src = game.gs.Theme == kFaceSet ? stored.pGhostSub[g] : stored.pGhost[0];
        const Colour key = src.GetPixel(0, 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 128; ++x) {
                Colour expected = src.GetPixel(x, y);
                // Ghost 0's target is red itself, so its picture stays as stored.
                if (GetParam().recoloured && expected == kRed) {
                    expected = recolour[g];
                }
                const bool transparent = src.GetPixel(x, y) == key;
                ASSERT_EQ(sheet.GetPixel(x, y), transparent ? kBlack : expected) << x << "," << y;
                ASSERT_EQ(sheet.GetPixel(x, y + 32), transparent ? kWhite : kBlack);
                if (transparent) {
                    ASSERT_EQ(sheet.GetPixel(x, y + 64), kBlack);
                } else if (game.gs.Theme == kFaceSet) {
                    // The colour negative, black where the negative is white.
                    const Colour negative = ~expected & 0xFFFFFFu;
                    ASSERT_EQ(sheet.GetPixel(x, y + 64), negative == kWhite ? kBlack : negative);
                } else {
                    const Colour scared = stored.pGhostScared.GetPixel(x, y);
                    // The scared picture's yellow key is expected black. It shares the ghost's
                    // silhouette, so the mask band fits both pictures.
                    ASSERT_EQ(sheet.GetPixel(x, y + 64), scared == kYellow ? kBlack : scared);
                }
            }
        }
    }
    // The default set brings its own pellet and power-up tiles.
    EXPECT_EQ(p.pPellet.Picture(),
              game.gs.Theme == kFaceSet ? stored.pPelletSub.Picture() : stored.pPellet.Picture());
    EXPECT_EQ(p.pPowerUp.Picture(),
              game.gs.Theme == kFaceSet ? stored.pPowerUpSub.Picture() : stored.pPowerUp.Picture());
}

// The name generator labels the runs Theme0, Theme1 and Theme2.
INSTANTIATE_TEST_SUITE_P(Themes, SheetThemeTest,
                         ::testing::Values(ThemeCase{0, true}, ThemeCase{1, true},
                                           ThemeCase{2, false}),
                         [](const auto& param) {
                             return "Theme" + std::to_string(param.param.theme);
                         });

} // namespace
} // namespace zibo
