/*
 * Places the ghosts, deals their smartness and moves them one frame at a time. MoveGhosts steps
 * each ghost every frame and, when it is aligned on a junction, calls ChooseGhostDirection. That
 * either heads for the chase target SteerPlayer copied earlier in the frame, trying the longer
 * axis first through the TryStep helpers, or wanders. Corners derives the four home cells from the
 * maze size for both the start placement and SendGhostToFarCorner.
 */
#include "game/Ghosts.h"

#include <cmath>
#include <cstdlib>

#include "game/Actors.h"

namespace zibo {

namespace {

struct Corner {
    std::int32_t x;
    std::int32_t y;
};

// The four home corners in the order top-left, top-right, bottom-left, bottom-right.
std::array<Corner, 4> Corners(const GameState& gs) {
    // Column MazeCols - 1 is the last inside the border, at pixel (MazeCols - 2) × kCell; 24
    // columns give farX = 704.
    const std::int32_t farX = (static_cast<std::int32_t>(gs.MazeCols) - 2) * kCell;
    const std::int32_t farY = (static_cast<std::int32_t>(gs.MazeRows) - 2) * kCell;
    return {Corner{kCell, kCell}, Corner{farX, kCell}, Corner{kCell, farY}, Corner{farX, farY}};
}
} // namespace

std::int32_t Rand(GameModel& game, std::int32_t lLowerBound, std::int32_t lUpperBound) {
    const double r = static_cast<double>(game.platform.numbers.Rnd());
    const double span = static_cast<double>(lUpperBound) - static_cast<double>(lLowerBound) + 1.0;
    // With r = 0.25, Rand(1, 10) gives floor(10 × 0.25 + 1) = 3.
    return static_cast<std::int32_t>(std::floor(span * r + static_cast<double>(lLowerBound)));
}

void PlaceGhosts(GameState& gs) {
    static constexpr std::int32_t kFacing[4] = {DirRight, DirDown, DirUp, DirLeft};
    const std::array<Corner, 4> corners = Corners(gs);
    for (std::size_t i = 0; i < 4; ++i) {
        gs.Ghosts[i].X = corners[i].x;
        gs.Ghosts[i].Y = corners[i].y;
        // Only position and direction are set; Scared and Smartness keep their values.
        gs.Ghosts[i].Direction = kFacing[i];
    }
}

void DealSmartness(GameModel& game) {
    std::array<Actor, 4>& ghosts = game.gs.Ghosts;
    // One game per window: every ghost starts the game at 0.
    for (Actor& ghost : ghosts) {
        ghost.Smartness = 0;
    }
    // Only a ghost still at 0 can be picked. The pass for 0 writes 0 onto a ghost that stays
    // pickable, passes 1, 2 and 3 each take a different ghost, and the one left keeps 0.
    for (std::int16_t j = 0; j <= 3; ++j) {
        std::int32_t d = 0;
        do {
            d = Rand(game, 0, 3);
        } while (ghosts[static_cast<std::size_t>(d)].Smartness != 0);
        ghosts[static_cast<std::size_t>(d)].Smartness = j;
    }
}

void MoveGhosts(GameModel& game) {
    for (Actor& ghost : game.gs.Ghosts) {
        if (IsAligned(ghost)) {
            const std::int32_t column = ghost.X / kCell + 1;
            const std::int32_t row = ghost.Y / kCell + 1;
            // This overwrites the player's chase pair, but SteerPlayer already copied this frame's
            // target, so the chase now is unaffected.
            game.chase.ChaseCol = column;
            game.chase.ChaseRow = row;
            // Contains guards At; a ghost between cells or off the junctions keeps its direction.
            if (game.gs.Maze.Contains(row, column) && game.gs.Maze.At(row, column).IsJunction) {
                ChooseGhostDirection(game, ghost);
            }
        }
        AdvanceActor(ghost);
    }
}

void ChooseGhostDirection(GameModel& game, Actor& ghost) {
    const std::int32_t column = ghost.X / kCell + 1;
    const std::int32_t row = ghost.Y / kCell + 1;
    std::int32_t candidateColumn = column;
    std::int32_t candidateRow = row;
    std::int32_t choice = ghost.Direction;

    const std::int32_t roll = Rand(game, 1, 10);
    // Rolls run 1 to 10, so Smartness s chases on s of the ten values; 0 never chases, nor does a
    // scared ghost.
    if (ghost.Smartness >= roll && !ghost.Scared) {
        const auto dx = static_cast<std::int16_t>(game.chase.TargetCol - column);
        const auto dy = static_cast<std::int16_t>(game.chase.TargetRow - row);
        // A tie tries vertical first. Ghost at column 5, row 3 with target (9, 4): dx = 4, dy = 1,
        // so it tries right, then down only if (6, 3) is a wall.
        if (std::abs(dx) > std::abs(dy)) {
            TryStepHorizontal(game, dx, column, row, candidateColumn, choice);
            if (candidateColumn == column) {
                TryStepVertical(game, dy, column, row, candidateRow, choice);
            }
        } else {
            TryStepVertical(game, dy, column, row, candidateRow, choice);
            if (candidateRow == row) {
                TryStepHorizontal(game, dx, column, row, candidateColumn, choice);
            }
        }
    }

    // Reached when the roll failed, the ghost is scared, or both tried steps were walls.
    if (candidateColumn == column && candidateRow == row) {
        // Wander: any open way but back.
        do {
            candidateColumn = column;
            candidateRow = row;
            choice = Rand(game, 0, 3);
            NeighbourCell(choice, candidateColumn, candidateRow);
        } while (!(CellIsOpen(game.gs, candidateColumn, candidateRow) &&
                   ghost.Direction != ReverseDirection(choice)));
    }
    // A chase choice skips the turn-back check the wander loop applies.
    ghost.Direction = choice;
}

void TryStepHorizontal(GameModel& game, std::int16_t dx, std::int32_t column, std::int32_t row,
                       std::int32_t& candidateColumn, std::int32_t& choice) {
    // A dx of 0 takes the left branch.
    if (dx > 0) {
        if (CellIsOpen(game.gs, column + 1, row)) {
            candidateColumn = column + 1;
        }
        choice = DirRight;
    } else {
        if (CellIsOpen(game.gs, column - 1, row)) {
            candidateColumn = column - 1;
        }
        choice = DirLeft;
    }
}

void TryStepVertical(GameModel& game, std::int16_t dy, std::int32_t column, std::int32_t row,
                     std::int32_t& candidateRow, std::int32_t& choice) {
    if (dy > 0) {
        if (CellIsOpen(game.gs, column, row + 1)) {
            candidateRow = row + 1;
        }
        choice = DirDown;
    } else {
        if (CellIsOpen(game.gs, column, row - 1)) {
            candidateRow = row - 1;
        }
        choice = DirUp;
    }
}

void SendGhostToFarCorner(GameState& gs, Actor& ghost) {
    const std::array<Corner, 4> corners = Corners(gs);
    const double tl = Distance(ghost, ghost.Y, corners[0].x, corners[0].y);
    const double tr = Distance(ghost, ghost.Y, corners[1].x, corners[1].y);
    const double bl = Distance(ghost, ghost.Y, corners[2].x, corners[2].y);
    const double br = Distance(ghost, ghost.Y, corners[3].x, corners[3].y);
    // Equality below is exact since farthest is one of the four values itself.
    const double farthest = MaxOf(MaxOf(MaxOf(tr, tl), br), bl);
    const double distances[4] = {tl, tr, bl, br};
    for (std::size_t i = 0; i < 4; ++i) {
        if (distances[i] == farthest) {
            ghost.X = corners[i].x;
            ghost.Y = corners[i].y;
            break;
        }
    }
    // The moved ghost is dangerous again while the others may still be scared.
    ghost.Scared = false;
}

double Distance(const Actor& actor, std::int32_t y, std::int32_t cornerX, std::int32_t cornerY) {
    const double across = static_cast<double>(cornerX) - static_cast<double>(actor.X);
    const double down = static_cast<double>(cornerY) - static_cast<double>(y);
    // From (32, 32) to (704, 512): across 672, down 480, distance √681984 ≈ 825.8.
    return std::sqrt(across * across + down * down);
}

double MaxOf(double a, double b) {
    return a >= b ? a : b;
}

} // namespace zibo
