/*
 * Start button handler: stops the music, hides the panel if a callback is given, copies the chosen
 * options into game.gs, then stays in PlayGame until the game is over.
 */
#include "loop/StartButton.h"

#include "loop/PlayGame.h"
#include "shell/Music.h"

namespace zibo {

void pbOK_Click(Game& game, const PanelChoices& choices, const std::function<void()>& hidePanel) {
    StopMusic(game);
    if (hidePanel) {
        hidePanel();
    }
    // Options only switch settings on: unticked sound, the small maze or an unknown character set
    // leaves game.gs as it was.
    if (choices.chkSound) {
        game.gs.SoundOn = true;
    }
    if (choices.optGraphics == kPenguinSet) {
        game.gs.Theme = kPenguinSet;
    }
    if (choices.optGraphics == kFaceSet) {
        game.gs.Theme = kFaceSet;
    }
    if (choices.optMazeSize == 1) {
        game.gs.LargeMaze = true;
    }
    PlayGame(game);
}

} // namespace zibo
