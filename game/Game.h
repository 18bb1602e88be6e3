#pragma once
// Everything the game window owns for its whole life: the game state, the pictures and the
// platform it draws and listens through. Every procedure of the game takes it.

#include <cstdint>

#include "game/GameState.h"
#include "graphics/Pictures.h"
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

struct Game {
    explicit Game(Platform& p) : platform(p), pics(LoadPictures()) {}
    // The program's window: the pictures are read when a game starts, so that the options panel
    // shows sooner.
    struct PicturesLater {};
    Game(Platform& p, PicturesLater) : platform(p) {}

    Platform& platform;
    GameState gs;
    Chase chase;
    Pictures pics;
};

} // namespace zibo
