/*
 * Builds the game's pictures from the XPM arrays compiled into the program. Each array is parsed
 * into an image, which is handed to a fresh Surface. Transparent pixels come out white, which the
 * sheet building later keys on. Only the first ghost is stored here; the other three ghost slots
 * stay empty until PrepareSheets recolours copies of it.
 */
#include "graphics/Pictures.h"

#include "graphics/Xpm.h"

// The pictures are XPM C source, compiled into the program.
#include "assets/pBlank.xpm"
#include "assets/pFang0.xpm"
#include "assets/pFang1.xpm"
#include "assets/pGhost0.xpm"
#include "assets/pGhostScared.xpm"
#include "assets/pGhostSub0.xpm"
#include "assets/pGhostSub1.xpm"
#include "assets/pGhostSub2.xpm"
#include "assets/pGhostSub3.xpm"
#include "assets/pGob0.xpm"
#include "assets/pGob1.xpm"
#include "assets/pGobSub0.xpm"
#include "assets/pGobSub1.xpm"
#include "assets/pPellet.xpm"
#include "assets/pPelletSub.xpm"
#include "assets/pPowerUp.xpm"
#include "assets/pPowerUpSub.xpm"
#include "assets/pWall.xpm"
#include "assets/pWallTiles.xpm"

namespace zibo {

namespace {

Surface FromXpm(const char* const* xpm) {
    Surface s;
    // ParseXpm returns an empty image for a malformed array, so a bad picture gives an empty
    // surface rather than an error. An empty pWallTiles would make Loaded() report false.
    s.SetPicture(ParseXpm(xpm));
    return s;
}

} // namespace

Pictures LoadPictures() {
    Pictures p;
    p.pWall = FromXpm(pWall_xpm);
    p.pWallTiles = FromXpm(pWallTiles_xpm);
    p.pPellet = FromXpm(pPellet_xpm);
    p.pBlank = FromXpm(pBlank_xpm);
    p.pPowerUp = FromXpm(pPowerUp_xpm);
    p.pGob = {FromXpm(pGob0_xpm), FromXpm(pGob1_xpm)};
    // Slots 1 to 3 stay empty here because MakeGhostCopy fills them from this one.
    p.pGhost[0] = FromXpm(pGhost0_xpm);
    p.pGhostScared = FromXpm(pGhostScared_xpm);
    p.pFang = {FromXpm(pFang0_xpm), FromXpm(pFang1_xpm)};
    p.pGobSub = {FromXpm(pGobSub0_xpm), FromXpm(pGobSub1_xpm)};
    p.pGhostSub = {FromXpm(pGhostSub0_xpm), FromXpm(pGhostSub1_xpm), FromXpm(pGhostSub2_xpm),
                   FromXpm(pGhostSub3_xpm)};
    p.pPelletSub = FromXpm(pPelletSub_xpm);
    p.pPowerUpSub = FromXpm(pPowerUpSub_xpm);
    return p;
}

} // namespace zibo
