#pragma once
// A window manager gone wild, or anybody at all where there is none, may size the game window far
// beyond anything that can be shown: a client area larger than the whole desktop (every monitor
// together) and than the playfield shows nothing more and only costs memory, a picture of it
// gigabytes. Such a size is taken back at once, before anything is painted at that size.

#include <QSize>

class QWidget;

namespace zibo {

// The largest client area worth having: the desktop's, or the playfield where that is larger.
// Without a screen to measure, any size.
QSize LargestClient(const QWidget& window, QSize playfield);

// Takes a window larger than that back to the largest; true when it did (the toolkit then tells
// of the new size as of any other).
bool TakeBackOversize(QWidget& window, QSize playfield);

} // namespace zibo
