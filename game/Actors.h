#pragma once
// The actors: direction codes, the player's arrow keys and steering, one step of any actor and
// the contact test between a ghost and the player.

#include <cstdint>

#include "game/Model.h"

namespace zibo {

// Right and left swap, down and up swap; anything else gives right.
std::int32_t ReverseDirection(std::int32_t direction);
// True while the key is held down.
bool KeyIsDown(GameModel& game, std::int16_t keyCode);
// |a − b|.
std::int32_t AbsDiff(std::int32_t a, std::int32_t b);

// The cell next to (column, row) in the direction; other codes leave the cell as it is.
void NeighbourCell(std::int32_t direction, std::int32_t& column, std::int32_t& row);
// A cell is open when it lies inside the maze and is anything but a wall.
bool CellIsOpen(const GameState& gs, std::int32_t column, std::int32_t row);
// Both coordinates on the 32-pixel grid.
bool IsAligned(const Actor& actor);
// The cell that holds the actor's top-left pixel.
std::int32_t CellColumnOf(const Actor& actor);
std::int32_t CellRowOf(const Actor& actor);

// Samples the four arrow keys: the last held one in the order up, down, right, left wins.
void PollArrowKeys(GameModel& game);
// Turns, reverses or stops the player, writes the chase pair and takes the frame's chase target.
void SteerPlayer(GameModel& game);
// 8 pixels in the actor's direction; the maze is not looked at.
void AdvanceActor(Actor& actor);
// The ghost touches the player when their corners are at most 16 pixels apart on both axes.
bool ActorsTouch(const Actor& ghost, const Actor& player);

} // namespace zibo
