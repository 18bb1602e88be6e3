#pragma once
// Drawing the actors over the maze, and the player's eating, which happens as it is drawn.

#include <cstdint>

#include "graphics/Game.h"

namespace zibo {

// The actor index of DrawActor for the player; ghosts are 0 to 3.
inline constexpr std::int16_t kPlayerIndex = -1;

// Wipes the actor's last image: redraws the cell it is moving into (its own cell when aligned)
// and the cell behind that one.
void EraseActor(Game& game, const Actor& actor);
// Draws the actor from its picture sheet with transparent parts. For the player (index −1) the
// pellet or power-up of the cell it stands exactly on is eaten first, and the mouth moves.
void DrawActor(Game& game, const Actor& actor, std::int16_t index);

// Every actor in the order of a frame: the player, then the ghosts 0 to 3.
void EraseActors(Game& game);
void DrawActors(Game& game);

} // namespace zibo
