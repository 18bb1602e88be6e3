#pragma once
// The options panel that fills the game window before a game: the featured musician's music
// and links, the maze size, help and the start button; and the hidden settings controls.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "graphics/Game.h"
#include "shell/Words.h"

namespace zibo {

// An icon carried inside the program, read by the game's own XPM reader like every other
// picture, its "None" pixels clear.
QPixmap XpmPixmap(const char* const* xpm);

// A label that answers clicks: a link, or a picture. The keyboard reaches it too: Tab gives it
// the focus, and Enter or Space then does what a click does; a screen reader sees a link (or a
// picture) with a press action that does the same.
class ClickLabel : public QLabel {
  public:
    enum class Kind { Link, Picture };
    ClickLabel(QWidget* parent, Kind kind, std::function<void()> onClick);

    Kind LabelKind() const { return kind_; }
    // What a click does.
    void Activate();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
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

// A button whose access key clicks it at once: the toolkit's own plays the press on the screen
// first, a tenth of a second the player would wait. Enter clicks the focused button as Space
// does (outside a dialog the toolkit's buttons take only Space).
class AccessKeyButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// One control's place, in twips from the top left corner of the control it sits on.
struct PanelControl {
    std::string_view name;
    std::string_view parent;
    int left;
    int top;
    int width;
    int height;
};

// The panel's layout: every control's place (program/PanelLayout.def, which the X11 tests read).
inline constexpr PanelControl kPanelLayout[] = {
#define PANEL_CONTROL(name, parent, left, top, width, height)                                      \
    {#name, #parent, left, top, width, height},
#include "program/PanelLayout.def"
#undef PANEL_CONTROL
};

// The place of the control of that name; a name the layout lacks does not compile.
consteval const PanelControl& PanelPlace(std::string_view name) {
    for (const PanelControl& control : kPanelLayout) {
        if (control.name == name) {
            return control;
        }
    }
    throw "the panel's layout has no control of that name";
}

class OptionsPanel {
  public:
    // Lays the panel on the game window and the hidden controls on a stand-in for it that is
    // never shown, at their places in the layout, converting its twips into pixels.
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
    AccessKeyButton* Command3 = nullptr;
    AccessKeyButton* Command4 = nullptr;
    CaptionFrame* fraMazeSize = nullptr;
    AccessKeyButton* Command5 = nullptr;
    std::array<QRadioButton*, 2> optMazeSize{};
    QLabel* Label2 = nullptr;
    QLabel* lblGamepads = nullptr;
    AccessKeyButton* pbOK = nullptr;
    QCheckBox* chkSound = nullptr;
    QGroupBox* fraGraphics = nullptr;
    std::array<QRadioButton*, 3> optGraphics{};

  private:
    // Puts the control at its place, under its name in the layout.
    void Place(QWidget* control, const PanelControl& place) const;
    // The text in the player's language.
    QString Words(Text text) const;
    ClickLabel* LinkLabel(QWidget* parent, Text text, std::string_view url);
    void AddTitleSorted(const QString& title);
    // The parts of the panel, each made and placed on it in the order of the layout.
    void MakeTitleAndPictures(); // the title, and the two pictures that answer a click
    void MakeLinks();            // the three links, between the pictures
    void MakeMusicControls();    // the musician's paragraph, the track list, play and stop
    void MakeMazeSizeFrame();    // the "Maze Size" frame: help, the maze size, the start button
    void MakeHiddenSettings(const QWidget* window); // the settings every game takes, never shown
    // The start button starts a game with the settings chosen.
    void ConnectStartButton(QWidget* window);
    // Names what shows no words for a screen reader, and lays the keyboard's path through the
    // panel in the order of its layout, beginning at the start button.
    void MakeAccessible(QWidget* window);

    Game& game_;
    std::unique_ptr<QWidget> hiddenSettings_; // never shown: what holds the hidden settings
    double tppX_;
    double tppY_;
};

} // namespace zibo
