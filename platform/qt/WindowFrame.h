#pragma once
// The window manager's frame around the game window, as it is while the window has a size of its
// own (not minimised, maximised or full screen): what the game adds to the client area to size
// and place the whole window. The toolkit reports it, but not always truly:
//
// - A maximised window's frame is thinner, and after the window is restored the window system
//   goes on reporting that thinner frame for a while: the thickest frame seen counts.
// - A frame puts the window below a title bar or inside a border. With none (no window manager,
//   or one that frames nothing) the toolkit's right and bottom margins are only how far the
//   window's size on the server has run ahead of the size the toolkit knows, hundreds of pixels
//   in a storm of resizes: no frame, and nothing to keep.

#include <QMargins>

class QWindow;

namespace zibo {

class WindowFrame {
  public:
    // The frame: read again from the window while it is shown at a size of its own (ownSize),
    // the one known so far otherwise (none before the window has been shown).
    QMargins Measure(const QWindow* window, bool ownSize);

  private:
    QMargins thickest_;
};

} // namespace zibo
