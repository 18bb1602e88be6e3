// The game's boxes as the real platform lays out their text, and shows them.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/QtBoxes.h"
#include "platform/qt/QtPlatform.h"

namespace zibo {
namespace {

const QChar kFsi(0x2068);
const QChar kPdi(0x2069);
const QChar kEllipsis(0x2026);

QString Isolated(const QString& column) {
    return kFsi + column + kPdi;
}

// One line of the top-10 box as the game writes it.
QString Entry(int place, const QString& score, const QString& name) {
    return QStringLiteral("%1.\t\t%2\t\t%3\r\n").arg(place).arg(score, name);
}

QFontMetrics Metrics() {
    return QFontMetrics(QApplication::font());
}

TEST(BoxTextTest, TableRowsStayWholeWithTheirColumnsIsolated) {
    const QString forty = QStringLiteral("Christopher Montgomery Fairweather-Lloyd");
    ASSERT_EQ(forty.size(), 40);
    const QString wide(40, QLatin1Char('W'));
    const QString text = Entry(1, "1,234,567", "Ann") + Entry(2, "12,000", forty) +
                         Entry(3, "900", wide) + Entry(10, "0", "");
    const BoxText shown = ShownText(text, Metrics());

    // One row per entry (the closing CR LF adds none), every column whole and isolated.
    ASSERT_EQ(shown.lines.size(), 4);
    const QString gap = QStringLiteral("\t\t");
    EXPECT_EQ(shown.lines[0], Isolated("1.") + gap + Isolated("1,234,567") + gap + Isolated("Ann"));
    EXPECT_EQ(shown.lines[1], Isolated("2.") + gap + Isolated("12,000") + gap + Isolated(forty));
    EXPECT_EQ(shown.lines[2], Isolated("3.") + gap + Isolated("900") + gap + Isolated(wide));
    EXPECT_EQ(shown.lines[3], Isolated("10.") + gap + Isolated("0") + gap);
    // A tab stop lies beyond every column that a tab follows, so the columns line up.
    EXPECT_GT(shown.tabStop, Metrics().horizontalAdvance(QStringLiteral("1,234,567")));
}

TEST(BoxTextTest, OverlongAndHostileNamesAreCutAndContained) {
    struct Case {
        const char* what;
        QString name;
        QString mustStart; // what the shown name column begins with, after the isolate
    };
    const QString rightToLeft = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 42");
    const Case cases[] = {
        {"41 of the widest letters", QString(41, QLatin1Char('W')), QString(10, QLatin1Char('W'))},
        {"a megabyte of letters", QString(1 << 20, QLatin1Char('a')),
         QString(10, QLatin1Char('a'))},
        {"line breaks and controls", QStringLiteral("Ann\nBob\rCy\x01"), "Ann Bob Cy "},
        {"a stray closing isolate", QStringLiteral("Eve") + kPdi + QChar(0x202E) + "evil",
         "Eve" + QString(QChar(0x202E))},
        {"an isolate left open", QStringLiteral("Max") + QChar(0x2067) + "x", "Max"},
        {"right to left", rightToLeft, rightToLeft},
    };
    for (const Case& c : cases) {
        const BoxText shown = ShownText(Entry(1, "5,000", c.name), Metrics());
        ASSERT_EQ(shown.lines.size(), 1) << c.what;
        const QString column = shown.lines[0].section(QLatin1Char('\t'), 4);
        ASSERT_TRUE(column.startsWith(kFsi + c.mustStart)) << c.what;
        EXPECT_TRUE(column.endsWith(kPdi)) << c.what;
        // Opening and closing isolates balance: nothing of the name reaches past its column.
        EXPECT_EQ(column.count(kFsi) + column.count(QChar(0x2066)) + column.count(QChar(0x2067)),
                  column.count(kPdi))
            << c.what;
        if (c.name.size() > 40) {
            EXPECT_LT(column.size(), 100) << c.what;
            EXPECT_TRUE(column.contains(kEllipsis)) << c.what;
        } else {
            EXPECT_FALSE(column.contains(kEllipsis)) << c.what;
        }
    }
}

TEST(BoxTextTest, AFloodOfLinesIsCut) {
    QString text;
    for (int i = 0; i < 100000; ++i) {
        text += QStringLiteral("line\r\n");
    }
    const BoxText shown = ShownText(text, Metrics());
    EXPECT_LE(shown.lines.size(), 101);
    EXPECT_EQ(shown.lines.last(), QString(kEllipsis));
}

TEST(BoxTextTest, ASentenceWiderThanTheBoxWrapsWholeAndATableRowDoesNot) {
    const QString sentence =
        QStringLiteral("You made the Top 10 Scoring List! ").repeated(6) + QStringLiteral("End");
    const QString row = QStringLiteral("1.\t\t100\t\t") + QString(60, QLatin1Char('W'));
    const BoxText shown = ShownText(sentence + "\r\n" + row, Metrics());
    ASSERT_EQ(shown.lines.size(), 2);
    EXPECT_EQ(shown.lines[0], Isolated(sentence));   // whole, to be wrapped where it is drawn
    EXPECT_TRUE(shown.lines[1].contains(kEllipsis)); // a name in a table is cut
    EXPECT_EQ(shown.wrapWidth, 40 * Metrics().horizontalAdvance(QLatin1Char('W')));

    // In the box the sentence takes several rows, no wider than the wrap, and a screen reader
    // reads it whole.
    GameBox box(nullptr, QStringLiteral("Zibo"), sentence, true);
    QStringList read;
    int tallest = 0;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        read.append(label->accessibleName());
        tallest = std::max(tallest, label->height());
        EXPECT_LE(label->width(), shown.wrapWidth + 1);
    }
    EXPECT_EQ(read, QStringList{sentence});
    EXPECT_GE(tallest, 3 * Metrics().lineSpacing());
}

// Opens a box through the platform and reports the box's frame once it shows, then closes it.
QRect ShownBox(QtPlatform& platform, const std::string& text) {
    QRect frame;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&frame] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            frame = box->frameGeometry();
            box->accept();
        }
    });
    watch.start(10);
    platform.MsgBox(text, "Top 10 Scores");
    return frame;
}

TEST(BoxTextTest, AHugeTextShowsInABoxThatFitsTheScreen) {
    QtPlatform platform;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string name(1 << 20, 'n');
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += std::to_string(i) + ".\t\t100\t\t" + name + "\r\n";
    }
    const QRect box = ShownBox(platform, text);
    EXPECT_TRUE(screen.contains(box)) << box.width() << "x" << box.height();
    // A table of short names is no taller than this one: nothing wraps.
    std::string shortNames;
    for (int i = 1; i <= 10; ++i) {
        shortNames += std::to_string(i) + ".\t\t100\t\tAnn\r\n";
    }
    EXPECT_EQ(ShownBox(platform, shortNames).height(), box.height());
}

} // namespace
} // namespace zibo
