#pragma once
// Turning the actor pictures of the chosen character set into picture sheets: four facing
// directions, a transparency mask, and for ghosts a scared picture. Done once per game, pixel
// by pixel, so that drawing during play is nothing but block transfers.
//
// A sheet is 128 pixels wide, one 32-pixel column per direction (right, down, left, up), in
// bands of 32 rows: the picture (black where transparent), the mask (black where opaque, white
// where transparent) and, for ghosts, the scared picture (black where transparent).

#include <cstdint>

#include "graphics/Game.h"

namespace zibo {

// pGhost(index) becomes the stored ghost with its body colour replaced by colour.
void MakeGhostCopy(Game& game, Colour colour, std::int16_t index);
// A player picture facing right in its first 32 × 32 block becomes a 128 × 64 player sheet.
void BuildDirectionFrames(Surface& picture);
// A picture 128 wide whose rows 0..31 are the picture band gets its mask band.
void BuildMasks(Surface& picture);
// A 128 × 64 ghost sheet gets its scared band.
void BuildScaredRow(Game& game, Surface& picture);
// The whole preparation for game.gs.Theme.
void PrepareSheets(Game& game);

} // namespace zibo
