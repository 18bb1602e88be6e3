#pragma once
// While a box holds the game, the toolkit drops every key and close request for the game window
// (the box is modal). A window manager may leave the keyboard focus on the game window as a box
// comes up (openbox does while keys are being typed, to keep a new window from taking them), and
// the player's keys then did nothing at all. On X, while a box is open, keys for the game window
// go to the box instead. Elsewhere this does nothing.

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

namespace zibo {

class BoxInput final : public QAbstractNativeEventFilter {
  public:
    // game: the game window; box: the open box, or none.
    BoxInput(QWidget& game, std::function<QWidget*()> box);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QWidget& game_;
    std::function<QWidget*()> box_;
};

} // namespace zibo
