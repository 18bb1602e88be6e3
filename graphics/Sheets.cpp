#include "graphics/Sheets.h"

namespace zibo {

namespace {
constexpr int kSheetWidth = 128;
} // namespace

void MakeGhostCopy(Game& game, Colour colour, std::int16_t index) {
    Surface& copy = game.pics.pGhost[static_cast<std::size_t>(index)];
    // Every ghost so far holds the stored red ghost, so each copy starts from it.
    copy = Surface();
    copy.SetPicture(game.pics.pGhost[static_cast<std::size_t>(index - 1)].Picture());
    const Colour body = copy.GetPixel(6, 6);
    for (int x = 0; x < copy.Width(); ++x) {
        for (int y = 0; y < kCell; ++y) {
            if (copy.GetPixel(x, y) == body) {
                copy.SetPixel(x, y, colour);
            }
        }
    }
}

void BuildDirectionFrames(Surface& p) {
    p.Grow(kSheetWidth, p.Height()); // everything right of the first frame is overwritten
    // Frame 1, facing down: frame 0 turned a quarter clockwise.
    for (int x = 0; x < kCell; ++x) {
        for (int y = 0; y < kCell; ++y) {
            p.SetPixel(63 - y, x, p.GetPixel(x, y));
        }
    }
    // Frame 2, facing left: frame 0 mirrored left to right.
    StretchBlt(p, 64, 0, kCell, kCell, p, 31, 0, -kCell, kCell);
    // Frame 3, facing up: frame 1 mirrored left to right, then top to bottom in place.
    StretchBlt(p, 96, 0, kCell, kCell, p, 63, 0, -kCell, kCell);
    StretchBlt(p, 96, 0, kCell, kCell, p, 96, 31, kCell, -kCell);
    BuildMasks(p);
}

void BuildMasks(Surface& p) {
    p.Grow(p.Width(), 2 * kCell);
    const Colour key = p.GetPixel(0, 0);
    for (int x = 0; x < kSheetWidth; ++x) {
        for (int y = 0; y < kCell; ++y) {
            if (p.GetPixel(x, y) == key) {
                p.SetPixel(x, y, kBlack);
            } else {
                p.SetPixel(x, y + kCell, kBlack);
            }
        }
    }
}

void BuildScaredRow(Game& game, Surface& p) {
    p.Grow(p.Width(), 3 * kCell);
    if (game.gs.Theme == kFaceSet) {
        // The colour negative of the picture band.
        BitBlt(p, 0, 2 * kCell, kSheetWidth, kCell, p, 0, 0, RasterOp::NOTSRCCOPY);
    } else {
        BitBlt(p, 0, 2 * kCell, kSheetWidth, kCell, game.pics.pGhostScared, 0, 0,
               RasterOp::SRCCOPY);
    }
    const Colour key = p.GetPixel(0, 2 * kCell);
    for (int x = 0; x < kSheetWidth; ++x) {
        for (int y = 2 * kCell; y < 3 * kCell; ++y) {
            if (p.GetPixel(x, y) == key) {
                p.SetPixel(x, y, kBlack);
            }
        }
    }
}

void PrepareSheets(Game& game) {
    Pictures& pics = game.pics;
    MakeGhostCopy(game, Rgb(0, 255, 0), 1);
    MakeGhostCopy(game, Rgb(0, 255, 255), 2);
    MakeGhostCopy(game, Rgb(255, 0, 255), 3);
    if (game.gs.Theme == kFaceSet) {
        for (std::size_t i = 0; i < 2; ++i) {
            pics.pGob[i].SetPicture(pics.pGobSub[i].Picture());
        }
        for (std::size_t i = 0; i < 4; ++i) {
            pics.pGhost[i].SetPicture(pics.pGhostSub[i].Picture());
        }
        pics.pPellet.SetPicture(pics.pPelletSub.Picture());
        pics.pPowerUp.SetPicture(pics.pPowerUpSub.Picture());
    }
    if (game.gs.Theme == kPenguinSet) {
        pics.pGob[0].SetPicture(pics.pFang[1].Picture());
        pics.pGob[1].SetPicture(pics.pFang[0].Picture());
    }
    BuildDirectionFrames(pics.pGob[0]);
    BuildDirectionFrames(pics.pGob[1]);
    for (Surface& ghost : pics.pGhost) {
        BuildMasks(ghost);
    }
    for (Surface& ghost : pics.pGhost) {
        BuildScaredRow(game, ghost);
    }
}

} // namespace zibo
