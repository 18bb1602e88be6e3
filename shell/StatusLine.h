#pragma once
// The status line in the caption, the same status as readable text for a screen reader, and the
// news of a game it is told.

#include <string>

#include "graphics/Game.h"

namespace zibo {

// Sets the caption to version, lives, level and score, and the same as readable text for a
// screen reader.
void UpdateStatusLine(Game& game);

// The moments of a game a screen reader is told about.
enum class GameNews { LevelBegins, LifeLost, ExtraLife, Paused, Resumed, GameOver, GameWon };
// Lives, level and score as plain text.
std::string ReadableStatus(Game& game);
// Tells assistive technology the news with the status.
void AnnounceNews(Game& game, GameNews news);

} // namespace zibo
