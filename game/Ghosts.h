#pragma once
// The ghosts: where they start, how clever each one is, how each decides at a junction (chase
// the player or wander), and where an eaten ghost goes.

#include <cstdint>

#include "game/Model.h"

namespace zibo {

// A whole number from lLowerBound to lUpperBound inclusive, from the platform's generator.
std::int32_t Rand(GameModel& game, std::int32_t lLowerBound, std::int32_t lUpperBound);

// Each ghost on the cell diagonally inside its corner of the border: 0 top-left facing right,
// 1 top-right facing down, 2 bottom-left facing up, 3 bottom-right facing left.
void PlaceGhosts(GameState& gs);
// Smartness 0, 1, 2 and 3 over the four ghosts in a random order.
void DealSmartness(GameModel& game);
// One frame of the ghosts: each in turn marks its cell for the chase when aligned, decides when
// aligned on a junction, and steps.
void MoveGhosts(GameModel& game);
// The decision of a ghost aligned on a junction: chase the frame's target or wander.
void ChooseGhostDirection(GameModel& game, Actor& ghost);
// One try of a chase along an axis: the choice is set even when a wall blocks the step.
void TryStepHorizontal(GameModel& game, std::int16_t dx, std::int32_t column, std::int32_t row,
                       std::int32_t& candidateColumn, std::int32_t& choice);
void TryStepVertical(GameModel& game, std::int16_t dy, std::int32_t column, std::int32_t row,
                     std::int32_t& candidateRow, std::int32_t& choice);
// An eaten ghost goes to the farthest corner (the first in the order top-left, top-right,
// bottom-left, bottom-right on a tie) and is no longer scared.
void SendGhostToFarCorner(GameState& gs, Actor& ghost);
// Straight-line distance from (actor's X, y) to (cornerX, cornerY).
double Distance(const Actor& actor, std::int32_t y, std::int32_t cornerX, std::int32_t cornerY);
double MaxOf(double a, double b);

} // namespace zibo
