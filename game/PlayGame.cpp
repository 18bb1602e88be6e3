#include "game/PlayGame.h"

#include "game/Maze.h"
#include "graphics/MazeDrawing.h"
#include "shell/Keyboard.h"
#include "shell/Window.h"

namespace zibo {

void PlayGame(Game& game) {
    GameState& gs = game.gs;
    Platform& p = game.platform;
    gs.Speed = 14;
    gs.Level = 1;
    gs.Score = 0;
    gs.Lives = 3;
    p.ShowWindow();
    p.DoEvents();

    UpdateStatusLine(game);
    gs.PelletsEaten = 0;
    if (gs.LargeMaze) {
        LoadLargeMaze(gs);
    } else {
        LoadSmallMaze(gs);
    }
    CopyLevelWallTile(game);
    SizeWindowToMaze(game);
    p.DoEvents();
    gs.SizeLock = true;
    DrawMaze(game);

    // The actors and the frame loop are not written yet: the maze stays until the window closes.
    while (!gs.QuitRequested) {
        p.DoEvents();
    }
    p.CloseWindow();
}

} // namespace zibo
