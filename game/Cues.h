#pragma once
// The game's sound cues: WAV files in the program's folder, played at moments of the game.

#include <string>

#include "game/Model.h"

namespace zibo {

// The cue files, named after the program's folder.
inline constexpr const char* kStartCue = "\\Data1.dat";
inline constexpr const char* kPelletCue = "\\Data2.dat";
inline constexpr const char* kCaughtCue = "\\Data3.dat";
inline constexpr const char* kGhostEatenCue = "\\Data4.dat";
inline constexpr const char* kExtraLifeCue = "\\Data5.dat";

// Plays one cue file, waiting for its end or not. A missing file is skipped silently.
void PlaySoundFile(GameModel& game, const std::string& path, bool wait);

} // namespace zibo
