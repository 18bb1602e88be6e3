/*
 * Tests actor drawing, eating, erasing and paused repainting against the fake platform, using
 * hand-made pictures in which every pixel encodes where it came from, so the expected colour of
 * any playfield pixel can be computed. The fixture loads the small maze, installs the tiles and
 * actor sheets, draws the maze once and clears the present log. Each test then checks playfield
 * pixels against ActorColour where the actor is opaque and against MazeAt elsewhere. The eating
 * tests also check the score, pellet count, power timer, ghost fear and pellet cue. DrawMaze must
 * run before DrawActor, because an actor's transparent pixels show whatever is already on the
 * playfield.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Cues.h"
#include "game/Maze.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "platform/fake/FakePlatform.h"

namespace zibo {
namespace {

// Side of a maze tile and of one actor frame in pixels; a sheet holds four directions side by
// side, so it is 4 × 32 = 128 wide.
constexpr int kCell = 32;

// Hand-made pictures: every tile pixel tells its kind and place, and every actor picture tells
// its sheet, direction and band.
Colour TileColour(int kind, int x, int y) {
    // The kind goes in blue and the pixel's place in red and green: pixel (3, 5) gets red 28 and
    // green 44. Red is never below 4.
    return Rgb(x * 8 + 4, y * 8 + 4, 30 + kind * 60);
}

Surface Tile(int kind) {
    Surface s(kCell, kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            s.SetPixel(x, y, TileColour(kind, x, y));
        }
    }
    return s;
}

// Opaque where x < 16 or y < 8: an L with a transparent lower right.
bool Opaque(int x, int y) {
    // In a 32-pixel frame this leaves the block from (16, 8) to (31, 31) transparent, so (31, 31)
    // is the pixel the tests read to see the maze under an actor.
    return x < 16 || y < 8;
}

Colour ActorColour(int sheet, int direction, int band) {
    // Each input has its own channel, so any mix-up shows. Sheet 2, direction 1, band 2 gives
    // Rgb(50, 70, 240).
    return Rgb(sheet * 20 + 10, direction * 50 + 20, band * 100 + 40);
}

Surface Sheet(int sheet, int bands) {
    // Band 0 is the picture, band 1 its mask and band 2, on ghost sheets only, the scared picture;
    // each band is one 32-pixel row of four direction frames.
    Surface s(128, bands * kCell, kBlack);
    for (int d = 0; d < 4; ++d) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const bool opaque = Opaque(x, y);
                s.SetPixel(d * kCell + x, y, opaque ? ActorColour(sheet, d, 0) : kBlack);
                // The mask is the inverse of band 0: black under opaque pixels, white under
                // transparent ones. The tests expect the maze to stay visible wherever it is
                // white.
                s.SetPixel(d * kCell + x, kCell + y, opaque ? kBlack : kWhite);
                if (bands == 3) {
                    s.SetPixel(d * kCell + x, 2 * kCell + y,
                               opaque ? ActorColour(sheet, d, 2) : kBlack);
                }
            }
        }
    }
    return s;
}

// Sheet numbers: 0 and 1 the player's mouth frames, 2 to 5 ghosts 0 to 3.
int GhostSheet(int index) {
    return index + 2;
}

class ActorDrawingTest : public ::testing::Test {
  protected:
    // game takes the platform by reference, which works because platform is declared first and so
    // is constructed first.
    ActorDrawingTest() : game(platform) {
        LoadSmallMaze(game.gs);
        game.pics.pWall = Tile(Wall);
        game.pics.pPellet = Tile(Pellet);
        game.pics.pBlank = Tile(Blank);
        game.pics.pPowerUp = Tile(PowerUp);
        game.pics.pGob = {Sheet(0, 2), Sheet(1, 2)};
        for (int i = 0; i < 4; ++i) {
            game.pics.pGhost[static_cast<std::size_t>(i)] = Sheet(GhostSheet(i), 3);
        }
        // 24 × 18 cells, 768 × 576 pixels, black before the maze is drawn over it.
        platform.Playfield().Resize(24 * kCell, 18 * kCell, kBlack);
        DrawMaze(game);
        // Drops the presents made during setup so each test sees only its own.
        platform.presents.clear();
    }

    Colour At(int x, int y) { return platform.Playfield().GetPixel(x, y); }
    // What the maze shows at a playfield pixel.
    Colour MazeAt(int x, int y) {
        // Maze rows and columns are 1-based: pixel (64, 32) gives row 2, column 3, tile pixel (0,
        // 0).
        return TileColour(game.gs.Maze.At(y / kCell + 1, x / kCell + 1).Kind, x % kCell, y % kCell);
    }
    // All other fields keep the Actor defaults, so Moving and Scared are whatever those defaults
    // are unless a test sets them.
    static Actor Placed(std::int32_t x, std::int32_t y, std::int32_t direction) {
        Actor a;
        a.X = x;
        a.Y = y;
        a.Direction = direction;
        return a;
    }

    FakePlatform platform;
    Game game;
};

// (3, 2) is a pellet corridor cell on row 2 of the small maze; (2, 2) a pellet corner.
constexpr int kX = 2 * kCell;
constexpr int kY = kCell;

TEST_F(ActorDrawingTest, OpaquePixelsComeFromTheSheetColumnAndTheRestShowsTheMaze) {
    struct Case {
        std::int16_t index;
        std::int16_t mouth;
        int sheet;
    };
    const std::vector<Case> cases = {
        {kPlayerIndex, 0, 0}, {kPlayerIndex, 1, 1}, {0, 0, 2}, {1, 1, 3}, {2, 0, 4}, {3, 0, 5}};
    for (const Case& c : cases) {
        for (std::int32_t d = 0; d < 4; ++d) {
            // Between cells too: the actor then covers parts of two tiles.
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{{kX + 8, kY}, {kX, kY}}) {
                // Both cells the square can cover are blanked; an eaten pellet would change Kind
                // while the old tile stays on screen, and MazeAt would then disagree with the
                // playfield.
                game.gs.Maze.At(2, 3).Kind = Blank; // nothing to eat
                game.gs.Maze.At(2, 4).Kind = Blank;
                // Redrawing the maze wipes the previous case's actor, so only the current one is
                // on the playfield.
                DrawMaze(game);
                game.gs.MouthFrame = c.mouth;
                DrawActor(game, Placed(x, y, d), c.index);
                for (int j = 0; j < kCell; ++j) {
                    for (int i = 0; i < kCell; ++i) {
                        const Colour expected =
                            Opaque(i, j) ? ActorColour(c.sheet, d, 0) : MazeAt(x + i, y + j);
                        ASSERT_EQ(At(x + i, y + j), expected)
                            << "index " << c.index << " direction " << d << " at " << i << "," << j
                            << " x " << x;
                    }
                }
                // Nothing around the square changed.
                EXPECT_EQ(At(x - 1, y), MazeAt(x - 1, y));
                // One pixel left of the square and one diagonally past its lower right corner.
                EXPECT_EQ(At(x + kCell, y + kCell), MazeAt(x + kCell, y + kCell));
            }
        }
    }
}

TEST_F(ActorDrawingTest, AScaredGhostUsesTheScaredRowUnlessBlinkIsOn) {
    struct Case {
        bool scared, blink;
        int band;
    };
    for (const Case& c : std::vector<Case>{
             {false, false, 0}, {true, false, 2}, {true, true, 0}, {false, true, 0}}) {
        game.gs.Blink = c.blink;
        Actor ghost = Placed(kX, kY, DirLeft);
        ghost.Scared = c.scared;
        DrawActor(game, ghost, 2);
        // Pixel (0, 0) of the frame is opaque, and ghost index 2 draws from sheet 4.
        EXPECT_EQ(At(kX, kY), ActorColour(GhostSheet(2), DirLeft, c.band)) << c.scared << c.blink;
        EXPECT_EQ(At(kX + 31, kY + 31), MazeAt(kX + 31, kY + 31));
    }
}

TEST_F(ActorDrawingTest, LaterActorsCoverEarlierOnesWhichShowThroughTheirTransparentParts) {
    game.gs.Maze.At(2, 3).Kind = Blank; // nothing to eat
    DrawMaze(game);
    struct Layer {
        std::int16_t index;
        Actor actor;
        int sheet;
    };
    // In drawing order: the player, then ghosts 0 to 3, in a staircase where each one covers
    // part of the one before and leaves part of it showing through its transparent corner.
    const std::vector<Layer> layers = {
        {kPlayerIndex, Placed(kX, kY, DirRight), 0},
        {0, Placed(kX - 8, kY, DirDown), GhostSheet(0)},
        {1, Placed(kX - 16, kY + 8, DirUp), GhostSheet(1)},
        {2, Placed(kX - 24, kY + 16, DirLeft), GhostSheet(2)},
        {3, Placed(kX + 8, kY + 24, DirRight), GhostSheet(3)},
    };
    for (const Layer& layer : layers) {
        DrawActor(game, layer.actor, layer.index);
    }
    // Every pixel shows the last actor drawn that is opaque there, else the maze.
    std::vector<int> showingThrough(layers.size(), 0);
    // The window spans x 32 to 127 and y 24 to 95, which takes in every layer's whole square.
    for (int y = kY - 8; y < kY + 64; ++y) {
        for (int x = kX - 32; x < kX + 64; ++x) {
            Colour expected = MazeAt(x, y);
            int shown = -1;
            bool covered = false; // inside the square of an actor drawn after the one shown
            // Replays the layers in drawing order: an opaque hit replaces the expected colour,
            // while landing in a later layer's transparent area only marks the shown actor as
            // covered.
            for (std::size_t k = 0; k < layers.size(); ++k) {
                const Actor& a = layers[k].actor;
                const int i = x - a.X;
                const int j = y - a.Y;
                const bool inside = i >= 0 && j >= 0 && i < kCell && j < kCell;
                if (inside && Opaque(i, j)) {
                    expected = ActorColour(layers[k].sheet, a.Direction, 0);
                    shown = static_cast<int>(k);
                    covered = false;
                } else if (inside) {
                    covered = true;
                }
            }
            ASSERT_EQ(At(x, y), expected) << x << "," << y;
            // Counts pixels where an earlier actor shows through the transparent corner of one
            // drawn after it.
            if (shown >= 0 && covered) {
                ++showingThrough[static_cast<std::size_t>(shown)];
            }
        }
    }
    // The heap really has actors showing through later ones.
    EXPECT_GT(showingThrough[0], 0);
    EXPECT_GT(showingThrough[1], 0);
    EXPECT_GT(showingThrough[2], 0);
}

TEST_F(ActorDrawingTest, TheMouthMovesOnlyWhileThePlayerMovesAndShowsTheFrameBefore) {
    struct Case {
        bool moving;
        std::int16_t before;
        int sheetDrawn;
        std::int16_t after;
    };
    for (const Case& c :
         std::vector<Case>{{true, 0, 0, 1}, {true, 1, 1, 0}, {false, 0, 0, 0}, {false, 1, 1, 1}}) {
        game.gs.MouthFrame = c.before;
        Actor player = Placed(kX + 8, kY, DirRight);
        player.Moving = c.moving;
        DrawActor(game, player, kPlayerIndex);
        EXPECT_EQ(At(kX + 8, kY), ActorColour(c.sheetDrawn, DirRight, 0));
        EXPECT_EQ(game.gs.MouthFrame, c.after);
    }
    // A ghost's record is never read for the mouth.
    game.gs.MouthFrame = 0;
    Actor ghost = Placed(kX, kY, DirRight);
    ghost.Moving = true;
    DrawActor(game, ghost, 0);
    EXPECT_EQ(game.gs.MouthFrame, 0);
}

TEST_F(ActorDrawingTest, DrawingReachesTheScreenInOneGoAtTheNextPump) {
    const Image before = platform.Screen();
    DrawActor(game, Placed(kX + 8, kY, DirRight), kPlayerIndex);
    DrawActor(game, Placed(kX, kY, DirRight), 3);
    EXPECT_TRUE(platform.presents.empty());
    EXPECT_EQ(platform.Screen(), before);
    // Two pumps give one present: the drawing is shown once, and a pump with nothing new drawn
    // presents nothing.
    platform.DoEvents();
    platform.DoEvents();
    EXPECT_EQ(platform.presents.size(), 1u);
    EXPECT_EQ(platform.Screen(), platform.Playfield().Drawn());
}

// One eating case: the kind put in cell (2, 3), who is drawn where, whether sound is on, and the
// expected kind afterwards, pellet and score increments, whether a power-up took effect and
// whether the cue played.
struct EatCase {
    const char* name;
    std::int32_t kind;
    std::int16_t index;
    std::int32_t x, y;
    bool soundOn;
    std::int32_t kindAfter;
    int eaten, points;
    bool powered;
    bool cue;
};

TEST_F(ActorDrawingTest, ThePlayerEatsWhatLiesInTheCellItStandsExactlyOn) {
    const std::vector<EatCase> cases = {
        {"pellet", Pellet, kPlayerIndex, kX, kY, true, Blank, 1, 10, false, true},
        {"pellet, sound off", Pellet, kPlayerIndex, kX, kY, false, Blank, 1, 10, false, false},
        {"power-up", PowerUp, kPlayerIndex, kX, kY, true, Blank, 1, 50, true, false},
        {"blank", Blank, kPlayerIndex, kX, kY, true, Blank, 0, 0, false, false},
        {"wall", Wall, kPlayerIndex, kX, kY, true, Wall, 0, 0, false, false},
        {"between cells: nothing", Pellet, kPlayerIndex, kX + 8, kY, true, Pellet, 0, 0, false,
         false},
        {"between cells vertically: nothing", PowerUp, kPlayerIndex, kX, kY + 24, true, PowerUp, 0,
         0, false, false},
        {"a ghost eats nothing", Pellet, 1, kX, kY, true, Pellet, 0, 0, false, false},
    };
    // The cue file is entered in the fake platform's files, so a pellet cue can be played.
    const std::string cue = platform.AppPath() + kPelletCue;
    platform.files[cue] = true;
    for (const EatCase& c : cases) {
        GameState& gs = game.gs;
        gs.Maze.At(2, 3).Kind = c.kind;
        DrawMaze(game);
        // Known starting values for each case; Blink starts on and ghosts start unscared, so a
        // power-up's effect on them shows.
        gs.Score = 1000;
        gs.PelletsEaten = 5;
        gs.PowerTimer = 0;
        gs.Blink = true;
        gs.SoundOn = c.soundOn;
        for (Actor& g : gs.Ghosts) {
            g.Scared = false;
        }
        platform.sounds.clear();
        DrawActor(game, Placed(c.x, c.y, DirLeft), c.index);
        EXPECT_EQ(gs.Maze.At(2, 3).Kind, c.kindAfter) << c.name;
        EXPECT_EQ(gs.PelletsEaten, 5 + c.eaten) << c.name;
        EXPECT_EQ(gs.Score, 1000 + c.points) << c.name;
        // A power-up sets the timer to 120, turns Blink off and scares every ghost.
        EXPECT_EQ(gs.PowerTimer, c.powered ? 120 : 0) << c.name;
        EXPECT_EQ(gs.Blink, !c.powered) << c.name;
        for (const Actor& g : gs.Ghosts) {
            EXPECT_EQ(g.Scared, c.powered) << c.name;
        }
        // Only a pellet eaten with sound on plays the cue; a power-up plays none.
        ASSERT_EQ(platform.sounds.size(), c.cue ? 1u : 0u) << c.name;
        if (c.cue) {
            EXPECT_EQ(platform.sounds[0].path, cue);
            // The cue plays without waiting for it to end.
            EXPECT_FALSE(platform.sounds[0].wait);
        }
        // The eaten cell is not redrawn yet: what was eaten still shows through.
        if (c.x == kX && c.y == kY) {
            EXPECT_EQ(At(kX + 31, kY + 31), TileColour(c.kind, 31, 31)) << c.name;
        }
    }
}

TEST_F(ActorDrawingTest, ACellIsEatenOnlyOnce) {
    GameState& gs = game.gs;
    gs.SoundOn = true;
    platform.files[platform.AppPath() + kPelletCue] = true;
    Actor player = Placed(kX, kY, DirRight);
    player.Moving = false; // standing still on its cell
    // After the first draw the cell is Blank, so the second and third draws add nothing: the score
    // goes from 0 to 10 once.
    for (int i = 0; i < 3; ++i) {
        DrawActor(game, player, kPlayerIndex);
    }
    EXPECT_EQ(gs.Score, 10);
    EXPECT_EQ(gs.PelletsEaten, 1);
    EXPECT_EQ(platform.sounds.size(), 1u);
}

TEST_F(ActorDrawingTest, APowerUpDuringAnotherRestartsTheTimerAndScaresEveryGhostAgain) {
    GameState& gs = game.gs;
    gs.Maze.At(2, 3).Kind = PowerUp;
    gs.PowerTimer = 17;
    gs.Blink = true;
    // The ghost value and lives are set only to show that a power-up leaves them alone.
    gs.GhostValue = 800;
    gs.Ghosts[0].Scared = true;
    gs.Ghosts[1].Scared = false; // eaten meanwhile
    gs.Ghosts[2].Scared = true;
    gs.Ghosts[3].Scared = false; // eaten meanwhile
    gs.Lives = 2;
    DrawActor(game, Placed(kX, kY, DirUp), kPlayerIndex);
    EXPECT_EQ(gs.PowerTimer, 120);
    EXPECT_FALSE(gs.Blink);
    for (const Actor& g : gs.Ghosts) {
        EXPECT_TRUE(g.Scared);
    }
    EXPECT_EQ(gs.GhostValue, 800);
    EXPECT_EQ(gs.Lives, 2);
    EXPECT_EQ(gs.Score, 50);
}

TEST_F(ActorDrawingTest, EatingTheLastCellOnlyCountsIt) {
    GameState& gs = game.gs;
    // One short of the total, so the single pellet under the player completes the count.
    gs.PelletsEaten = static_cast<std::int16_t>(gs.PelletTotal - 1);
    DrawActor(game, Placed(kX, kY, DirUp), kPlayerIndex);
    EXPECT_EQ(gs.PelletsEaten, gs.PelletTotal);
    // Reaching the total only counts the pellet; LevelDone stays false.
    EXPECT_FALSE(gs.LevelDone);
}

TEST(ActorDrawingNoMazeTest, BeforeTheFirstMazeThePlayerEatsNothingButIsDrawn) {
    FakePlatform platform;
    Game game(platform);
    game.pics.pGob = {Sheet(0, 2), Sheet(1, 2)};
    platform.Playfield().Resize(64, 64, kWhite);
    // MazeRows 0 means no maze is loaded. A default Actor stands at (0, 0) and is expected to be
    // drawn facing right from mouth frame 0.
    ASSERT_EQ(game.gs.MazeRows, 0);
    DrawActor(game, Actor{}, kPlayerIndex);
    EXPECT_EQ(game.gs.Score, 0);
    EXPECT_EQ(game.gs.PelletsEaten, 0);
    EXPECT_EQ(platform.Playfield().GetPixel(0, 0), ActorColour(0, DirRight, 0));
    // The transparent corner leaves the white playfield untouched.
    EXPECT_EQ(platform.Playfield().GetPixel(31, 31), kWhite);
}

TEST_F(ActorDrawingTest, ErasingRedrawsTheLeadingCellAndTheOneBehindIt) {
    struct Case {
        const char* name;
        std::int32_t x, y, direction;
        std::set<std::pair<int, int>> cells; // (column, row)
    };
    // (3, 2) lies at (64, 32).
    const std::vector<Case> cases = {
        {"aligned, right", 64, 32, DirRight, {{3, 2}, {2, 2}}},
        {"aligned, left", 64, 32, DirLeft, {{3, 2}, {4, 2}}},
        {"aligned, down", 64, 32, DirDown, {{3, 2}, {3, 1}}},
        {"aligned, up", 64, 32, DirUp, {{3, 2}, {3, 3}}},
        {"moving right between cells", 72, 32, DirRight, {{4, 2}, {3, 2}}},
        {"moving right, almost there", 88, 32, DirRight, {{4, 2}, {3, 2}}},
        {"moving left between cells", 72, 32, DirLeft, {{3, 2}, {4, 2}}},
        {"moving down between cells", 64, 40, DirDown, {{3, 3}, {3, 2}}},
        {"moving up between cells", 64, 56, DirUp, {{3, 2}, {3, 3}}},
    };
    // TileColour's red is at least 4, so no redrawn tile pixel can equal this colour.
    const Colour sentinel = Rgb(1, 2, 3);
    // Aligned, the actor's own cell and the one behind it are redrawn. Between cells, the leading
    // cell and the one behind are redrawn: moving right at x 72, the left edge is in column 72 /
    // 32 + 1 = 3, so columns 4 and 3.
    for (const Case& c : cases) {
        platform.Playfield().Fill(sentinel);
        EraseActor(game, Placed(c.x, c.y, c.direction));
        std::set<std::pair<int, int>> redrawn;
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 6; ++col) {
                const int x = (col - 1) * kCell;
                const int y = (row - 1) * kCell;
                // A tile's top-left pixel tells whether it was redrawn, and the whole tile is then
                // checked against the maze.
                if (At(x, y) != sentinel) {
                    redrawn.insert({col, row});
                    // The whole tile, pixel for pixel.
                    for (int j = 0; j < kCell; ++j) {
                        for (int i = 0; i < kCell; ++i) {
                            ASSERT_EQ(At(x + i, y + j), MazeAt(x + i, y + j)) << c.name;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(redrawn, c.cells) << c.name;
    }
}

TEST_F(ActorDrawingTest, ErasingAfterAStepWipesThePreviousImage) {
    // An actor drawn, then stepped in any direction (turns included) and erased, leaves nothing
    // of its old image.
    for (std::int32_t d = 0; d < 4; ++d) {
        for (std::int32_t previous = 0; previous < 4; ++previous) {
            DrawMaze(game);
            // Pixel (96, 128) is column 4, row 5. Ghost index 0 eats nothing, so the maze stays as
            // drawn.
            Actor ghost = Placed(3 * kCell, 4 * kCell, previous); // the cell (4, 5)
            DrawActor(game, ghost, 0);
            ghost.Direction = d;
            // One 8-pixel step in the new direction, which may differ from the direction it was
            // drawn in.
            ghost.X += d == DirRight ? 8 : d == DirLeft ? -8 : 0;
            ghost.Y += d == DirDown ? 8 : d == DirUp ? -8 : 0;
            EraseActor(game, ghost);
            // Columns 3 to 5 and rows 4 to 6: the old square and every neighbour a step can reach.
            for (int y = 3 * kCell; y < 6 * kCell; ++y) {
                for (int x = 2 * kCell; x < 5 * kCell; ++x) {
                    ASSERT_EQ(At(x, y), MazeAt(x, y)) << d << " " << previous;
                }
            }
        }
    }
}

TEST_F(ActorDrawingTest, ARepaintWhilePausedDrawsTheFiveActorsInOrder) {
    GameState& gs = game.gs;
    gs.Player = Placed(kX, kY, DirRight);
    gs.Player.Moving = true;
    gs.Ghosts[0] = Placed(kX + 8, kY, DirDown);
    gs.Ghosts[1] = Placed(5 * kCell, kY, DirLeft);
    gs.Ghosts[2] = Placed(7 * kCell, kY, DirUp);
    gs.Ghosts[3] = Placed(8 * kCell, kY, DirRight);
    // Blink keeps its default, and ghost 3 is expected to draw from the scared band.
    gs.Ghosts[3].Scared = true;
    for (bool paused : {false, true}) {
        gs.Paused = paused;
        gs.MouthFrame = 0;
        gs.Maze.At(2, 3).Kind = Pellet;
        gs.Score = 0;
        platform.Playfield().Fill(kBlack);
        Form_Paint(game);
        // Unpaused, the repaint shows only the maze: no actor, and nothing is eaten.
        if (!paused) {
            EXPECT_EQ(At(kX + 1, kY + 1), MazeAt(kX + 1, kY + 1));
            EXPECT_EQ(At(5 * kCell, kY), MazeAt(5 * kCell, kY));
            EXPECT_EQ(gs.Score, 0);
            continue;
        }
        // The player ate as in a frame, and its mouth moved.
        EXPECT_EQ(gs.Score, 10);
        EXPECT_EQ(gs.MouthFrame, 1);
        // The player drawn first (from mouth frame 0), ghost 0 over it.
        EXPECT_EQ(At(kX, kY + 9), ActorColour(0, DirRight, 0));
        EXPECT_EQ(At(kX + 8, kY), ActorColour(GhostSheet(0), DirDown, 0));
        EXPECT_EQ(At(5 * kCell, kY), ActorColour(GhostSheet(1), DirLeft, 0));
        EXPECT_EQ(At(7 * kCell, kY), ActorColour(GhostSheet(2), DirUp, 0));
        EXPECT_EQ(At(8 * kCell, kY), ActorColour(GhostSheet(3), DirRight, 2));
        // Ghost 3's transparent corner still shows the maze.
        EXPECT_EQ(At(8 * kCell + 31, kY + 31), MazeAt(8 * kCell + 31, kY + 31));
    }
}

TEST(ActorDrawingNoMazeTest, ARepaintWhilePausedBeforeTheFirstMazeIsHarmless) {
    FakePlatform platform;
    Game game(platform);
    game.gs.Paused = true;
    // With MazeRows 0 a paused repaint must neither fail nor score.
    Form_Paint(game);
    EXPECT_EQ(game.gs.Score, 0);
}

} // namespace
} // namespace zibo
