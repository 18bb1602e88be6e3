#pragma once
// The options panel that fills the game window before a game: the featured musician's music
// and links, the maze size, help and the start button; and the hidden settings controls.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "game/Game.h"

namespace zibo {

// A label that answers clicks.
class ClickLabel : public QLabel {
  public:
    explicit ClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> onClick_;
};

// A frame with its caption on the line at its top, the line passing through the caption's
// middle: the toolkit's group box draws the line below the caption instead.
class CaptionFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class OptionsPanel {
  public:
    // Lays the panel and the hidden controls on the game window; double twipsPerPixel converts
    // the design's twips into pixels.
    OptionsPanel(Game& game, QWidget* window);

    QFrame* fraOptions = nullptr;
    QLabel* Label1 = nullptr;
    ClickLabel* Image1 = nullptr;
    ClickLabel* Image2 = nullptr;
    ClickLabel* Label9 = nullptr;
    ClickLabel* Label11 = nullptr;
    ClickLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    CaptionFrame* fraMazeSize = nullptr;
    QPushButton* Command5 = nullptr;
    std::array<QRadioButton*, 2> optMazeSize{};
    QLabel* Label2 = nullptr;
    QPushButton* pbOK = nullptr;
    QCheckBox* chkSound = nullptr;
    QGroupBox* fraGraphics = nullptr;
    std::array<QRadioButton*, 3> optGraphics{};

  private:
    QRect Twips(double left, double top, double width, double height) const;
    ClickLabel* LinkLabel(QWidget* parent, std::string_view text, std::string_view url);
    void AddTitleSorted(const QString& title);

    Game& game_;
    double tppX_;
    double tppY_;
};

} // namespace zibo
