#pragma once
// No window of the game can be maximised, nor made full screen: the game sizes its window itself.
// Two halves, both here:
//
// - Offered no maximise. Qt's window flags tell an X window manager so through the window's
//   Motif hints, and most take it from there. Openbox does not: it offers maximise on every
//   window that the user may resize, whatever the hints say of maximising (the boxes, which have
//   a fixed size, it offers none). Under openbox the game window's Motif hints therefore take
//   back resizing by the user as well, before the window is first shown so that openbox frames
//   it once. The game's own resizes still go through: a window manager follows a program's
//   requests whatever it lets the user do. Only X11 under openbox needs this; elsewhere Offer
//   does nothing.
// - Maximised anyway. Some window managers maximise the window, or make it full screen, all the
//   same (a double click on the title bar, a key of their own). The window manager's word on the
//   window's state is followed here, and such a request is undone at once: the window manager
//   gives back the size and place the window had. Until it has, the window is the window
//   manager's to size.

#include <Qt>

class QWidget;
class QWindow;

namespace zibo {

class NoMaximise {
  public:
    // Call before the window is first shown: it creates the window's native window.
    void Offer(QWidget& window);
    // The window manager's word on the window's state (a spontaneous change of its states).
    // True when the window has just come back to its own size from a maximise or full screen
    // that was undone: it is the game's to size again.
    bool Follow(QWindow& window, Qt::WindowStates states);
    // Maximised or full screen by the window manager, not yet undone.
    bool Filled() const { return filled_; }

  private:
    bool filled_ = false;
};

} // namespace zibo
