#include "platform/qt/QtBoxes.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace zibo {

namespace {

constexpr int kMostLines = 100;      // lines a box shows; a longer text ends in an ellipsis
constexpr int kMostLineChars = 1000; // characters of a line looked at
constexpr int kColumnLetters = 40;   // a column (or a row of a wrapped line) holds this many of
                                     // the widest letters
constexpr int kTabColumns = 8;       // the narrowest tab stop, in average characters

constexpr char16_t kEllipsis = u'\u2026';
constexpr char16_t kLri = u'\u2066';
constexpr char16_t kRli = u'\u2067';
constexpr char16_t kFsi = u'\u2068';
constexpr char16_t kPdi = u'\u2069';

// The text cut to at most `most` characters, on a whole character (a letter with its marks, a
// surrogate pair). Sets `cut` when something was left off.
QString Cut(QStringView text, qsizetype most, bool& cut) {
    cut = text.size() > most;
    if (!cut) {
        return text.toString();
    }
    // One character beyond the cut is enough to tell whether the cut falls inside a character.
    const QStringView window = text.left(most + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    finder.setPosition(most);
    if (!finder.isAtBoundary()) {
        finder.toPreviousBoundary();
    }
    return text.left(std::max<qsizetype>(finder.position(), 0)).toString();
}

// Control characters and line breaks inside a column show as blanks: only CR LF ends a line.
void Blank(QString& column) {
    for (QChar& c : column) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            c = u' ';
        }
    }
}

// Wraps a column in a first-strong isolate. Isolates inside it are balanced first: a stray
// closing mark would end the column's isolate early and an open one would swallow the rest of
// the line.
QString Isolated(const QString& column) {
    QString out;
    out.reserve(column.size() + 4);
    out += kFsi;
    int open = 0;
    for (const QChar c : column) {
        const char16_t u = c.unicode();
        if (u == kLri || u == kRli || u == kFsi) {
            ++open;
        } else if (u == kPdi) {
            if (open == 0) {
                continue;
            }
            --open;
        }
        out += c;
    }
    out += QString(open, kPdi);
    out += kPdi;
    return out;
}

// A shown line as a screen reader reads it: its columns, one blank between them.
QString ReadableLine(const QString& line) {
    QString plain;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u != kLri && u != kRli && u != kFsi && u != kPdi) {
            plain += c;
        }
    }
    QStringList columns = plain.split(u'\t');
    columns.removeIf([](const QString& column) { return column.trimmed().isEmpty(); });
    return columns.join(u' ');
}

// Draws a box's lines with their tab stops, left to right: a line of one column wraps at the
// box's width, a table's row stays one row. For a screen reader each line that holds words is a
// label of its own (with no text to draw, over its rows).
class TextView : public QWidget {
  public:
    TextView(const BoxText& text, QWidget* parent) : QWidget(parent) {
        const QFontMetrics metrics = fontMetrics();
        rowHeight_ = metrics.lineSpacing();
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        option.setTabStopDistance(text.tabStop);
        qreal widest = 0;
        int y = 0;
        std::vector<std::pair<int, int>> spans; // each line's first row and its rows' height
        for (const QString& line : text.lines) {
            const bool wraps = !line.contains(u'\t');
            option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
            auto layout = std::make_unique<QTextLayout>(line, font());
            layout->setTextOption(option);
            layout->beginLayout();
            const int top = y;
            for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
                row.setLineWidth(wraps ? text.wrapWidth : 1e6);
                row.setPosition(QPointF(0, y));
                widest = std::max(widest, row.naturalTextWidth());
                y += rowHeight_;
            }
            layout->endLayout();
            y = std::max(y, top + rowHeight_); // an empty line is a row too
            spans.emplace_back(top, y - top);
            layouts_.push_back(std::move(layout));
        }
        setFixedSize(static_cast<int>(std::ceil(widest)) + 1, y);
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            const QString readable = ReadableLine(text.lines[i]);
            if (readable.isEmpty()) {
                continue;
            }
            auto* row = new QLabel(this);
            row->setAccessibleName(readable);
            row->setAttribute(Qt::WA_TransparentForMouseEvents);
            const auto [top, height] = spans[static_cast<std::size_t>(i)];
            row->setGeometry(0, top, width(), height);
        }
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const auto& layout : layouts_) {
            layout->draw(&painter, QPointF(0, 0));
        }
    }

  private:
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    int rowHeight_ = 0;
};

} // namespace

BoxText ShownText(const QString& text, const QFontMetrics& metrics) {
    const int columnWidth = kColumnLetters * metrics.horizontalAdvance(QLatin1Char('W'));
    const QFontMetricsF exact(metrics);
    BoxText shown;
    qreal widestBeforeTab = 0;
    QStringView rest(text);
    while (!rest.isEmpty() && shown.lines.size() < kMostLines) {
        const qsizetype end = rest.indexOf(u"\r\n");
        const QStringView line = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 2);

        bool cut = false;
        const QStringList columns = Cut(line, kMostLineChars, cut).split(u'\t');
        QString row;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const bool last = i + 1 == columns.size();
            QString column = columns[i];
            Blank(column);
            if (cut && last) {
                column += kEllipsis;
            }
            if (columns.size() > 1) { // a line of one column wraps instead
                column = metrics.elidedText(column, Qt::ElideRight, columnWidth);
            }
            if (i > 0) {
                row += u'\t';
            }
            if (!column.isEmpty()) {
                row += Isolated(column);
                if (!last) {
                    widestBeforeTab = std::max(widestBeforeTab, exact.horizontalAdvance(column) +
                                                                    exact.horizontalAdvance(u' '));
                }
            }
        }
        shown.lines.append(row);
    }
    if (!rest.isEmpty()) {
        shown.lines.append(QString(kEllipsis)); // more lines than a box shows
    }
    shown.tabStop = std::max<qreal>(kTabColumns * metrics.averageCharWidth(), widestBeforeTab);
    shown.wrapWidth = columnWidth;
    return shown;
}

GameBox::GameBox(QWidget* parent, const QString& title, const QString& text, bool input,
                 const QString& defaultText)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // as large as its contents, no larger

    const BoxText lines = ShownText(text, fontMetrics());
    auto* view = new TextView(lines, this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->setWidget(view);
    scroll->setFixedSize(view->size());
    layout->addWidget(scroll);

    if (input) {
        field_ = new QLineEdit(defaultText, this);
        // The field is named by the prompt above it, whose lines label it (a screen reader
        // then reads them once, as the field's name, not again as loose text).
        field_->setAccessibleName(
            text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(u' '));
        for (QLabel* row : view->findChildren<QLabel*>()) {
            row->setBuddy(field_);
        }
        layout->addWidget(field_);
    } else {
        // A screen reader reads a box's lines of three words or more as it opens; where there
        // is none ("Oooooooooooooch!"), it reads the box's description instead.
        QStringList readable;
        for (const QString& line : lines.lines) {
            if (const QString words = ReadableLine(line); !words.isEmpty()) {
                readable.append(words);
            }
        }
        setAccessibleDescription(readable.join(u' '));
    }

    // Plain buttons: the style's standard ones would bring icons.
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = new QPushButton(QCoreApplication::translate("Boxes", "OK"), buttons);
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    if (input) {
        buttons->addButton(new QPushButton(QCoreApplication::translate("Boxes", "Cancel"), buttons),
                           QDialogButtonBox::RejectRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the title beside the window manager's icon and buttons (title bars
    // mostly use a bold face).
    constexpr int kTitleBarButtons = 140;
    QFont bold = font();
    bold.setBold(true);
    buttons->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(title) + kTitleBarButtons -
                             layout->contentsMargins().left() - layout->contentsMargins().right());

    // The whole box, with the window manager's frame, stays on the screen: a text larger than
    // what is left scrolls.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QSize frameAllowance(40, 80);
        const QSize room = screen->availableGeometry().size() - frameAllowance;
        const QSize around = layout->sizeHint() - scroll->size();
        QSize shown = view->size();
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (shown.width() + around.width() > room.width()) {
            shown.rheight() += scrollBar;
        }
        if (shown.height() + around.height() > room.height()) {
            shown.rwidth() += scrollBar;
        }
        shown = shown.boundedTo(room - around).expandedTo(QSize(1, 1));
        scroll->setFixedSize(shown);
    }

    if (field_ != nullptr) {
        field_->setFocus();
    } else {
        ok->setFocus();
    }
}

void GameBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    size_.Resized();
}

void GameBox::SetFieldDescription(const QString& description) {
    if (field_ != nullptr) {
        field_->setAccessibleDescription(description);
    }
}

QString GameBox::Entered() const {
    return field_ != nullptr ? field_->text() : QString();
}

} // namespace zibo
