#pragma once
// The frame loop: one run of frames for one life on one level, and the game's pause that keeps
// the window alive.

#include <cstdint>

#include "game/Rules.h" // CountDownPowerTimer, a step of every frame
#include "graphics/Game.h"

namespace zibo {

// Plays frames until the level's completion is detected, the player is caught or a quit is
// asked for; at least one of LevelDone, Dying and QuitRequested is set on return.
void GameLoop(Game& game);
// The player eats the scared ghosts it touches and is caught by an unscared one (once a frame).
void ResolveContacts(Game& game);
// One extra life when the score has passed the next 10,000 points.
void AwardExtraLife(Game& game);
// Waits until the tick counter has advanced by lMilliseconds, pumping events all the while.
void TickCountPause(Game& game, std::int32_t lMilliseconds);
// Milliseconds from earlier to later on the wrapping 32-bit tick counter.
std::int32_t TickDiff(std::int32_t later, std::int32_t earlier);
// The tick ms milliseconds after tick, on the wrapping 32-bit tick counter.
std::int32_t TickAdd(std::int32_t tick, std::int32_t ms);
// The tick at which a frame that began at frameTick ends: frameTick + 1000 / speed, rounded to
// the nearest whole tick, an exact half to the even one.
std::int32_t FrameDeadline(std::int32_t frameTick, std::int16_t speed);

} // namespace zibo
