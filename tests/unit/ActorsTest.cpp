/*
 * Unit tests for the actor helpers: turning a direction round, reading the held-key bit, distance,
 * the eight-pixel step, polling the arrow keys, steering through a small maze, and contact between
 * two actors. Most tests build a GameModel over a FakePlatform, set the player's fields directly
 * and call one helper. SteerTest adds Frame, which runs poll, steer and advance in that order.
 * Cells are numbered from 1, so column c and row r sit at pixel ((c - 1) * 32, (r - 1) * 32); cell
 * (2, 2) is at (32, 32).
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/Actors.h"
#include "game/Maze.h"
#include "platform/fake/FakePlatform.h"

namespace zibo {
namespace {

// Keys whose state word is whatever a test gives it; the rest of the events are another's.
class KeyStateEvents final : public Events {
  public:
    // Every call except GetKeyState goes to rest_, so the fake's clock and event pump still run.
    // rest_ is held by reference, so the wrapped Events must outlive this object.
    explicit KeyStateEvents(Events& rest) : rest_(rest) {}
    std::int16_t state = 0;
    // The key code is ignored: every key reads as the same state word, so a test can change only
    // the bits.
    std::int16_t GetKeyState(int) override { return state; }
    std::int32_t GetTickCount() override { return rest_.GetTickCount(); }
    void DoEvents() override { rest_.DoEvents(); }
    void DoEventsUntil(std::int32_t lDeadline) override { rest_.DoEventsUntil(lDeadline); }
    void WaitEvents() override { rest_.WaitEvents(); }

  private:
    Events& rest_;
};

// Any value outside the four directions, such as 4, -1 or 1000, comes back as DirRight.
TEST(ReverseDirectionTest, SwapsOppositesAndSendsAnythingElseRight) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {DirRight, DirLeft}, {DirDown, DirUp}, {DirLeft, DirRight}, {DirUp, DirDown},
        {4, DirRight},       {-1, DirRight},   {1000, DirRight}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(ReverseDirection(in), out) << in;
    }
}

TEST(KeyIsDownTest, LooksOnlyAtTheHeldBit) {
    const std::vector<std::pair<std::int16_t, bool>> cases = {
        {0, false},
        {1, false},                                  // toggled, not held
        {static_cast<std::int16_t>(0x8000), false},  // another bit only
        {0x1000, true},                              // the held bit alone
        {static_cast<std::int16_t>(0xFF80), true},   // the whole high byte, as held keys read
        {static_cast<std::int16_t>(0xEFFF), false}}; // every bit but the held one
    FakePlatform platform;
    KeyStateEvents keys(platform);
    // Only the events slot is the key double; the fake fills the other six, so key reads are the
    // only thing intercepted.
    GameModel game(Platform{keys, platform, platform, platform, platform, platform, platform});
    for (auto [state, down] : cases) {
        keys.state = state;
        // In these cases, bit 0x1000 alone decides the result, whatever the other bits hold.
        EXPECT_EQ(KeyIsDown(game, vk::Left), down) << state;
    }
}

TEST(AbsDiffTest, IsTheDistanceBetweenTwoNumbers) {
    EXPECT_EQ(AbsDiff(3, 10), 7);
    EXPECT_EQ(AbsDiff(10, 3), 7);
    EXPECT_EQ(AbsDiff(-8, 8), 16);
    EXPECT_EQ(AbsDiff(5, 5), 0);
}

// Each call moves 8 pixels. A cell is 32 pixels wide, so four calls cross one cell.
TEST(AdvanceActorTest, StepsEightPixelsInTheDirection) {
    struct Case {
        std::int32_t direction;
        std::int32_t x, y;
    };
    for (const Case& c : std::vector<Case>{
             {DirRight, 72, 64}, {DirDown, 64, 72}, {DirLeft, 56, 64}, {DirUp, 64, 56}}) {
        Actor a;
        a.X = 64;
        a.Y = 64;
        a.Direction = c.direction;
        AdvanceActor(a);
        EXPECT_EQ(a.X, c.x) << c.direction;
        EXPECT_EQ(a.Y, c.y) << c.direction;
    }
}

// The keys in held are pressed in order before a single poll; wanted and moving are the expected
// player fields afterwards.
struct PollCase {
    const char* name;
    std::vector<int> held;
    std::int32_t wanted;
    bool moving;
};

// Each arrow overrides the ones before it in the order Up, Down, Right, Left. Any arrow sets
// Moving. With no arrow held, both fields keep what the test set.
TEST(PollArrowKeysTest, TheLastHeldKeyInTheOrderUpDownRightLeftWins) {
    const std::vector<PollCase> cases = {
        {"up", {vk::Up}, DirUp, true},
        {"down", {vk::Down}, DirDown, true},
        {"right", {vk::Right}, DirRight, true},
        {"left", {vk::Left}, DirLeft, true},
        {"up and left", {vk::Up, vk::Left}, DirLeft, true},
        {"up and down", {vk::Up, vk::Down}, DirDown, true},
        {"up and right", {vk::Up, vk::Right}, DirRight, true},
        {"down and right", {vk::Down, vk::Right}, DirRight, true},
        {"right and left", {vk::Right, vk::Left}, DirLeft, true},
        {"all four", {vk::Up, vk::Down, vk::Right, vk::Left}, DirLeft, true},
        {"none: nothing changes", {}, DirDown, false},
        {"another key only", {vk::Space}, DirDown, false},
    };
    for (const PollCase& c : cases) {
        FakePlatform platform;
        GameModel game(platform);
        game.gs.Player.WantedDirection = DirDown;
        game.gs.Player.Moving = false;
        for (int key : c.held) {
            platform.HoldKey(key, true);
        }
        PollArrowKeys(game);
        EXPECT_EQ(game.gs.Player.WantedDirection, c.wanted) << c.name;
        EXPECT_EQ(game.gs.Player.Moving, c.moving) << c.name;
    }
}

// Letting go of the keys leaves Moving and WantedDirection alone, so the player keeps going until
// steering stops it.
TEST(PollArrowKeysTest, ReleasingAllKeysDoesNotStopThePlayer) {
    FakePlatform platform;
    GameModel game(platform);
    game.gs.Player.WantedDirection = DirUp;
    game.gs.Player.Moving = true;
    PollArrowKeys(game);
    EXPECT_TRUE(game.gs.Player.Moving);
    EXPECT_EQ(game.gs.Player.WantedDirection, DirUp);
}

// A small maze for steering. Cell (2, 2) is a corner open right and down; (3, 2) is a corridor
// with walls above and below; (4, 2) opens downwards.
const MazeLayout kSteerMaze = {
    "XXXXXXX", //
    "X.....X", //
    "X.X.X.X", //
    "X.....X", //
    "XXXXXXX", //
};

class SteerTest : public ::testing::Test {
  protected:
    // The game member is built in the initializer list and the maze is then parsed into its state.
    // Every test case starts from this layout.
    SteerTest() : game(platform) { ParseMaze(game.gs, kSteerMaze); }

    // The position is written as given, with no check that it lies on a cell. Tests use this to
    // place the player between cells.
    void Put(std::int32_t x, std::int32_t y, std::int32_t direction, std::int32_t wanted,
             bool moving) {
        Actor& p = game.gs.Player;
        p.X = x;
        p.Y = y;
        p.Direction = direction;
        p.WantedDirection = wanted;
        p.Moving = moving;
    }
    // One frame of the player as the frame loop runs it.
    void Frame() {
        PollArrowKeys(game);
        SteerPlayer(game);
        if (game.gs.Player.Moving) {
            AdvanceActor(game.gs.Player);
        }
    }

    // platform must be declared before game. Members are built in declaration order, and game is
    // constructed from platform.
    FakePlatform platform;
    GameModel game;
};

// column and row are maze cells counted from 1, so row 1 is the top wall row.
struct AlignedCase {
    const char* name;
    std::int32_t column, row, direction, wanted;
    bool moving;
    std::int32_t newDirection;
    bool newMoving;
};

TEST_F(SteerTest, AlignedThePlayerTurnsGoesOnOrStopsAndMarksItsCell) {
    const std::vector<AlignedCase> cases = {
        {"turn into an open side", 2, 2, DirRight, DirDown, true, DirDown, true},
        {"wish towards a wall waits, ahead open", 2, 2, DirRight, DirUp, true, DirRight, true},
        {"wish and way ahead both walls: stop", 2, 2, DirLeft, DirUp, true, DirLeft, false},
        {"straight into a wall: stop", 3, 2, DirUp, DirUp, true, DirUp, false},
        {"reversal on a cell", 3, 2, DirRight, DirLeft, true, DirLeft, true},
        {"an open wish does not start a stopped player", 2, 2, DirRight, DirRight, false, DirRight,
         false},
        {"a stopped player asked towards another wall stays", 2, 2, DirUp, DirLeft, false, DirUp,
         false},
        {"going on along a corridor", 3, 2, DirRight, DirRight, true, DirRight, true},
    };
    for (const AlignedCase& c : cases) {
        // The chase marks are reset so that any value checked below was written by this call to
        // SteerPlayer.
        game.chase = Chase{};
        // For example, column 3 and row 2 give (64, 32), the corridor cell with walls above and
        // below.
        Put((c.column - 1) * 32, (c.row - 1) * 32, c.direction, c.wanted, c.moving);
        SteerPlayer(game);
        const Actor& p = game.gs.Player;
        EXPECT_EQ(p.Direction, c.newDirection) << c.name;
        EXPECT_EQ(p.Moving, c.newMoving) << c.name;
        EXPECT_EQ(p.WantedDirection, c.wanted) << c.name;
        EXPECT_EQ(game.chase.ChaseCol, c.column) << c.name;
        EXPECT_EQ(game.chase.ChaseRow, c.row) << c.name;
        EXPECT_EQ(game.chase.TargetCol, c.column) << c.name;
        EXPECT_EQ(game.chase.TargetRow, c.row) << c.name;
    }
}

struct BetweenCase {
    const char* name;
    std::int32_t x, y, direction, wanted;
    std::int32_t newDirection;
    std::int32_t chaseCol, chaseRow; // the pair starts at (9, 9)
};

// The marked cell is the one holding the top-left corner, X / 32 + 1. So x = 40 or 56 gives column
// 2, x = 72 gives column 3, and y = 88 gives row 3.
TEST_F(SteerTest, BetweenCellsOnlyAReversalActsAndItMarksTheTopLeftCell) {
    const std::vector<BetweenCase> cases = {
        {"reverse right to left just off the cell", 40, 32, DirRight, DirLeft, DirLeft, 2, 2},
        {"reverse right to left near the next cell", 56, 32, DirRight, DirLeft, DirLeft, 2, 2},
        {"reverse left to right", 72, 32, DirLeft, DirRight, DirRight, 3, 2},
        {"reverse down to up", 32, 40, DirDown, DirUp, DirUp, 2, 2},
        {"reverse up to down", 32, 88, DirUp, DirDown, DirDown, 2, 3},
        {"a sideways wish waits", 40, 32, DirRight, DirDown, DirRight, 9, 9},
        {"a sideways wish waits, vertical", 32, 48, DirDown, DirRight, DirDown, 9, 9},
        {"going on", 48, 32, DirRight, DirRight, DirRight, 9, 9},
    };
    for (const BetweenCase& c : cases) {
        // The marks start on a cell the cases never reach, so a mark left unchanged still reads 9.
        game.chase = Chase{9, 9, 0, 0};
        Put(c.x, c.y, c.direction, c.wanted, true);
        SteerPlayer(game);
        const Actor& p = game.gs.Player;
        EXPECT_EQ(p.Direction, c.newDirection) << c.name;
        EXPECT_TRUE(p.Moving) << c.name;
        // Steering never moves the player; only AdvanceActor changes X and Y.
        EXPECT_EQ(p.X, c.x) << c.name;
        EXPECT_EQ(p.Y, c.y) << c.name;
        EXPECT_EQ(game.chase.ChaseCol, c.chaseCol) << c.name;
        EXPECT_EQ(game.chase.ChaseRow, c.chaseRow) << c.name;
        EXPECT_EQ(game.chase.TargetCol, c.chaseCol) << c.name;
        EXPECT_EQ(game.chase.TargetRow, c.chaseRow) << c.name;
    }
}

// From x = 48 moving right, holding Left turns the player round between cells. The advance in the
// same Frame then steps to 40, not 56.
TEST_F(SteerTest, AReversalBetweenCellsStepsTheNewWayInTheSameFrame) {
    Put(48, 32, DirRight, DirRight, true);
    platform.HoldKey(vk::Left, true);
    Frame();
    EXPECT_EQ(game.gs.Player.X, 40);
    EXPECT_EQ(game.gs.Player.Direction, DirLeft);
}

TEST_F(SteerTest, ASidewaysWishIsRememberedUntilTheFirstCellWhereThatWayIsOpen) {
    // Moving right along row 2 from (2, 2); down is wall under (3, 2) and open under (4, 2).
    Put(40, 32, DirRight, DirRight, true);
    platform.HoldKey(vk::Down, true);
    const std::vector<std::pair<int, int>> path = {{48, 32}, {56, 32}, {64, 32}, {72, 32},
                                                   {80, 32}, {88, 32}, {96, 32}, {96, 40},
                                                   {96, 48}, {96, 56}, {96, 64}};
    // The player moves 8 pixels a frame to x = 96, which is column 4 and the first cell where down
    // is open. It then turns and moves down to y = 64, the cell of row 3.
    for (auto [x, y] : path) {
        Frame();
        EXPECT_EQ(game.gs.Player.X, x);
        EXPECT_EQ(game.gs.Player.Y, y);
    }
    // The hold is released: the player goes on down to row 4, where down is a wall and the
    // wish (down) too, and stops.
    platform.HoldKey(vk::Down, false);
    // From y = 64, four frames reach y = 96 (row 4), where the player stops. The other four frames
    // check that it stays put.
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(game.gs.Player.X, 96);
    EXPECT_EQ(game.gs.Player.Y, 96);
    EXPECT_FALSE(game.gs.Player.Moving);
}

// Each case starts stopped, facing and wanting right. In the last case, x = 160 is column 6, where
// the right side is wall too, so the player stays.
TEST_F(SteerTest, AtTheStartOfALifeAnArrowTowardsAWallSendsThePlayerRight) {
    struct StartCase {
        const char* name;
        std::int32_t column, row;
        int key;
        std::int32_t x, y; // after one frame
        bool moving;
    };
    const std::vector<StartCase> cases = {
        {"up into a wall, right open", 2, 2, vk::Up, 40, 32, true},
        {"left into a wall, right open", 2, 2, vk::Left, 40, 32, true},
        {"down open", 2, 2, vk::Down, 32, 40, true},
        {"up into a wall, right a wall too", 6, 2, vk::Up, 160, 32, false},
    };
    for (const StartCase& c : cases) {
        FakePlatform p;
        GameModel g(p);
        ParseMaze(g.gs, kSteerMaze);
        Actor& player = g.gs.Player;
        player.X = (c.column - 1) * 32;
        player.Y = (c.row - 1) * 32;
        player.Direction = DirRight;
        player.WantedDirection = DirRight;
        player.Moving = false;
        // Standing still while no key is held.
        PollArrowKeys(g);
        SteerPlayer(g);
        EXPECT_FALSE(player.Moving) << c.name;
        p.HoldKey(c.key, true);
        PollArrowKeys(g);
        SteerPlayer(g);
        if (player.Moving) {
            AdvanceActor(player);
        }
        EXPECT_EQ(player.X, c.x) << c.name;
        EXPECT_EQ(player.Y, c.y) << c.name;
        EXPECT_EQ(player.Moving, c.moving) << c.name;
    }
}

// With the player at (320, 256), the ghost touches when both offsets are within 16 pixels. An
// offset of 17 on either axis does not touch.
TEST(ActorsTouchTest, CornersAtMostSixteenPixelsApartOnBothAxesTouch) {
    struct Case {
        std::int32_t dx, dy;
        bool touch;
    };
    const std::vector<Case> cases = {
        {0, 0, true},    {8, 0, true},    {0, 8, true},     {-8, 8, true},   {16, 0, true},
        {0, -16, true},  {16, 16, true},  {-16, -16, true}, {24, 0, false},  {0, 24, false},
        {-24, 0, false}, {16, 24, false}, {24, 16, false},  {24, 24, false}, {17, 0, false},
        {0, -17, false}, {400, 0, false}};
    for (const Case& c : cases) {
        Actor ghost;
        Actor player;
        player.X = 320;
        player.Y = 256;
        ghost.X = player.X + c.dx;
        ghost.Y = player.Y + c.dy;
        EXPECT_EQ(ActorsTouch(ghost, player), c.touch) << c.dx << "," << c.dy;
    }
}

// Each frame closes the gap by 16 pixels, and every gap is a multiple of 8. The gap must therefore
// land somewhere from -16 to 16 before the two actors pass. For example, 40 shrinks to 24, then 8,
// and 8 touches.
TEST(ActorsTouchTest, ActorsMeetingHeadOnInACorridorCannotPassWithoutTouching) {
    // The player moving right and a ghost moving left, starting every possible gap apart.
    for (std::int32_t gap = 32; gap <= 256; gap += 8) {
        Actor player;
        Actor ghost;
        player.X = 64;
        player.Direction = DirRight;
        ghost.X = player.X + gap;
        ghost.Direction = DirLeft;
        bool touched = false;
        // The loop ends once the ghost is more than 32 pixels past the player, by which time any
        // touch has already been counted.
        while (ghost.X >= player.X - 32) {
            touched = touched || ActorsTouch(ghost, player);
            AdvanceActor(player);
            AdvanceActor(ghost);
        }
        EXPECT_TRUE(touched) << gap;
    }
}

} // namespace
} // namespace zibo
