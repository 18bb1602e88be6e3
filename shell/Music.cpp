/*
 * Fills the options panel's track list, starts the intro track on load, and plays or stops music
 * through the platform's audio calls in the order set file, open, play.
 */
#include "shell/Music.h"

#include "shell/PanelTexts.h"

namespace zibo {

void Form_Load(Game& game, const std::function<void(const std::string&)>& addTitle) {
    for (const Track& track : kTracks) {
        addTitle(std::string(track.title));
    }
    StartTrack(game, game.platform.files.AppPath() + "\\Support\\intro.mp3");
}

void Command3_Click(Game& game, const std::string& comboText) {
    std::string path;
    for (const Track& track : kTracks) {
        // If no title matches, path stays empty and StartTrack is still called with it.
        if (comboText == track.title) {
            path = game.platform.files.AppPath() + std::string(track.file);
            break;
        }
    }
    StartTrack(game, path);
}

void Command4_Click(Game& game) {
    StopMusic(game);
}

void StartTrack(Game& game, const std::string& path) {
    game.platform.audio.MusicSetFile(path);
    game.platform.audio.MusicOpen();
    game.platform.audio.MusicPlay();
}

void StopMusic(Game& game) {
    game.platform.audio.MusicStop();
    game.platform.audio.MusicClose();
}

} // namespace zibo
