#pragma once
// What the program tells the player on standard error, where a terminal or the desktop's log
// shows it.

#include <string>

namespace zibo {

// Writes one line: the program's name as it was started, a colon, and the sentence, as
// command-line programs do ("zibo: the settings could not be saved to …").
void SayOnStandardError(const std::string& sentence);

} // namespace zibo
