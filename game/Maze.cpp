/*
 * Holds the two built-in layouts and turns one into the grid in GameState. ParseMaze sizes the
 * grid from the layout, maps each character to a cell kind while counting pellets and power-ups,
 * marks the junctions where ghosts decide, then finds the player's start cell. MazeRows and
 * MazeCols are written together with maze.rows and maze.cols; the ghost corners read the former
 * and Contains the latter.
 */
#include "game/Maze.h"

namespace zibo {

const MazeLayout& SmallMazeLayout() {
    // Built once on the first call and returned by reference.
    static const MazeLayout layout = {
        "XXXXXXXXXXXXXXXXXXXXXXXX", "X.....X...X............X", "X.XXX.X.X.X.XXX.X.X.XX.X",
        "X..P..X.X.....X.X.XP...X", "X.X.X.....XXX.X...X.XX.X", "X.X.X.XXX...X.X.X....X.X",
        "X.X...X...X.....X.XX.X.X", "X.X.X.X.XXXXX.XXX......X", "X...X....... .X...XX.X.X",
        "XXX.X.XXX.X.X.X.XXXX.X.X", "X.......X.X.X........X.X", "X.XXXXX.X...X.XXX.X.XX.X",
        "X....X....X.......X....X", "X.XX.X.XX.XXX.XXX.X.XXXX", "X...P..X....X.....P....X",
        "X.XXXXXX.XX.XX.X.XXX.X.X", "X..............X.......X", "XXXXXXXXXXXXXXXXXXXXXXXX",
    };
    return layout;
}

const MazeLayout& LargeMazeLayout() {
    static const MazeLayout layout = {
        "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "X.....X...X........X..........X",
        "X.XXX.X.X.X.XXXX.X...XXX.X.XX.X", "X.....X.X......X.X.X.X...X....X",
        "X.X.X..PX.XX.X.X.X.X.X.X.X.XX.X", "X.X.X.X......X.X...X...XP...X.X",
        "X.X.X.XXX.X.X....X.XXX.X.XX.X.X", "X.X...X...X.X.XXXX...X.X......X",
        "X.X.X.X.XXX.X......X.....XX.X.X", "X...X.....X.X.X.XX.XX.XXXXX.X.X",
        "X.XXX.XXX.X...X ...X..........X", "X.......X.XXX.X.XXXX.XXX.X.XXXX",
        "XXX.XXX.X.....X......X...X....X", "X.......X.XXX.XXXX.XXX.XXX.XX.X",
        "X.XXXXX...X..........X......X.X", "X.....X.XXX.XX.X.XXX...XXXX...X",
        "X.X.X..P.......X.X...X...P..X.X", "X.X.XXX.X.XXXX.X.X.X.XXXX.XXX.X",
        "X.X...X.X.X......X.X........X.X", "X.XXX.X.X.X.XXXX.X.XXX.XXXX.X.X",
        "X.........X...................X", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    };
    return layout;
}

void ParseMaze(GameState& gs, const MazeLayout& layout) {
    gs.MazeRows = static_cast<std::int16_t>(layout.size());
    // Width comes from the first row only; longer rows lose their extra characters.
    gs.MazeCols = layout.empty() ? 0 : static_cast<std::int16_t>(layout.front().size());

    Maze& maze = gs.Maze;
    maze.rows = gs.MazeRows;
    maze.cols = gs.MazeCols;
    // Every cell restarts as a non-junction wall, so nothing survives from a previous level's
    // grid.
    maze.cells.assign(static_cast<std::size_t>(gs.MazeRows) * static_cast<std::size_t>(gs.MazeCols),
                      MazeCell{});
    // Power-ups count with pellets, so a level is done only when PelletsEaten reaches both
    // together.
    gs.PelletTotal = 0;

    for (int r = 1; r <= gs.MazeRows; ++r) {
        const std::string& line = layout[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= gs.MazeCols; ++c) {
            if (static_cast<std::size_t>(c) > line.size()) {
                break; // a short row leaves its missing cells as wall
            }
            MazeCell& cell = maze.At(r, c);
            switch (line[static_cast<std::size_t>(c - 1)]) {
            case '.':
                cell.Kind = Pellet;
                ++gs.PelletTotal;
                break;
            case ' ':
                cell.Kind = Blank;
                break;
            case 'P':
                cell.Kind = PowerUp;
                ++gs.PelletTotal;
                break;
            default: // "X" and anything unknown
                cell.Kind = Wall;
                break;
            }
        }
    }

    // A ghost decides where it can change axis: open across and open along.
    for (int r = 2; r <= gs.MazeRows - 1; ++r) {
        for (int c = 2; c <= gs.MazeCols - 1; ++c) {
            if (IsOpen(maze, r, c) && (IsOpen(maze, r, c + 1) || IsOpen(maze, r, c - 1)) &&
                (IsOpen(maze, r + 1, c) || IsOpen(maze, r - 1, c))) {
                maze.At(r, c).IsJunction = true;
            }
        }
    }

    // Needs the kinds set above.
    FindStartCell(gs);
}

void FindStartCell(GameState& gs) {
    for (int r = 1; r <= gs.MazeRows; ++r) {
        for (int c = 1; c <= gs.MazeCols; ++c) {
            if (gs.Maze.At(r, c).Kind == Blank) {
                // Keeps overwriting, so the last blank wins; with no blank cell StartCol and
                // StartRow keep what they held.
                gs.StartCol = static_cast<std::int16_t>(c);
                gs.StartRow = static_cast<std::int16_t>(r);
            }
        }
    }
}

void LoadSmallMaze(GameState& gs) {
    ParseMaze(gs, SmallMazeLayout());
}

void LoadLargeMaze(GameState& gs) {
    ParseMaze(gs, LargeMazeLayout());
}

} // namespace zibo
