#include "shell/Window.h"

#include <algorithm>

namespace zibo {

namespace {
constexpr double kFrameAllowanceWidth = 100;  // twips for the border
constexpr double kFrameAllowanceHeight = 400; // twips for the title bar and border
} // namespace

void SizeWindowToMaze(Game& game) {
    const Platform& p = game.platform;
    const double mazeWidth = game.gs.MazeCols * kCell * p.window.TwipsPerPixelX();
    const double mazeHeight = game.gs.MazeRows * kCell * p.window.TwipsPerPixelY();
    // Where this system's frame is thicker than the allowance, the client area still holds the
    // whole playfield.
    const double width =
        std::max(mazeWidth + kFrameAllowanceWidth, mazeWidth + p.window.FrameWidthTwips());
    const double height =
        std::max(mazeHeight + kFrameAllowanceHeight, mazeHeight + p.window.FrameHeightTwips());
    p.window.SetWindowSize(width, height);
    CenterWindow(game);
}

void CenterWindow(Game& game) {
    const Platform& p = game.platform;
    const TwipRect r = p.window.WindowRect();
    // Not clamped: a window larger than the screen gets a negative position. A refused move is
    // ignored and the window stays where it is.
    (void)p.window.MoveWindow((p.window.ScreenWidthTwips() - r.width) / 2,
                              (p.window.ScreenHeightTwips() - r.height) / 2);
}

void Form_Resize(Game& game) {
    if (!game.gs.SizeLock || game.platform.window.IsMinimized()) {
        return;
    }
    SizeWindowToMaze(game);
}

void Form_Unload(Game& game) {
    game.gs.QuitRequested = true;
    game.gs.Paused = false;
}

} // namespace zibo
