/*
 * Draws the maze on the playfield one cell at a time from the tile pictures. DrawMaze redraws
 * every cell, and DrawTile is also called on its own to repaint single cells under moving actors.
 * CopyLevelWallTile must run before drawing, or the walls keep the previous level's tile.
 */
#include "graphics/MazeDrawing.h"

#include "graphics/ActorDrawing.h"

namespace zibo {

void CopyLevelWallTile(Game& game) {
    // Picks the tile by its position in the strip: level 1 copies the first tile and level 3 the
    // third.
    BitBlt(game.pics.pWall, 0, 0, kCell, kCell, game.pics.pWallTiles, (game.gs.Level - 1) * kCell,
           0, RasterOp::SRCCOPY);
}

void DrawTile(Game& game, std::int16_t column, std::int16_t row) {
    const Surface* tile = nullptr;
    switch (game.gs.Maze.At(row, column).Kind) {
    case Wall:
        tile = &game.pics.pWall;
        break;
    case Pellet:
        tile = &game.pics.pPellet;
        break;
    case Blank:
        tile = &game.pics.pBlank;
        break;
    case PowerUp:
        tile = &game.pics.pPowerUp;
        break;
    default:
        // A cell of any other kind leaves the playfield untouched.
        return;
    }
    // Cells are 1-based, so cell (1, 1) lands at pixel (0, 0).
    BitBlt(game.platform.window.Playfield(), (column - 1) * kCell, (row - 1) * kCell, kCell, kCell,
           *tile, 0, 0, RasterOp::SRCCOPY);
}

void DrawMaze(Game& game) {
    game.platform.window.ClearPlayfield(kBlack);
    for (std::int16_t row = 1; row <= game.gs.MazeRows; ++row) {
        for (std::int16_t column = 1; column <= game.gs.MazeCols; ++column) {
            DrawTile(game, column, row);
        }
    }
    game.platform.events.DoEvents();
}

void Form_Paint(Game& game) {
    DrawMaze(game);
    if (game.gs.Paused) {
        // The frame loop is held: the actors are drawn as a frame would draw them.
        DrawActors(game);
    }
    game.platform.events.DoEvents();
}

} // namespace zibo
