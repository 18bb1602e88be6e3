#include "program/OptionsPanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <qdrawutil.h>

#include "graphics/Xpm.h"
#include "loop/StartButton.h"
#include "platform/Version.h"
#include "shell/AccessibleTexts.h"
#include "shell/Keyboard.h"
#include "shell/Music.h"
#include "shell/PanelTexts.h"
#include "shell/Window.h"
#include "shell/Words.h"

#include "assets/Image1.xpm"
#include "assets/Image2.xpm"
#include "assets/help.xpm"
#include "assets/play.xpm"
#include "assets/stop.xpm"

namespace zibo {

namespace {

const QColor kLightGrey(224, 224, 224);
// The six blanks in front are the prompt's own, in every language.
constexpr Text kComboPrompt =
    ZIBO_TEXT("Panel", "      Hear all about Zibo - select your poison...");

void SetColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    w->setPalette(palette);
}

void PaintBackground(QWidget* w, const QColor& colour) {
    SetColour(w, colour);
    w->setAutoFillBackground(true);
}

// Controls on the "Maze Size" frame let its face show through (they fill no background): the
// style shades the inside of a frame a little, and a filled control would stand out from it as
// a lighter strip.
void PaintOnFrame(QWidget* w, const QColor& colour) {
    SetColour(w, colour);
}

// A picture of the game's as the toolkit's, its pixels in the format given.
QPixmap PixmapOf(const Image& image, QImage::Format format) {
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels.data()),
                                     image.width, image.height, image.width * 4, format)
                                  .copy());
}

// A picture without transparent parts, read by the game's own XPM reader: Qt's takes ten times
// as long over the promotional pictures' thousands of colours, which the player waits for.
QPixmap OpaquePixmap(const char* const* xpm) {
    return PixmapOf(ParseXpm(xpm), QImage::Format_RGB32);
}

// The panel was laid out for a compact sans-serif face; Liberation Sans has its proportions.
QFont PanelFont(double points, bool bold = false, bool underline = false) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

constexpr double kLeastPoints = 7; // no text of the panel is set smaller

// Where the panel's font makes a line of text wider than the room it has, the lines of a group
// (the three links, read as one block) are set a quarter point smaller at a time until each
// fits, all at one size; never below 7 points. Letters set closer instead would touch.
void FitLines(std::initializer_list<QWidget*> lines, int room) {
    QFont font = (*lines.begin())->font();
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        return std::ranges::all_of(lines, [&](QWidget* w) {
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* button = qobject_cast<QAbstractButton*>(w);
            const QString text = label != nullptr ? label->text() : button->text();
            return metrics.horizontalAdvance(text) <= room;
        });
    };
    while (!fits() && font.pointSizeF() - 0.25 >= kLeastPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    for (QWidget* w : lines) {
        if (font != w->font()) {
            w->setFont(font);
        }
    }
}

// Where a wrapping text needs more lines than its label holds (a language whose letters need
// taller lines), its font is set a little smaller, a quarter point at a time, until it fits;
// never below 7 points (a language's wording is made to fit by then).
// A pixel over is let be: English's lines spill that much and were always shown so.
void FitWrapped(QLabel* label) {
    QFont font = label->font();
    const auto height = [&] {
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
            .height();
    };
    while (height() > label->height() + 1 && font.pointSizeF() - 0.25 >= kLeastPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    if (font != label->font()) {
        label->setFont(font);
    }
}

constexpr int kClearance = 4; // pixels between a text and its neighbour or its control's edge

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsActivationKey(const QKeyEvent& key) {
    return !key.isAutoRepeat() && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
            key.key() == Qt::Key_Space);
}

// A link or a picture as a screen reader sees it: its role, its name, and a press action that
// does what a click does.
class ClickLabelAccessible : public QAccessibleWidget {
  public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, label->LabelKind() == ClickLabel::Kind::Link
                                       ? QAccessible::Link
                                       : QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        auto* label = static_cast<ClickLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) {
            return label->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // Once the screen reader has its answer: what a click does may hold the program
            // (a box waits for the player).
            auto* label = static_cast<ClickLabel*>(widget());
            QMetaObject::invokeMethod(
                label, [label] { label->Activate(); }, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

QAccessibleInterface* PanelFactory(const QString& /*key*/, QObject* object) {
    if (auto* label = dynamic_cast<ClickLabel*>(object)) {
        return new ClickLabelAccessible(label);
    }
    // The panel itself only holds the controls, not a window's frame nor a group of its own: a
    // screen reader passes over it on its way to a control, where it would read its name and
    // its loose texts again at every return from a box.
    if (auto* frame = dynamic_cast<QFrame*>(object);
        frame != nullptr && frame->objectName() == QLatin1String("fraOptions")) {
        return new QAccessibleWidget(frame, QAccessible::Whitespace);
    }
    return nullptr;
}

} // namespace

QPixmap XpmPixmap(const char* const* xpm) {
    return PixmapOf(ParseXpmArgb(xpm), QImage::Format_ARGB32);
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, line, 0, 0), palette(), true);
    // The caption, a blank's width in, on the face: it interrupts the line.
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const QRect caption(space * 2, 0, metrics.horizontalAdvance(title()) + space * 2,
                        metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

ClickLabel::ClickLabel(QWidget* parent, Kind kind, std::function<void()> onClick)
    : QLabel(parent), kind_(kind), onClick_(std::move(onClick)) {
    setFocusPolicy(Qt::TabFocus); // a click does what it does and leaves the focus where it was
}

void ClickLabel::Activate() {
    if (onClick_) {
        onClick_();
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Activate();
    }
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (IsActivationKey(*event)) {
        Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The label as it is, and a focus rectangle around it while it has the keyboard's focus.
void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void AccessKeyButton::keyPressEvent(QKeyEvent* event) {
    if (IsActivationKey(*event) && event->key() != Qt::Key_Space && isEnabled()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool AccessKeyButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled() &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}

void OptionsPanel::Place(QWidget* control, const PanelControl& place) const {
    const auto pixels = [](int twips, double twipsPerPixel) {
        return static_cast<int>(std::lround(twips / twipsPerPixel));
    };
    control->setObjectName(
        QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())));
    control->setGeometry(pixels(place.left, tppX_), pixels(place.top, tppY_),
                         pixels(place.width, tppX_), pixels(place.height, tppY_));
}

QString OptionsPanel::Words(Text text) const {
    return QString::fromStdString(Say(game_, text));
}

ClickLabel* OptionsPanel::LinkLabel(QWidget* parent, Text text, std::string_view url) {
    const std::string address(url);
    auto* label = new ClickLabel(parent, ClickLabel::Kind::Link,
                                 [this, address] { game_.platform.files.OpenUrl(address); });
    label->setText(Words(text));
    label->setFont(PanelFont(8.25, false, true));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void OptionsPanel::AddTitleSorted(const QString& title) {
    // The list keeps its titles in order, whatever order they are added in.
    int at = 0;
    while (at < Combo1->count() &&
           QString::compare(Combo1->itemText(at), title, Qt::CaseInsensitive) <= 0) {
        ++at;
    }
    Combo1->insertItem(at, title);
}

OptionsPanel::OptionsPanel(Game& game, QWidget* window)
    : game_(game), tppX_(game.platform.window.TwipsPerPixelX()),
      tppY_(game.platform.window.TwipsPerPixelY()) {
    // Before any control is made: a screen reader may ask for one as soon as it exists.
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
    window->setFont(PanelFont(8.25));

    fraOptions = new QFrame(window);
    fraOptions->setFrameShape(QFrame::NoFrame);
    Place(fraOptions, PanelPlace("fraOptions"));
    PaintBackground(fraOptions, kLightGrey);

    MakeTitleAndPictures();
    MakeLinks();
    MakeMusicControls();
    MakeMazeSizeFrame();
    MakeHiddenSettings(window);
    ConnectStartButton(window);

    Form_Load(game_,
              [this](const std::string& title) { AddTitleSorted(QString::fromStdString(title)); });
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(Words(kComboPrompt));
    MakeAccessible(window);
}

void OptionsPanel::MakeTitleAndPictures() {
    Label1 = new QLabel(QString::fromUtf8(kTitle) + " v" + kVersion, fraOptions);
    Place(Label1, PanelPlace("Label1"));
    Label1->setFont(PanelFont(9.75, true));
    Label1->setAlignment(Qt::AlignCenter);

    Image2 = new ClickLabel(fraOptions, ClickLabel::Kind::Picture, [this] {
        game_.platform.boxes.MsgBox(Say(game_, ZIBO_TEXT("Panel", "Oooooooooooooch!")), "");
    });
    Place(Image2, PanelPlace("Image2"));
    Image2->setPixmap(OpaquePixmap(Image2_xpm));
    Image2->setScaledContents(true);

    Image1 = new ClickLabel(fraOptions, ClickLabel::Kind::Picture, [this] {
        game_.platform.boxes.MsgBox(
            Say(game_, ZIBO_TEXT("Panel", "OK... that's about enough of your play'n around!")), "");
    });
    Place(Image1, PanelPlace("Image1"));
    Image1->setPixmap(OpaquePixmap(Image1_xpm));
    Image1->setScaledContents(true);
}

void OptionsPanel::MakeLinks() {
    Label9 = LinkLabel(fraOptions, kMusicianSiteLink.text, kMusicianSiteLink.url);
    Place(Label9, PanelPlace("Label9"));
    Label11 = LinkLabel(fraOptions, kRadioShowLink.text, kRadioShowLink.url);
    Place(Label11, PanelPlace("Label11"));
    Label3 = LinkLabel(fraOptions, kDeveloperLink.text, kDeveloperLink.url);
    Place(Label3, PanelPlace("Label3"));
    // The links are centred between the two pictures and keep clear of both.
    const int between = Image1->geometry().left() - Image2->geometry().right() - 1;
    FitLines({Label9, Label11, Label3}, between - 2 * kClearance);
}

void OptionsPanel::MakeMusicControls() {
    Label10 = new QLabel(Words(kMusicianParagraph), fraOptions);
    Place(Label10, PanelPlace("Label10"));
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitWrapped(Label10);

    Combo1 = new QComboBox(fraOptions);
    Place(Combo1, PanelPlace("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // What the user types stays as typed: play matches it whole, so the box must neither
    // complete a beginning into a title nor put a title's capitals on typed text.
    Combo1->setCompleter(nullptr);

    Command3 = new AccessKeyButton(fraOptions);
    Place(Command3, PanelPlace("Command3"));
    Command3->setIcon(QIcon(XpmPixmap(play_xpm)));
    QObject::connect(Command3, &QPushButton::clicked,
                     [this] { Command3_Click(game_, Combo1->currentText().toStdString()); });

    Command4 = new AccessKeyButton(fraOptions);
    Place(Command4, PanelPlace("Command4"));
    Command4->setIcon(QIcon(XpmPixmap(stop_xpm)));
    QObject::connect(Command4, &QPushButton::clicked, [this] { Command4_Click(game_); });
}

void OptionsPanel::MakeMazeSizeFrame() {
    fraMazeSize = new CaptionFrame(Words(ZIBO_TEXT("Panel", "Maze Size")), fraOptions);
    Place(fraMazeSize, PanelPlace("fraMazeSize"));
    PaintBackground(fraMazeSize, kLightGrey);

    Command5 = new AccessKeyButton(fraMazeSize);
    Place(Command5, PanelPlace("Command5"));
    Command5->setIcon(QIcon(XpmPixmap(help_xpm)));
    Command5->setToolTip(Words(ZIBO_TEXT("Panel", "Help")));
    PaintOnFrame(Command5, kLightGrey);
    QObject::connect(Command5, &QPushButton::clicked, [this] { Command5_Click(game_); });

    optMazeSize[0] =
        new QRadioButton(Words(ZIBO_TEXT("Panel", "Small   (Resolution 800 x 600)")), fraMazeSize);
    Place(optMazeSize[0], PanelPlace("optMazeSize(0)"));
    optMazeSize[0]->setChecked(true);
    optMazeSize[1] = new QRadioButton(
        Words(ZIBO_TEXT("Panel", "Large  (Resolution 1024 x 768 and higher)")), fraMazeSize);
    Place(optMazeSize[1], PanelPlace("optMazeSize(1)"));
    for (QRadioButton* option : optMazeSize) {
        PaintOnFrame(option, kLightGrey);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        FitLines({option}, option->width() - indicator - kClearance);
    }

    Label2 =
        new QLabel(Words(ZIBO_TEXT("Panel", "The smaller maze takes less time to complete. "
                                            "However, the larger maze gives more room to "
                                            "maneuver which can be helpful at higher levels.")),
                   fraMazeSize);
    Place(Label2, PanelPlace("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintOnFrame(Label2, kLightGrey);
    FitWrapped(Label2);

    lblGamepads = new QLabel(Words(kGamepadNote), fraMazeSize);
    Place(lblGamepads, PanelPlace("lblGamepads"));
    lblGamepads->setWordWrap(true);
    lblGamepads->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PaintOnFrame(lblGamepads, kLightGrey);
    FitWrapped(lblGamepads);

    pbOK = new AccessKeyButton(Words(ZIBO_TEXT("Panel", "&Start the Fight ")), fraMazeSize);
    Place(pbOK, PanelPlace("pbOK"));
}

void OptionsPanel::MakeHiddenSettings(const QWidget* window) {
    // The hidden settings: outside the panel, never shown; their defaults are every game's. They
    // lie on a stand-in for the window's client area that is never shown either, so that no
    // screen reader finds them among the window's controls.
    hiddenSettings_ = std::make_unique<QWidget>();
    hiddenSettings_->resize(window->size());
    chkSound = new QCheckBox(Words(ZIBO_TEXT("Panel", "Want sound within the game?")),
                             hiddenSettings_.get());
    chkSound->setChecked(true);
    Place(chkSound, PanelPlace("chkSound"));
    chkSound->hide();
    fraGraphics =
        new QGroupBox(Words(ZIBO_TEXT("Panel", "Who will win the Vexa?")), hiddenSettings_.get());
    Place(fraGraphics, PanelPlace("fraGraphics"));
    optGraphics[0] = new QRadioButton(Words(ZIBO_TEXT("Panel", "Who cares?")), fraGraphics);
    optGraphics[1] = new QRadioButton(Words(ZIBO_TEXT("Panel", "Will Linux Win?")), fraGraphics);
    optGraphics[2] =
        new QRadioButton(Words(ZIBO_TEXT("Panel", "Will Garn Pellow Win?")), fraGraphics);
    Place(optGraphics[0], PanelPlace("optGraphics(0)"));
    Place(optGraphics[1], PanelPlace("optGraphics(1)"));
    Place(optGraphics[2], PanelPlace("optGraphics(2)"));
    optGraphics[2]->setChecked(true);
    fraGraphics->hide();
}

void OptionsPanel::ConnectStartButton(QWidget* window) {
    QObject::connect(pbOK, &QPushButton::clicked, [this, window] {
        PanelChoices choices;
        choices.chkSound = chkSound->isChecked();
        choices.optGraphics = optGraphics[kPenguinSet]->isChecked() ? kPenguinSet
                              : optGraphics[kFaceSet]->isChecked()  ? kFaceSet
                                                                    : kChomperSet;
        choices.optMazeSize = optMazeSize[1]->isChecked() ? 1 : 0;
        pbOK_Click(game_, choices, [this, window] {
            fraOptions->hide();
            window->setFocus(); // the game window takes the keys from now on
        });
    });
}

void OptionsPanel::MakeAccessible(QWidget* window) {
    Command3->setAccessibleName(Words(kPlayButtonName));
    Command4->setAccessibleName(Words(kStopButtonName));
    Command5->setAccessibleName(Words(kHelpButtonName));
    Command5->setAccessibleDescription(Words(kHelpButtonDescription));
    // On Linux the toolkit names an editable combo box by its text: the name is said as its
    // description, with the musician's paragraph above it, which tells what the list holds.
    Combo1->setAccessibleName(Words(kTrackListName));
    Combo1->lineEdit()->setAccessibleName(Words(kTrackListName));
    Combo1->setAccessibleDescription(Words(kTrackListName) + QStringLiteral(". ") +
                                     Label10->text());
    // The frame's two notes are read with the controls they are about: a screen reader reads
    // the description of the control it comes to, but no loose text in a frame it enters.
    for (QRadioButton* option : optMazeSize) {
        option->setAccessibleDescription(Label2->text());
    }
    pbOK->setAccessibleDescription(lblGamepads->text());
    fraOptions->setAccessibleName(Words(ZIBO_TEXT("Panel", "Game Options")));
    Image2->setAccessibleName(Words(kStagePictureName));
    Image1->setAccessibleName(Words(kPosterPictureName));

    // Tab follows the layout's table, which lists the controls from the top left down.
    QWidget* previous = nullptr;
    for (const PanelControl& place : kPanelLayout) {
        auto* control = window->findChild<QWidget*>(FromUtf8(place.name));
        if (control == nullptr || !fraOptions->isAncestorOf(control) ||
            (control->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    // Tab comes to the maze sizes at the checked one, from either side, as to any group of
    // radio buttons (the toolkit moves the group's stop only once one of them has had the
    // focus); the arrows move within the group.
    const auto tabToChecked = [this] {
        for (QRadioButton* option : optMazeSize) {
            const Qt::FocusPolicy policy = option->focusPolicy();
            option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    };
    tabToChecked();
    for (QRadioButton* option : optMazeSize) {
        QObject::connect(option, &QRadioButton::toggled, tabToChecked);
    }
    // The panel is there to start a game: the start button has the focus when it opens.
    pbOK->setFocus(Qt::OtherFocusReason);
}

} // namespace zibo
