#pragma once
// The game's model: its state, the chase that lives for one run of the frame loop, and the
// platform it reads the keyboard, random numbers and the program's files through. The maze,
// the actors, the ghosts and the rules work on it alone; drawing and everything above it take
// the whole Game, which adds the pictures.

#include <cstdint>

#include "game/GameState.h"
#include "platform/Platform.h"

namespace zibo {

// The chase pair, written by the player's steering and the ghost pass, and the chase target,
// copied from it once per frame. They live for one run of the frame loop.
struct Chase {
    std::int32_t ChaseCol = 0;
    std::int32_t ChaseRow = 0;
    std::int16_t TargetCol = 0;
    std::int16_t TargetRow = 0;
};

struct GameModel {
    explicit GameModel(const Platform& p) : platform(p) {}

    Platform platform;
    GameState gs;
    Chase chase;
};

} // namespace zibo
