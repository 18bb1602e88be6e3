#pragma once
// The rules of the game in numbers, and the steps that apply them to the game's state: what
// eating is worth, how long a power-up lasts and how the scared ghosts blink at its end, what
// an eaten ghost is worth, the extra lives, and the speed and cleverness of each level.

#include <cstdint>

#include "game/GameState.h"

namespace zibo {

inline constexpr std::int16_t kLevels = 5;
inline constexpr std::int16_t kStartLives = 3;

inline constexpr std::int32_t kPelletPoints = 10;
inline constexpr std::int32_t kPowerUpPoints = 50;
// Frames the ghosts stay scared after a power-up; in the last kBlinkWindow frames they show
// their normal picture in stretches of kBlinkStride frames.
inline constexpr std::int16_t kPowerUpFrames = 120;
inline constexpr std::int16_t kBlinkWindow = 40;
inline constexpr std::int16_t kBlinkStride = 5;
// An eaten ghost is worth kFirstGhostValue, each further one in the same power-up twice the one
// before.
inline constexpr std::int32_t kFirstGhostValue = 200;
inline constexpr std::int32_t kGhostValueGrowth = 2;
// One more life each time the score passes another multiple of this.
inline constexpr std::int64_t kExtraLifeStride = 10000;

// Frames per second on a level: 14 on the first, one more on each after it.
std::int16_t SpeedOfLevel(std::int16_t level);

// What the player ate from the cell it stands exactly on.
enum class Eaten { Nothing, Pellet, PowerUp };
// A pellet scores and is counted; a power-up scores, is counted and scares every ghost for
// kPowerUpFrames frames. The cell is bare floor afterwards.
Eaten EatCell(GameState& gs, MazeCell& cell);
// The frame's power-up timer: counts down, blinks the scared ghosts in its last frames and ends
// the power-up at 0.
void CountDownPowerTimer(GameState& gs);
// A cleared level: the next one, a frame per second faster, with every ghost a little more
// likely to chase.
void NextLevel(GameState& gs);

} // namespace zibo
