#pragma once
// The game's modal boxes: a message box with an OK button, and an input box with a text field,
// OK and Cancel. The buttons carry no icons.
//
// A box shows its text line by line as given (lines end with CR LF). Tabs advance to tab stops
// set wide enough for every column but a line's last, so the columns of a table line up
// whatever they hold. Every column is isolated from the writing direction of its neighbours (a
// right-to-left name stays in its own column and the row reads from the left). A table's column
// is cut with an ellipsis beyond a sensible width, forty of the widest letters; a line of one
// column (a sentence) wraps at that width instead, so that no word of it is lost. The box grows
// with its text up to the screen; beyond that the text scrolls inside it.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "platform/qt/BoxSize.h"

class QFontMetrics;
class QLineEdit;

namespace zibo {

// A box's text as it is shown, and the distance between its tab stops in pixels.
struct BoxText {
    QStringList lines;
    qreal tabStop = 0;
    qreal wrapWidth = 0; // where a line of one column wraps
};

// Lays out the text of a box for a font: splits it into lines, cuts a table's columns and
// isolates each column.
// However long the text, only what a box can show is looked at.
BoxText ShownText(const QString& text, const QFontMetrics& metrics);

class GameBox : public QDialog {
  public:
    // A message box, or with `input` an input box whose field holds `defaultText`.
    GameBox(QWidget* parent, const QString& title, const QString& text, bool input = false,
            const QString& defaultText = QString());

    // The text in the input field.
    QString Entered() const;
    // What a screen reader reads after the field's name (the prompt).
    void SetFieldDescription(const QString& description);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLineEdit* field_ = nullptr;
    BoxSize size_{*this}; // whoever sizes the box, it takes its own size back
};

} // namespace zibo
