/*
 * Tests the ghost logic: the scaled random draw, corner placement, smartness dealing, direction
 * choice, the single-axis step helpers, the per-frame ghost pass, sending a ghost to a far corner,
 * distance, and a long run on both mazes. Each test queues exact generator values in the fake
 * platform's `rnd`, using Roll10 and Roll4 to turn a wanted Rand result into such a value.
 * CountingNumbers sits between the model and the fake so a test can also assert how many numbers
 * the code drew. The chase pair and target in `game.chase` are shared by the ghost pass, so tests
 * set them before calling.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Actors.h"
#include "game/Ghosts.h"
#include "game/Maze.h"
#include "platform/fake/FakePlatform.h"

namespace zibo {
namespace {

// Counts the numbers drawn from another's generator.
class CountingNumbers final : public Numbers {
  public:
    // Holds the wrapped generator by reference, so it must outlive this object; every call is
    // forwarded unchanged.
    explicit CountingNumbers(Numbers& inner) : inner_(inner) {}
    // Public so tests can reset it between cases and compare it to the number of rolls they
    // queued.
    int draws = 0;
    void Randomize() override { inner_.Randomize(); }
    float Rnd() override {
        // Each Rnd call counts once, whatever it returns, so a rejected wander roll still counts.
        ++draws;
        return inner_.Rnd();
    }
    std::string FormatNumber(std::int64_t value) override { return inner_.FormatNumber(value); }

  private:
    Numbers& inner_;
};

// The test double with the numbers drawn from its generator counted.
Platform Counted(FakePlatform& fake, CountingNumbers& numbers) {
    // The fake fills every role except the number source, which is the counter, so draws the model
    // makes through its numbers are counted.
    return {fake, fake, fake, fake, fake, fake, numbers};
}

// Generator values that make Rand(1, 10) give k and Rand(0, 3) give d.
float Roll10(int k) {
    // Puts r in the middle of k's tenth so Rand(1, 10) = 1 + whole part of 10 × r lands on k, e.g.
    // k = 4 gives 0.35 and 10 × 0.35 + 1 = 4.5, whole part 4.
    return static_cast<float>(k - 1) / 10.0f + 0.05f;
}
float Roll4(int d) {
    // The 0.1 offset stays inside a quarter, e.g. d = 2 gives 0.6 and 4 × 0.6 = 2.4, whole part 2.
    return static_cast<float>(d) / 4.0f + 0.1f;
}

// The cases sit on both sides of each boundary at multiples of 1 / (upper − lower + 1); a range of
// width one, as 5..5, gives lower for any draw.
TEST(RandTest, TakesTheWholePartOfTheScaledDrawInDoublePrecision) {
    struct Case {
        std::int32_t lower, upper;
        float r;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {1, 10, 0.0f, 1},
        {1, 10, 0.0999f, 1},
        {1, 10, 0.1f, 2},
        {1, 10, 0.99999994f, 10},
        // 0.7f is a little below 0.7: 10 × r + 1 stays below 8 in double precision, while
        // single precision would round it up to 8.
        {1, 10, 0.7f, 7},
        {0, 3, 0.0f, 0},
        {0, 3, 0.2499f, 0},
        {0, 3, 0.25f, 1},
        {0, 3, 0.74999f, 2},
        {0, 3, 0.99999994f, 3},
        {5, 5, 0.5f, 5},
    };
    FakePlatform platform;
    GameModel game(platform);
    for (const Case& c : cases) {
        // Replaces the queue with one value so each Rand call sees only this case's draw.
        platform.rnd = {c.r};
        EXPECT_EQ(Rand(game, c.lower, c.upper), c.expected)
            << c.lower << ".." << c.upper << " r=" << c.r;
    }
}

// Pixel x = (column − 1) × 32, so (32, 32) is cell (2, 2) and the small maze's far corner (704,
// 512) is cell (23, 17).
TEST(PlaceGhostsTest, PutsEachGhostInsideItsCornerOnBothMazes) {
    struct Case {
        const char* name;
        void (*load)(GameState&);
        std::int32_t farX, farY;
    };
    for (const Case& c : std::vector<Case>{{"small", LoadSmallMaze, 704, 512},
                                           {"large", LoadLargeMaze, 928, 640}}) {
        GameState gs;
        c.load(gs);
        for (Actor& g : gs.Ghosts) {
            // These values are preset so the checks below show PlaceGhosts writes only X, Y and
            // Direction; X = 999 shows X is overwritten.
            g.Scared = true;
            g.Smartness = 7;
            g.X = 999;
        }
        PlaceGhosts(gs);
        const std::int32_t expected[4][3] = {{32, 32, DirRight},
                                             {c.farX, 32, DirDown},
                                             {32, c.farY, DirUp},
                                             {c.farX, c.farY, DirLeft}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Actor& g = gs.Ghosts[i];
            EXPECT_EQ(g.X, expected[i][0]) << c.name << " ghost " << i;
            EXPECT_EQ(g.Y, expected[i][1]) << c.name << " ghost " << i;
            EXPECT_EQ(g.Direction, expected[i][2]) << c.name << " ghost " << i;
            // Nothing else is touched.
            EXPECT_TRUE(g.Scared);
            EXPECT_EQ(g.Smartness, 7);
            // Every corner cell is a junction.
            EXPECT_TRUE(gs.Maze.At(g.Y / 32 + 1, g.X / 32 + 1).IsJunction) << c.name << i;
        }
    }
}

// Trace: value 0 picks ghost 2 (at zero, stays 0); value 1 picks ghost 2 again, still zero, so it
// gets 1; value 2 rejects ghost 2 and takes ghost 0; value 3 rejects ghosts 0 and 2 and takes
// ghost 3. Ghost 1 is never picked and keeps 0.
TEST(DealSmartnessTest, DrawsAGhostForEachValueUntilItFindsOneStillAtZero) {
    FakePlatform platform;
    CountingNumbers numbers(platform);
    GameModel game(Counted(platform, numbers));
    platform.rnd = {
        Roll4(2),                     // 0 to ghost 2, which stays at 0
        Roll4(2),                     // 1 to ghost 2
        Roll4(2), Roll4(0),           // 2: ghost 2 is taken; ghost 0
        Roll4(0), Roll4(2), Roll4(3), // 3: ghosts 0 and 2 taken; ghost 3
    };
    DealSmartness(game);
    EXPECT_EQ(game.gs.Ghosts[0].Smartness, 2);
    EXPECT_EQ(game.gs.Ghosts[1].Smartness, 0);
    EXPECT_EQ(game.gs.Ghosts[2].Smartness, 1);
    EXPECT_EQ(game.gs.Ghosts[3].Smartness, 3);
    // 1 + 1 + 2 + 3 draws: one per rejected or accepted pick.
    EXPECT_EQ(numbers.draws, 7);
}

TEST(DealSmartnessTest, AlwaysGivesEachOfZeroToThreeOnce) {
    FakePlatform platform; // the fixed-seed generator
    GameModel game(platform);
    std::set<std::vector<int>> orders;
    for (int deal = 0; deal < 200; ++deal) {
        for (Actor& g : game.gs.Ghosts) {
            // The reset lets each deal start with every ghost at zero, as the first deal in a new
            // model does.
            g.Smartness = 0;
        }
        DealSmartness(game);
        std::vector<int> values;
        for (const Actor& g : game.gs.Ghosts) {
            values.push_back(g.Smartness);
        }
        orders.insert(values);
        std::multiset<int> sorted(values.begin(), values.end());
        // Comparing as a multiset checks that each of 0 to 3 appears once, whatever the order.
        EXPECT_EQ(sorted, (std::multiset<int>{0, 1, 2, 3}));
    }
    // Four values have 24 orders; more than 12 distinct ones over 200 deals shows the order
    // follows the generator.
    EXPECT_GT(orders.size(), 12u); // the orders vary
}

// A ghost at (3, 3) of a 5 × 5 maze in which only the named neighbours of that cell are open:
// R right, D down, L left, U up.
MazeLayout CrossingMaze(const std::string& open) {
    // '.' marks an open cell and 'X' a wall.
    auto has = [&](char side) { return open.find(side) != std::string::npos ? '.' : 'X'; };
    // The ghost's cell is the centre: column 3, row 3, counting from 1 as the pixel-to-cell rule
    // does (64 / 32 + 1 = 3).
    return {
        "XXXXX",
        std::string("XX") + has('U') + "XX",
        std::string("X") + has('L') + "." + has('R') + "X",
        std::string("XX") + has('D') + "XX",
        "XXXXX",
    };
}

// Target column and row use the same 1-based cells as the maze; `rolls` is the whole sequence the
// choice must draw, no more and no fewer.
struct DecisionCase {
    const char* name;
    const char* open;
    std::int16_t smartness;
    bool scared;
    std::int32_t direction;
    std::int16_t targetCol, targetRow;
    std::vector<float> rolls;
    std::int32_t expected;
};

// In these cases the first draw is Rand(1, 10) and the ghost chases when it is at most the
// smartness and the ghost isn't scared. A chase compares the column and row distances, e.g. target
// (6, 2) from (3, 3) is 3 across and 1 up, so horizontal. A wander draws Rand(0, 3), with 0 right,
// 1 down, 2 left and 3 up, until it gets an open way that isn't a reversal; a chase may reverse.
TEST(ChooseGhostDirectionTest, ChasesOrWandersByItsRules) {
    const std::vector<DecisionCase> cases = {
        // Whether the ghost chases.
        {"smartness 0 never chases",
         "RDLU",
         0,
         false,
         DirDown,
         1,
         3,
         {Roll10(1), Roll4(1)},
         DirDown},
        {"a roll equal to the smartness chases",
         "RDLU",
         3,
         false,
         DirDown,
         1,
         3,
         {Roll10(3)},
         DirLeft},
        {"a roll above the smartness wanders",
         "RDLU",
         3,
         false,
         DirDown,
         1,
         3,
         {Roll10(4), Roll4(0)},
         DirRight},
        {"smartness 10 chases on a roll of 10",
         "RDLU",
         10,
         false,
         DirRight,
         3,
         5,
         {Roll10(10)},
         DirDown},
        {"smartness above 10 chases", "RDLU", 12, false, DirRight, 3, 5, {Roll10(10)}, DirDown},
        {"a scared ghost never chases",
         "RDLU",
         10,
         true,
         DirDown,
         1,
         3,
         {Roll10(1), Roll4(0)},
         DirRight},
        // Which axis a chase tries.
        {"farther across: horizontal", "RDLU", 10, false, DirDown, 6, 2, {Roll10(1)}, DirRight},
        {"farther down: vertical", "RDLU", 10, false, DirRight, 4, 6, {Roll10(1)}, DirDown},
        {"equal distances: vertical first, up",
         "RDLU",
         10,
         false,
         DirRight,
         5,
         1,
         {Roll10(1)},
         DirUp},
        {"equal distances: vertical first, down",
         "RDLU",
         10,
         false,
         DirRight,
         1,
         5,
         {Roll10(1)},
         DirDown},
        {"equal distances, vertical blocked: horizontal",
         "RDL",
         10,
         false,
         DirDown,
         5,
         1,
         {Roll10(1)},
         DirRight},
        {"horizontal blocked: vertical", "DLU", 10, false, DirDown, 6, 2, {Roll10(1)}, DirUp},
        {"horizontal blocked, level: up", "DLU", 10, false, DirDown, 6, 3, {Roll10(1)}, DirUp},
        // The target on the ghost's own cell.
        {"own cell: up", "RDLU", 10, false, DirRight, 3, 3, {Roll10(1)}, DirUp},
        {"own cell, up blocked: left", "RDL", 10, false, DirRight, 3, 3, {Roll10(1)}, DirLeft},
        {"own cell, up and left blocked: wander",
         "RD",
         10,
         false,
         DirUp,
         3,
         3,
         {Roll10(1), Roll4(2), Roll4(1), Roll4(3), Roll4(0)},
         DirRight},
        // The target straight above behind a wall.
        {"above behind a wall: left", "RDL", 10, false, DirDown, 3, 1, {Roll10(1)}, DirLeft},
        {"above behind a wall, left blocked: wander, not right",
         "RD",
         10,
         false,
         DirLeft,
         3,
         1,
         {Roll10(1), Roll4(0), Roll4(1)},
         DirDown},
        {"both tries blocked: wander",
         "LD",
         10,
         false,
         DirLeft,
         5,
         1,
         {Roll10(1), Roll4(0), Roll4(1)},
         DirDown},
        // Reversal.
        {"a chasing ghost reverses", "RDLU", 10, false, DirRight, 1, 3, {Roll10(1)}, DirLeft},
        {"a wandering ghost never reverses",
         "RDLU",
         0,
         false,
         DirRight,
         1,
         3,
         {Roll10(1), Roll4(2), Roll4(2), Roll4(0)},
         DirRight},
        {"a wander skips walls",
         "RLU",
         0,
         false,
         DirUp,
         3,
         3,
         {Roll10(1), Roll4(1), Roll4(3)},
         DirUp},
    };
    // A fresh platform and counter per case, so `draws` starts at zero; ghost 1 at pixel (64, 64)
    // is on cell (3, 3).
    for (const DecisionCase& c : cases) {
        FakePlatform platform;
        CountingNumbers numbers(platform);
        GameModel game(Counted(platform, numbers));
        ParseMaze(game.gs, CrossingMaze(c.open));
        Actor& ghost = game.gs.Ghosts[1];
        ghost.X = 64;
        ghost.Y = 64;
        ghost.Direction = c.direction;
        ghost.Smartness = c.smartness;
        ghost.Scared = c.scared;
        game.chase.TargetCol = c.targetCol;
        game.chase.TargetRow = c.targetRow;
        platform.rnd.assign(c.rolls.begin(), c.rolls.end());
        ChooseGhostDirection(game, ghost);
        EXPECT_EQ(ghost.Direction, c.expected) << c.name;
        // The exact count shows, e.g., that a chase draws only its one Rand(1, 10).
        EXPECT_EQ(numbers.draws, static_cast<int>(c.rolls.size())) << c.name;
        // Position and Scared are checked too: only Direction may change.
        EXPECT_EQ(ghost.X, 64) << c.name;
        EXPECT_EQ(ghost.Y, 64) << c.name;
        EXPECT_EQ(ghost.Scared, c.scared) << c.name;
    }
}

// The candidate starts at the ghost's column or row and moves one cell toward the sign of d only
// when that neighbour is open (3 becomes 4 or 2); the choice is written either way, and d = 0
// counts as left or up.
TEST(TryStepTest, SetsTheChoiceEvenWhenAWallKeepsTheCandidate) {
    struct Case {
        const char* name;
        bool horizontal;
        const char* open;
        std::int16_t d;
        std::int32_t candidate, choice;
    };
    const std::vector<Case> cases = {
        {"right open", true, "R", 2, 4, DirRight},
        {"right blocked", true, "L", 2, 3, DirRight},
        {"left open", true, "L", -1, 2, DirLeft},
        {"left blocked", true, "R", -1, 3, DirLeft},
        {"level counts as left", true, "RL", 0, 2, DirLeft},
        {"down open", false, "D", 3, 4, DirDown},
        {"down blocked", false, "U", 3, 3, DirDown},
        {"up open", false, "U", -2, 2, DirUp},
        {"up blocked", false, "D", -2, 3, DirUp},
        {"level counts as up", false, "DU", 0, 2, DirUp},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        GameModel game(platform);
        ParseMaze(game.gs, CrossingMaze(c.open));
        std::int32_t candidate = 3;
        // 99 is no direction any case expects, so each case shows the choice was written.
        std::int32_t choice = 99;
        if (c.horizontal) {
            TryStepHorizontal(game, c.d, 3, 3, candidate, choice);
        } else {
            TryStepVertical(game, c.d, 3, 3, candidate, choice);
        }
        EXPECT_EQ(candidate, c.candidate) << c.name;
        EXPECT_EQ(choice, c.choice) << c.name;
    }
}

// The small maze: row 2 is "X.....X...X............X".
class GhostPassTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so platform and numbers exist before game takes
    // references to them.
    GhostPassTest() : game(Counted(platform, numbers)) { LoadSmallMaze(game.gs); }
    FakePlatform platform;
    CountingNumbers numbers{platform};
    GameModel game;
};

// (96, 32) is aligned on corridor cell (4, 2): its cell is written into the chase pair but nothing
// is drawn. Between cells neither happens. (32, 32) is the junction (2, 2), where each of the four
// ghosts decides with three draws, 12 in all.
TEST_F(GhostPassTest, AnAlignedGhostMarksItsCellAndDecidesOnlyOnAJunction) {
    struct Case {
        const char* name;
        std::int32_t x, y, direction;
        bool decides;
        std::int32_t chaseCol, chaseRow; // the pair starts at (20, 20)
    };
    const std::vector<Case> cases = {
        {"on a corridor cell", 96, 32, DirRight, false, 4, 2},
        {"between cells", 104, 32, DirRight, false, 20, 20},
        {"between cells, vertical", 32, 40, DirDown, false, 20, 20},
        {"on a junction", 32, 32, DirLeft, true, 2, 2},
    };
    for (const Case& c : cases) {
        // The first two fields are the chase pair, started at (20, 20) so an unchanged pair shows;
        // the target is (0, 0).
        game.chase = Chase{20, 20, 0, 0};
        for (Actor& g : game.gs.Ghosts) {
            // A default Actor clears what the previous case's pass left behind.
            g = Actor{};
            g.X = c.x;
            g.Y = c.y;
            g.Direction = c.direction;
            g.Smartness = 0;
        }
        numbers.draws = 0;
        // Wandering from the junction (2, 2) while moving left: right would be a reversal,
        // so down is the only way.
        platform.rnd = {};
        // Per ghost: a roll of 1 against smartness 0, so it wanders; a right, rejected as a
        // reversal; then down.
        for (int i = 0; i < 4; ++i) {
            platform.rnd.push_back(Roll10(1));
            platform.rnd.push_back(Roll4(0));
            platform.rnd.push_back(Roll4(1));
        }
        MoveGhosts(game);
        EXPECT_EQ(numbers.draws, c.decides ? 12 : 0) << c.name;
        EXPECT_EQ(game.chase.ChaseCol, c.chaseCol) << c.name;
        EXPECT_EQ(game.chase.ChaseRow, c.chaseRow) << c.name;
        for (const Actor& g : game.gs.Ghosts) {
            const std::int32_t d = c.decides ? DirDown : c.direction;
            EXPECT_EQ(g.Direction, d) << c.name;
            // The expected position comes from stepping a copy with AdvanceActor, so the test
            // checks one step after any decision without fixing the step length.
            Actor stepped;
            stepped.X = c.x;
            stepped.Y = c.y;
            stepped.Direction = d;
            AdvanceActor(stepped);
            EXPECT_EQ(g.X, stepped.X) << c.name;
            EXPECT_EQ(g.Y, stepped.Y) << c.name;
        }
    }
}

TEST_F(GhostPassTest, GhostsGoInOrderAndChaseTheTargetTakenBeforeThePass) {
    // Target: cell (2, 11), straight below ghost 1 on the left edge of the maze.
    game.chase = Chase{2, 11, 2, 11};
    Actor* g = game.gs.Ghosts.data();
    // Ghost 0 on a corridor cell, ghost 1 on the junction (2, 2), ghost 2 between cells,
    // ghost 3 scared on the corridor cell (3, 17).
    g[0] = Actor{.X = 96, .Y = 32, .Direction = DirRight, .Smartness = 10};
    g[1] = Actor{.X = 32, .Y = 32, .Direction = DirLeft, .Smartness = 10};
    g[2] = Actor{.X = 104, .Y = 32, .Direction = DirLeft, .Smartness = 10};
    g[3] = Actor{.X = 64, .Y = 512, .Direction = DirLeft, .Smartness = 10, .Scared = true};
    // One roll: only ghost 1 is on a junction; 10 against smartness 10 chases, and target (2, 11)
    // is 9 rows straight down.
    platform.rnd = {Roll10(10)};
    MoveGhosts(game);
    // Ghost 1 chased (2, 11), not ghost 0's cell (4, 2), which was written into the pair first.
    EXPECT_EQ(g[1].Direction, DirDown);
    // From 32 to 40: one step of 8 pixels after turning down.
    EXPECT_EQ(g[1].Y, 40);
    EXPECT_EQ(numbers.draws, 1);
    // The pair holds the cell of the last aligned ghost; the target is unchanged.
    EXPECT_EQ(game.chase.ChaseCol, 3);
    EXPECT_EQ(game.chase.ChaseRow, 17);
    EXPECT_EQ(game.chase.TargetCol, 2);
    EXPECT_EQ(game.chase.TargetRow, 11);
    // Every ghost stepped, the scared one at the same speed.
    EXPECT_EQ(g[0].X, 104);
    EXPECT_EQ(g[2].X, 96);
    // Ghost 2 goes from 104 to 96 and ghost 3 from 64 to 56, so scared or not, each moves 8 pixels
    // left.
    EXPECT_EQ(g[3].X, 56);
}

// In these cases corners are compared in the order top-left, top-right, bottom-left, bottom-right
// and a tie keeps the earlier one; e.g. from the small maze's centre (368, 272) every corner is
// 336 across and 240 down.
TEST(SendGhostToFarCornerTest, GoesToTheFarthestCornerAndTakesTheFirstOnATie) {
    struct Case {
        const char* name;
        void (*load)(GameState&);
        std::int32_t x, y;
        std::int32_t cornerX, cornerY;
    };
    const std::vector<Case> cases = {
        {"from top-left", LoadSmallMaze, 32, 32, 704, 512},
        {"from near top-right", LoadSmallMaze, 640, 64, 32, 512},
        {"from near bottom-left", LoadSmallMaze, 64, 480, 704, 32},
        {"from bottom-right", LoadSmallMaze, 704, 512, 32, 32},
        {"centre: all four tie, top-left", LoadSmallMaze, 368, 272, 32, 32},
        {"left edge middle: right corners tie, top-right", LoadSmallMaze, 32, 272, 704, 32},
        {"top edge middle: bottom corners tie, bottom-left", LoadSmallMaze, 368, 32, 32, 512},
        {"bottom edge middle: top corners tie, top-left", LoadSmallMaze, 368, 512, 32, 32},
        {"large, from top-left", LoadLargeMaze, 32, 32, 928, 640},
        {"large centre: top-left", LoadLargeMaze, 480, 336, 32, 32},
        {"large, right edge middle: top-left", LoadLargeMaze, 928, 336, 32, 32},
    };
    for (const Case& c : cases) {
        GameState gs;
        c.load(gs);
        Actor ghost;
        ghost.X = c.x;
        ghost.Y = c.y;
        ghost.Direction = DirUp;
        ghost.Scared = true;
        ghost.Smartness = 4;
        // Only X, Y and Scared may change; Scared is cleared.
        SendGhostToFarCorner(gs, ghost);
        EXPECT_EQ(ghost.X, c.cornerX) << c.name;
        EXPECT_EQ(ghost.Y, c.cornerY) << c.name;
        EXPECT_FALSE(ghost.Scared) << c.name;
        EXPECT_EQ(ghost.Direction, DirUp) << c.name;
        EXPECT_EQ(ghost.Smartness, 4) << c.name;
    }
}

TEST(DistanceTest, MeasuresFromTheActorsXAndTheGivenY) {
    Actor a;
    a.X = 10;
    a.Y = 999; // not used: the caller passes y
    // A 3-4-5 triangle: x goes from 10 to 13 and y from 20 to 24.
    EXPECT_DOUBLE_EQ(Distance(a, 20, 13, 24), 5.0);
    EXPECT_DOUBLE_EQ(Distance(a, 20, 10, 20), 0.0);
    EXPECT_DOUBLE_EQ(MaxOf(1.5, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(MaxOf(2.5, 1.5), 2.5);
    // Equal arguments give that value back.
    EXPECT_DOUBLE_EQ(MaxOf(-1.0, -1.0), -1.0);
}

// Where an actor may be: on the 8-pixel grid, on the 32-pixel grid along at least one axis, and
// over open cells only (its own cell and, between cells, the next one along its axis).
::testing::AssertionResult OnTheGridAndOpen(const GameState& gs, const Actor& a) {
    if (a.X % 8 != 0 || a.Y % 8 != 0) {
        return ::testing::AssertionFailure() << "off the 8-pixel grid at " << a.X << "," << a.Y;
    }
    if (a.X % 32 != 0 && a.Y % 32 != 0) {
        return ::testing::AssertionFailure()
               << "between cells on both axes at " << a.X << "," << a.Y;
    }
    // Cells count from 1, so pixel (104, 32) is column 4, row 2, and being between columns it also
    // covers column 5.
    const std::int32_t col = a.X / 32 + 1;
    const std::int32_t row = a.Y / 32 + 1;
    const std::int32_t nextCol = a.X % 32 != 0 ? col + 1 : col;
    const std::int32_t nextRow = a.Y % 32 != 0 ? row + 1 : row;
    if (!CellIsOpen(gs, col, row) || !CellIsOpen(gs, nextCol, nextRow)) {
        return ::testing::AssertionFailure() << "in a wall at " << a.X << "," << a.Y;
    }
    return ::testing::AssertionSuccess();
}

struct RunCase {
    const char* name;
    void (*load)(GameState&);
};

// Lets gtest print a case by its name.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class LongRunTest : public ::testing::TestWithParam<RunCase> {};

// 20000 frames with held keys changing every 5 frames and Scared flipping every 400; every actor
// is checked each frame, after both player and ghosts have moved.
TEST_P(LongRunTest, NoActorEverEntersAWallOrLeavesTheGrid) {
    FakePlatform platform; // the fixed-seed generator drives the ghosts
    GameModel game(platform);
    GameState& gs = game.gs;
    GetParam().load(gs);
    gs.Player.X = (gs.StartCol - 1) * 32;
    gs.Player.Y = (gs.StartRow - 1) * 32;
    PlaceGhosts(gs);
    DealSmartness(game);
    for (Actor& g : gs.Ghosts) {
        // Adding 3 keeps the dealt values distinct, now 3 to 6.
        g.Smartness = static_cast<std::int16_t>(g.Smartness + 3); // level 4: 30 % to 60 %
    }

    // The player's keys come from a generator of their own.
    std::uint32_t keySeed = 7;
    const int arrows[4] = {vk::Up, vk::Down, vk::Right, vk::Left};
    std::set<std::pair<int, int>> playerCells;
    std::set<std::pair<int, int>> ghostCells[4];
    for (int frame = 0; frame < 20000; ++frame) {
        if (frame % 5 == 0) {
            for (int key : arrows) {
                platform.HoldKey(key, false);
            }
            // A linear congruential step wrapping at 2^32, kept apart from the fake's generator so
            // key choices don't shift the ghosts' draws.
            keySeed = keySeed * 1664525u + 1013904223u;
            // The high bits are used; the low bits of such a generator cycle quickly.
            const std::uint32_t pick = (keySeed >> 16) % 6; // 4 and 5: hold nothing
            if (pick < 4) {
                platform.HoldKey(arrows[pick], true);
            }
        }
        // Flips on frames 200, 600, 1000 and so on, so ghosts spend alternate 400-frame spells
        // scared.
        if (frame % 400 == 200) {
            for (Actor& g : gs.Ghosts) {
                g.Scared = !g.Scared;
            }
        }
        // Keys are read, then the player is steered, then it steps only while Moving, then the
        // ghosts move.
        PollArrowKeys(game);
        SteerPlayer(game);
        if (gs.Player.Moving) {
            AdvanceActor(gs.Player);
        }
        MoveGhosts(game);
        ASSERT_TRUE(OnTheGridAndOpen(gs, gs.Player)) << "player, frame " << frame;
        playerCells.insert({gs.Player.X / 32, gs.Player.Y / 32});
        for (std::size_t i = 0; i < 4; ++i) {
            Actor& g = gs.Ghosts[i];
            // A ghost sent to its corner is checked at that corner just below, so the teleport is
            // covered by the same rule.
            if (g.Scared && ActorsTouch(g, gs.Player)) {
                SendGhostToFarCorner(gs, g);
            }
            ASSERT_TRUE(OnTheGridAndOpen(gs, g)) << "ghost " << i << ", frame " << frame;
            ghostCells[i].insert({g.X / 32, g.Y / 32});
        }
    }
    // The run went about the maze, so the checks above saw much of it.
    EXPECT_GT(playerCells.size(), 60u);
    for (const auto& cells : ghostCells) {
        // Each ghost must also have covered more than 60 cells.
        EXPECT_GT(cells.size(), 60u);
    }
}

// The third argument names the two instances after their cases.
INSTANTIATE_TEST_SUITE_P(BothMazes, LongRunTest,
                         ::testing::Values(RunCase{"small", LoadSmallMaze},
                                           RunCase{"large", LoadLargeMaze}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zibo
