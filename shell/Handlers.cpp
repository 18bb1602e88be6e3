/*
 * Forwards each window event to the free handler of the same name, passing along the game this
 * object was built with.
 */
#include "shell/Handlers.h"

#include "graphics/MazeDrawing.h"
#include "shell/Keyboard.h"
#include "shell/Window.h"

namespace zibo {

void FormHandlers::Form_KeyDown(int keyCode, int shift) {
    zibo::Form_KeyDown(game_, keyCode, shift);
}
void FormHandlers::Form_Paint() {
    zibo::Form_Paint(game_);
}
void FormHandlers::Form_Resize() {
    zibo::Form_Resize(game_);
}
void FormHandlers::Form_Unload() {
    zibo::Form_Unload(game_);
}

} // namespace zibo
