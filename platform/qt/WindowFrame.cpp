#include "platform/qt/WindowFrame.h"

#include <QWindow>
#include <algorithm>

namespace zibo {

QMargins WindowFrame::Measure(const QWindow* window, bool ownSize) {
    if (window == nullptr || !window->isExposed() || !ownSize) {
        return thickest_;
    }
    const QMargins now = window->frameMargins();
    if (now.left() <= 0 && now.top() <= 0) {
        return thickest_; // no frame: the right and bottom margins are the size running ahead
    }
    thickest_ = QMargins(
        std::max(thickest_.left(), now.left()), std::max(thickest_.top(), now.top()),
        std::max(thickest_.right(), now.right()), std::max(thickest_.bottom(), now.bottom()));
    return thickest_;
}

} // namespace zibo
