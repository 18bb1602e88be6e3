#pragma once
// While a waiting cue holds the game's thread, no event of the window is handled, not even the
// window system's requests to draw what a late resize or map has uncovered. On X the server
// then draws the window by itself: the picture is made the window's background, which the
// server puts wherever the window is exposed or grows. Elsewhere these do nothing.

#include <QWidget>

#include "platform/Surface.h"

namespace zibo {

// Makes the picture the window's background (its top-left corner at the client area's).
void ShowHeldPicture(QWidget& window, const Image& picture);
// Gives the window its empty background back: the toolkit draws it again.
void EndHeldPicture(QWidget& window);

} // namespace zibo
