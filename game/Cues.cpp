#include "game/Cues.h"

namespace zibo {

void PlaySoundFile(GameModel& game, const std::string& path, bool wait) {
    if (!game.platform.FileExists(path)) {
        return;
    }
    game.platform.PlayWave(path, wait);
}

} // namespace zibo
