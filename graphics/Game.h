#pragma once
// Everything the game window owns for its whole life: the game's model and the pictures it is
// drawn with. Every procedure from the drawing up takes it.

#include "game/Model.h"
#include "graphics/Pictures.h"

namespace zibo {

struct Game : GameModel {
    explicit Game(const Platform& p) : GameModel(p), pics(LoadPictures()) {}
    // The program's window: the pictures are read when a game starts, so that the options panel
    // shows sooner.
    struct PicturesLater {};
    Game(const Platform& p, PicturesLater) : GameModel(p) {}

    Pictures pics;
};

} // namespace zibo
