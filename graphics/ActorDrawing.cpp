#include "graphics/ActorDrawing.h"

#include "game/Actors.h"
#include "game/Cues.h"
#include "game/Rules.h"
#include "graphics/MazeDrawing.h"

namespace zibo {

namespace {

void DrawTileInside(Game& game, std::int32_t column, std::int32_t row) {
    if (game.gs.Maze.Contains(row, column)) {
        DrawTile(game, static_cast<std::int16_t>(column), static_cast<std::int16_t>(row));
    }
}

// The player eats what lies in the cell it stands exactly on; a pellet sounds its cue.
void Eat(Game& game, std::int32_t column, std::int32_t row) {
    GameState& gs = game.gs;
    // Before the first maze there is no cell to eat from.
    if (row > gs.MazeRows || column > gs.MazeCols || !gs.Maze.Contains(row, column)) {
        return;
    }
    if (EatCell(gs, gs.Maze.At(row, column)) == Eaten::Pellet && gs.SoundOn) {
        PlaySoundFile(game, game.platform.files.AppPath() + kPelletCue, false);
    }
}

} // namespace

void EraseActor(Game& game, const Actor& actor) {
    std::int32_t column = CellColumnOf(actor);
    std::int32_t row = CellRowOf(actor);
    if (!IsAligned(actor)) {
        // The leading cell: the one the actor is moving into.
        if (actor.Direction == DirRight) {
            ++column;
        } else if (actor.Direction == DirDown) {
            ++row;
        }
    }
    // The trailing cell lies on the side the actor comes from.
    std::int32_t trailColumn = column;
    std::int32_t trailRow = row;
    NeighbourCell(ReverseDirection(actor.Direction), trailColumn, trailRow);
    if (actor.Direction < DirRight || actor.Direction > DirUp) {
        trailColumn = column;
        trailRow = row;
    }
    DrawTileInside(game, column, row);
    DrawTileInside(game, trailColumn, trailRow);
}

void DrawActor(Game& game, const Actor& actor, std::int16_t index) {
    GameState& gs = game.gs;
    if (index < kPlayerIndex || index > 3) {
        return;
    }
    const bool isPlayer = index == kPlayerIndex;
    if (isPlayer && IsAligned(actor)) {
        Eat(game, CellColumnOf(actor), CellRowOf(actor));
    }

    const int x0 = actor.Direction * kCell;
    const Surface& sheet = isPlayer ? game.pics.pGob[gs.MouthFrame == 0 ? 0 : 1]
                                    : game.pics.pGhost[static_cast<std::size_t>(index)];
    Surface& playfield = game.platform.window.Playfield();
    // The mask blackens the actor's footprint; the picture then fills it, and both leave the
    // transparent parts as the playfield shows them.
    BitBlt(playfield, actor.X, actor.Y, kCell, kCell, sheet, x0, kCell, RasterOp::SRCAND);
    const int y0 = !isPlayer && actor.Scared && !gs.Blink ? 2 * kCell : 0;
    BitBlt(playfield, actor.X, actor.Y, kCell, kCell, sheet, x0, y0, RasterOp::SRCPAINT);

    if (isPlayer && actor.Moving) {
        gs.MouthFrame = gs.MouthFrame == 0 ? 1 : 0;
    }
}

void EraseActors(Game& game) {
    EraseActor(game, game.gs.Player);
    for (const Actor& ghost : game.gs.Ghosts) {
        EraseActor(game, ghost);
    }
}

void DrawActors(Game& game) {
    DrawActor(game, game.gs.Player, kPlayerIndex);
    for (std::int16_t i = 0; i < 4; ++i) {
        DrawActor(game, game.gs.Ghosts[static_cast<std::size_t>(i)], i);
    }
}

} // namespace zibo
