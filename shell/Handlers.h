#pragma once
// Passes the window's events on to the game's handlers.

#include "graphics/Game.h"

namespace zibo {

class FormHandlers final : public WindowHandlers {
  public:
    explicit FormHandlers(Game& game) : game_(game) {}
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload() override;

  private:
    Game& game_;
};

} // namespace zibo
