#pragma once
// The off-screen pictures of the game: cell tiles, wall tiles and the actors' picture sheets.

#include <array>

#include "platform/Surface.h"

namespace zibo {

struct Pictures {
    // Cell tiles, one per cell kind; pWall holds the current level's wall tile.
    Surface pWall;
    Surface pWallTiles; // five wall tiles side by side, one per level
    Surface pPellet;
    Surface pBlank;
    Surface pPowerUp;

    // Actor pictures, turned into picture sheets once per game.
    std::array<Surface, 2> pGob;   // player, mouth frames 0 and 1
    std::array<Surface, 4> pGhost; // ghosts 0..3; 1..3 are made from 0
    Surface pGhostScared;
    std::array<Surface, 2> pFang;     // penguin character set
    std::array<Surface, 2> pGobSub;   // the default character set's player
    std::array<Surface, 4> pGhostSub; // the default character set's ghosts
    Surface pPelletSub;
    Surface pPowerUpSub;

    // Whether the pictures carried in the program have been given out.
    bool Loaded() const { return pWallTiles.Width() > 0; }
};

// Every picture given its stored picture from the pictures carried in the program.
Pictures LoadPictures();

} // namespace zibo
