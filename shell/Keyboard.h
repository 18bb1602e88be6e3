#pragma once
// Keyboard commands during a game, the help box and the status line in the caption.

#include <string>

#include "graphics/Game.h"

namespace zibo {

// The window's key-down handler; it sees every key first. Ignores everything until a game runs.
void Form_KeyDown(Game& game, int keyCode, int shift);
void ShowHelp(Game& game);
// The help button on the options panel.
void Command5_Click(Game& game);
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
