#pragma once
// No window of the game can be maximised. Qt's window flags tell an X window manager so
// through the window's Motif hints, and most take it from there. Openbox does not: it offers
// maximise on every window that the user may resize, whatever the hints say of maximising
// (the boxes, which have a fixed size, it offers none). Under openbox the game window's Motif
// hints therefore take back resizing by the user as well, before the window is first shown
// so that openbox frames it once. The game's own resizes still go through: a window manager
// follows a program's requests whatever it lets the user do.
//
// Only X11 has this; on other platforms it does nothing.

class QWidget;

namespace zibo {

// Call before the window is first shown: it creates the window's native window.
void OfferNoMaximise(QWidget& window);

} // namespace zibo
