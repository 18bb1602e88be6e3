/*
 * Holds the actor rules shared by the frame loop and the ghosts. These cover turning a direction
 * round, neighbour and openness tests on 1-based cells, pixel-to-cell mapping, arrow-key polling,
 * player steering, the fixed step and the contact test. Each frame PollArrowKeys records a wish,
 * SteerPlayer grants it only where the grid allows and writes game.chase, and AdvanceActor then
 * moves the actor.
 */
#include "game/Actors.h"

#include <cstdlib>

#include "game/Maze.h"

namespace zibo {

namespace {
// Divides kCell evenly, so an actor leaving an aligned spot is aligned again after four steps (4 ×
// 8 = 32); player turns and ghost junction choices wait for that.
constexpr std::int32_t kStep = 8; // pixels an actor moves a frame

// Rounds towards minus infinity, so a pixel left of or above the playfield finds its cell too.
std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    std::int32_t q = a / b;
    // Plain division truncates towards zero: -8 / 32 gives 0 with remainder -8, the signs differ,
    // so q becomes -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}
} // namespace

std::int32_t ReverseDirection(std::int32_t direction) {
    switch (direction) {
    case DirRight:
        return DirLeft;
    case DirDown:
        return DirUp;
    case DirLeft:
        return DirRight;
    case DirUp:
        return DirDown;
    default:
        return DirRight;
    }
}

bool KeyIsDown(GameModel& game, std::int16_t keyCode) {
    return (game.platform.events.GetKeyState(keyCode) & kKeyDownBit) != 0;
}

std::int32_t AbsDiff(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::llabs(static_cast<long long>(a) - b));
}

void NeighbourCell(std::int32_t direction, std::int32_t& column, std::int32_t& row) {
    switch (direction) {
    case DirRight:
        ++column;
        break;
    case DirDown:
        ++row;
        break;
    case DirLeft:
        --column;
        break;
    case DirUp:
        --row;
        break;
    default:
        break;
    }
}

bool CellIsOpen(const GameState& gs, std::int32_t column, std::int32_t row) {
    // Contains is tested first so At never indexes outside the grid.
    return gs.Maze.Contains(row, column) && IsOpen(gs.Maze, row, column);
}

bool IsAligned(const Actor& actor) {
    return actor.X % kCell == 0 && actor.Y % kCell == 0;
}

std::int32_t CellColumnOf(const Actor& actor) {
    // X = 70 gives column 3; X = -8 gives FloorDiv -1, so column 0, outside the maze.
    return FloorDiv(actor.X, kCell) + 1;
}

std::int32_t CellRowOf(const Actor& actor) {
    return FloorDiv(actor.Y, kCell) + 1;
}

void PollArrowKeys(GameModel& game) {
    struct ArrowKey {
        std::int16_t key;
        std::int32_t direction;
    };
    // Later keys win: left over right over down over up.
    static constexpr ArrowKey kArrows[] = {
        {vk::Up, DirUp}, {vk::Down, DirDown}, {vk::Right, DirRight}, {vk::Left, DirLeft}};
    Actor& player = game.gs.Player;
    for (const ArrowKey& arrow : kArrows) {
        if (KeyIsDown(game, arrow.key)) {
            player.WantedDirection = arrow.direction;
            // Nothing here clears Moving, so it stays on after the key is released until the
            // player is stopped elsewhere, such as at a wall in SteerPlayer.
            player.Moving = true;
        }
    }
}

void SteerPlayer(GameModel& game) {
    Actor& player = game.gs.Player;
    Chase& chase = game.chase;
    if (!IsAligned(player)) {
        // Between cells the player may only turn back; a sideways wish waits.
        if (player.WantedDirection == ReverseDirection(player.Direction)) {
            player.Direction = player.WantedDirection;
            chase.ChaseCol = CellColumnOf(player);
            chase.ChaseRow = CellRowOf(player);
        }
    } else {
        // Aligned, so both are exact multiples of kCell; (64, 32) is column 3, row 2.
        const std::int32_t column = player.X / kCell + 1;
        const std::int32_t row = player.Y / kCell + 1;
        chase.ChaseCol = column;
        chase.ChaseRow = row;
        std::int32_t wantedCol = column;
        std::int32_t wantedRow = row;
        NeighbourCell(player.WantedDirection, wantedCol, wantedRow);
        if (CellIsOpen(game.gs, wantedCol, wantedRow)) {
            player.Direction = player.WantedDirection;
        } else {
            std::int32_t aheadCol = column;
            std::int32_t aheadRow = row;
            NeighbourCell(player.Direction, aheadCol, aheadRow);
            // The wish is blocked; the player keeps its direction unless the cell ahead is a wall
            // too, and then stops on this cell.
            if (!CellIsOpen(game.gs, aheadCol, aheadRow)) {
                player.Moving = false;
            }
        }
    }
    // The target copies the pair as it stands; in a frame where neither branch wrote it, it holds
    // the last write, possibly from the previous frame's ghost pass.
    chase.TargetCol = static_cast<std::int16_t>(chase.ChaseCol);
    chase.TargetRow = static_cast<std::int16_t>(chase.ChaseRow);
}

void AdvanceActor(Actor& actor) {
    switch (actor.Direction) {
    case DirRight:
        actor.X += kStep;
        break;
    case DirDown:
        actor.Y += kStep;
        break;
    case DirLeft:
        actor.X -= kStep;
        break;
    case DirUp:
        actor.Y -= kStep;
        break;
    default:
        break;
    }
}

bool ActorsTouch(const Actor& ghost, const Actor& player) {
    // Ghost X 100 and player X 116 differ by 16 and touch; 117 would not.
    return AbsDiff(ghost.X + 16, player.X + 16) <= 16 && AbsDiff(ghost.Y + 16, player.Y + 16) <= 16;
}

} // namespace zibo
