/*
 * Plays a cue through the platform's audio, skipping it when the file is absent.
 */
#include "game/Cues.h"

namespace zibo {

void PlaySoundFile(GameModel& game, const std::string& path, bool wait) {
    if (!game.platform.files.FileExists(path)) {
        return;
    }
    game.platform.audio.PlayWave(path, wait);
}

} // namespace zibo
