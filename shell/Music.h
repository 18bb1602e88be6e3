#pragma once
// The music player of the options panel.

#include <functional>
#include <string>

#include "graphics/Game.h"

namespace zibo {

// The window is created: the track list is filled in entry order and the introductory track
// starts. addTitle puts one title into the list.
void Form_Load(Game& game, const std::function<void(const std::string&)>& addTitle);
// The play button: the title in the box, matched whole and case-sensitively, picks the file;
// text that matches no title starts a track with an empty path.
void Command3_Click(Game& game, const std::string& comboText);
// The stop button.
void Command4_Click(Game& game);

// Starting a track: the file, open, play.
void StartTrack(Game& game, const std::string& path);
// Stopping the music: stop, close.
void StopMusic(Game& game);

} // namespace zibo
