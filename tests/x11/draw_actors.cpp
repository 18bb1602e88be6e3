// Draws the five actors over the small maze in the real game window and keeps the window open
// until it is closed, for the X11 checks of actor drawing. With ZIBO_SHEETS_DIR set, the
// prepared picture sheets are written there as PPM files (pGob0, pGob1, pGhost0..3) so that a
// check can work out every pixel the window should show.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/ActorDrawing.h"
#include "graphics/Game.h"
#include "graphics/MazeDrawing.h"
#include "graphics/Sheets.h"
#include "loop/PlayGame.h"
#include "platform/Version.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"

namespace {

void WritePpm(const zibo::Surface& surface, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    const zibo::Image& image = surface.Drawn();
    std::fprintf(f, "P6\n%d %d\n255\n", image.width, image.height);
    for (zibo::Colour c : image.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(zibo::RedOf(c)),
                                      static_cast<unsigned char>(zibo::GreenOf(c)),
                                      static_cast<unsigned char>(zibo::BlueOf(c))};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

zibo::Actor Placed(std::int32_t x, std::int32_t y, std::int32_t direction, bool scared) {
    zibo::Actor a;
    a.X = x;
    a.Y = y;
    a.Direction = direction;
    a.Scared = scared;
    return a;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zibo::kTitle));

    zibo::QtPlatform platform;
    zibo::Game game(platform);
    zibo::FormHandlers handlers(game);
    platform.SetHandlers(&handlers);
    platform.SetCaption(zibo::kTitle);

    zibo::GameState& gs = game.gs;
    gs.Theme = zibo::kFaceSet;
    gs.Level = 1;
    zibo::PrepareSheets(game);
    if (const char* dir = std::getenv("ZIBO_SHEETS_DIR")) {
        const std::string base(dir);
        WritePpm(game.pics.pGob[0], base + "/pGob0.ppm");
        WritePpm(game.pics.pGob[1], base + "/pGob1.ppm");
        for (int i = 0; i < 4; ++i) {
            WritePpm(game.pics.pGhost[static_cast<std::size_t>(i)],
                     base + "/pGhost" + std::to_string(i) + ".ppm");
        }
    }

    platform.ShowWindow();
    platform.DoEvents();
    zibo::BuildLevel(game);
    gs.SizeLock = true;

    // Row 9 of the small maze; the player on its blank start cell (13, 9). Ghost 0 half over the
    // player, ghost 3 half over the scared ghost 2.
    gs.Player = Placed(384, 256, zibo::DirRight, false);
    gs.Ghosts[0] = Placed(400, 256, zibo::DirLeft, false);
    gs.Ghosts[1] = Placed(288, 256, zibo::DirDown, false);
    gs.Ghosts[2] = Placed(160, 256, zibo::DirUp, true);
    gs.Ghosts[3] = Placed(176, 256, zibo::DirRight, false);
    // Paused, so that a repaint from the window system draws the actors again.
    gs.Paused = true;

    zibo::DrawEverything(game);
    while (!gs.QuitRequested && !platform.WindowClosed()) {
        platform.WaitEvents();
    }
    return 0;
}
