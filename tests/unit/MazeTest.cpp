/*
 * Checks the two built-in maze layouts and the layout parser on plain game states, with no
 * platform involved. Each layout is loaded into a fresh GameState and then checked against its
 * figures: cell counts by kind, start cell and junction count. It is also checked for the ring of
 * walls, the absence of dead ends and the corner junctions the ghosts depend on. A few tests name
 * single cells, check that reloading restores eaten cells, and feed the parser malformed rows.
 */
#include <gtest/gtest.h>

#include "game/Maze.h"

namespace zibo {
namespace {

// Expected figures for one layout; load fills a GameState with it.
struct LayoutFigures {
    const char* name;
    void (*load)(GameState&);
    int rows, cols, walls, pellets, powerUps, blanks, total, startCol, startRow, junctions;
};

// Counts the cells of one kind across the whole grid.
int Count(const GameState& gs, CellKind kind) {
    int n = 0;
    for (const MazeCell& cell : gs.Maze.cells) {
        n += cell.Kind == kind ? 1 : 0;
    }
    return n;
}

int Junctions(const GameState& gs) {
    int n = 0;
    for (const MazeCell& cell : gs.Maze.cells) {
        n += cell.IsJunction ? 1 : 0;
    }
    return n;
}

class LayoutTest : public ::testing::TestWithParam<LayoutFigures> {};

// Figures from the same layout must add up. The small layout has 18 × 24 = 432 cells, and 208 +
// 219 + 4 + 1 = 432. Total counts pellets plus power-ups: 219 + 4 = 223.
TEST_P(LayoutTest, HasItsFigures) {
    const LayoutFigures& f = GetParam();
    GameState gs;
    f.load(gs);
    EXPECT_EQ(gs.MazeRows, f.rows);
    EXPECT_EQ(gs.MazeCols, f.cols);
    EXPECT_EQ(Count(gs, Wall), f.walls);
    EXPECT_EQ(Count(gs, Pellet), f.pellets);
    EXPECT_EQ(Count(gs, PowerUp), f.powerUps);
    EXPECT_EQ(Count(gs, Blank), f.blanks);
    EXPECT_EQ(gs.PelletTotal, f.total);
    EXPECT_EQ(gs.StartCol, f.startCol);
    EXPECT_EQ(gs.StartRow, f.startRow);
    EXPECT_EQ(Junctions(gs), f.junctions);
}

TEST_P(LayoutTest, KeepsThePropertiesTheGhostsRelyOn) {
    const LayoutFigures& f = GetParam();
    GameState gs;
    f.load(gs);
    const Maze& m = gs.Maze;
    // Rows and columns are 1-based here, from 1 to MazeRows and 1 to MazeCols.
    for (int r = 1; r <= gs.MazeRows; ++r) {
        for (int c = 1; c <= gs.MazeCols; ++c) {
            const bool ring = r == 1 || c == 1 || r == gs.MazeRows || c == gs.MazeCols;
            if (ring) {
                // The outer ring is all wall. This is what lets the neighbour checks below step
                // one cell in every direction without leaving the grid.
                EXPECT_EQ(m.At(r, c).Kind, Wall) << r << "," << c;
                EXPECT_FALSE(m.At(r, c).IsJunction);
                continue;
            }
            if (!IsOpen(m, r, c)) {
                EXPECT_FALSE(m.At(r, c).IsJunction);
                continue;
            }
            // Each IsOpen result adds 0 or 1, so open counts the open neighbours from 0 to 4.
            const int open = IsOpen(m, r, c + 1) + IsOpen(m, r, c - 1) + IsOpen(m, r + 1, c) +
                             IsOpen(m, r - 1, c);
            EXPECT_GE(open, 2) << "dead end at " << r << "," << c;
        }
    }
    // The ghosts' corners are junctions.
    for (auto [r, c] : {std::pair{2, 2},
                        {2, gs.MazeCols - 1},
                        {gs.MazeRows - 1, 2},
                        {gs.MazeRows - 1, gs.MazeCols - 1}}) {
        EXPECT_TRUE(m.At(r, c).IsJunction) << r << "," << c;
    }
    // A corridor cell open only left and right is not a junction.
    EXPECT_FALSE(m.At(2, 3).IsJunction);
}

// The large layout checks the same way: 22 × 31 = 682 = 325 + 352 + 4 + 1, and 352 + 4 = 356.
INSTANTIATE_TEST_SUITE_P(BuiltIn, LayoutTest,
                         ::testing::Values(LayoutFigures{"small", LoadSmallMaze, 18, 24, 208, 219,
                                                         4, 1, 223, 13, 9, 87},
                                           LayoutFigures{"large", LoadLargeMaze, 22, 31, 325, 352,
                                                         4, 1, 356, 16, 11, 134}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Maze, SmallLayoutCellsNamedInTheRules) {
    GameState gs;
    LoadSmallMaze(gs);
    EXPECT_TRUE(gs.Maze.At(9, 14).IsJunction);  // right of the start: left, up and down open
    // This matches the small layout's start cell, column 13 and row 9.
    EXPECT_FALSE(gs.Maze.At(9, 13).IsJunction); // the start cell: open left and right only
    for (auto [r, c] : {std::pair{4, 4}, {4, 20}, {15, 5}, {15, 19}}) {
        EXPECT_EQ(gs.Maze.At(r, c).Kind, PowerUp);
    }
}

TEST(Maze, LargeLayoutStartCellIsAJunction) {
    GameState gs;
    LoadLargeMaze(gs);
    EXPECT_TRUE(gs.Maze.At(11, 16).IsJunction);
    for (auto [r, c] : {std::pair{5, 8}, {6, 25}, {17, 8}, {17, 26}}) {
        EXPECT_EQ(gs.Maze.At(r, c).Kind, PowerUp);
    }
}

TEST(Maze, RebuildingRestoresEatenCells) {
    GameState gs;
    LoadSmallMaze(gs);
    gs.Maze.At(2, 2).Kind = Blank;
    gs.Maze.At(4, 4).Kind = Blank;
    // Loading again rebuilds every cell from the layout and resets PelletTotal, rather than
    // keeping eaten cells.
    LoadSmallMaze(gs);
    EXPECT_EQ(gs.Maze.At(2, 2).Kind, Pellet);
    EXPECT_EQ(gs.Maze.At(4, 4).Kind, PowerUp);
    EXPECT_EQ(gs.PelletTotal, 223);
}

TEST(Maze, UnknownCharactersAndRaggedRowsAreWalls) {
    GameState gs;
    // The width comes out as 5 although the fourth row is 7 characters long. Row 3 is one
    // character short.
    ParseMaze(gs, {"XXXXX", "X.xpX", "X P.", "X. ..XX", "XXXXX"});
    EXPECT_EQ(gs.MazeRows, 5);
    EXPECT_EQ(gs.MazeCols, 5);
    EXPECT_EQ(gs.Maze.At(2, 3).Kind, Wall);   // "x"
    EXPECT_EQ(gs.Maze.At(2, 4).Kind, Wall);   // "p"
    EXPECT_EQ(gs.Maze.At(3, 5).Kind, Wall);   // missing from a short row
    EXPECT_EQ(gs.Maze.At(4, 5).Kind, Pellet); // the long row's extra characters are ignored
    // Six counts five '.' cells plus the one 'P' at 3,3; the lowercase 'p' is a wall.
    EXPECT_EQ(gs.PelletTotal, 6);
    // The last blank cell visited is the start.
    EXPECT_EQ(gs.StartCol, 3);
    EXPECT_EQ(gs.StartRow, 4);
}

} // namespace
} // namespace zibo
