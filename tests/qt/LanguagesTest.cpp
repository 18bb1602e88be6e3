// Every language's words fit where the player reads them, in the fonts tools/setup.sh installs:
// on the real options panel and in the real boxes, no text is cut, squeezed or set smaller than
// 7 points.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/QtBoxes.h"
#include "program/ProgramWindow.h"

namespace zibo {
namespace {

constexpr double kLeastPoints = 7;
constexpr int kClearance = 4; // what the panel keeps between a text and its neighbour

// English, and every language the game is translated into.
const char* const kLanguages[] = {"en", "de",    "es", "fr", "it",   "ja",
                                  "pl", "pt_BR", "ru", "uk", "zh_CN"};

// The game's words in one language for as long as it lives.
class InLanguage {
  public:
    explicit InLanguage(const std::string& language) {
        if (language != "en") {
            loaded_ = translator_.load(
                QStringLiteral(":/translations/zibo_%1.qm").arg(QString::fromStdString(language)));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    ~InLanguage() { QCoreApplication::removeTranslator(&translator_); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool Loaded(const std::string& language) const { return language == "en" || loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The texts of one context of a translation file, each as English and as translated.
std::vector<std::pair<QString, QString>> Entries(const std::string& language,
                                                 const QString& context) {
    std::vector<std::pair<QString, QString>> found;
    QFile file(QStringLiteral(ZIBO_TS_DIR "/zibo_%1.ts")
                   .arg(QString::fromStdString(language == "en" ? "de" : language)));
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    QXmlStreamReader xml(&file);
    QString name;
    QString source;
    QString* into = nullptr;
    QString translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                name = xml.readElementText();
            } else if (xml.name() == u"source") {
                source.clear();
                into = &source;
            } else if (xml.name() == u"translation") {
                translation.clear();
                into = &translation;
            } else if (xml.name() == u"byte" && into != nullptr) {
                *into += QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && into != nullptr) {
            *into += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"source" || xml.name() == u"translation") {
                into = nullptr;
            }
            if (xml.name() == u"message" && name == context) {
                found.emplace_back(source, language == "en" ? source : translation);
            }
        }
    }
    return found;
}

// What keeps a line of text from being read whole on the panel, or nothing.
std::string LineProblem(const QWidget* w, const QString& text, int room) {
    const QFont font = w->font();
    const qreal needs = QFontMetricsF(font).horizontalAdvance(text);
    std::string problem;
    if (font.pointSizeF() < kLeastPoints) {
        problem += " set at " + std::to_string(font.pointSizeF()) + " pt;";
    }
    if (font.letterSpacing() < 0) {
        problem += " letters squeezed by " + std::to_string(-font.letterSpacing()) + " px;";
    }
    if (needs > room) {
        problem += " needs " + std::to_string(needs) + " px of " + std::to_string(room) + ";";
    }
    return problem.empty() ? "" : text.toStdString() + ":" + problem;
}

// What keeps a wrapping label's text from being read whole, or nothing (a pixel over is let be,
// as the panel lets it be).
std::string WrappedProblem(const QLabel* label) {
    const QFont font = label->font();
    const int needs =
        QFontMetrics(font)
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
            .height();
    std::string problem;
    if (font.pointSizeF() < kLeastPoints) {
        problem += " set at " + std::to_string(font.pointSizeF()) + " pt;";
    }
    if (needs > label->height() + 1) {
        problem +=
            " needs " + std::to_string(needs) + " px of " + std::to_string(label->height()) + ";";
    }
    return problem.empty() ? "" : label->text().toStdString() + ":" + problem;
}

TEST(LanguagesTest, EveryPanelTextFitsItsControlInEveryLanguage) {
    for (const std::string language : kLanguages) {
        InLanguage words(language);
        ASSERT_TRUE(words.Loaded(language)) << language;
        ProgramWindow program;
        const OptionsPanel& p = program.panel;
        static QString english; // the maze sizes' note, in English
        if (language == "en") {
            english = p.Label2->text();
        } else {
            EXPECT_NE(p.Label2->text(), english) << language << ": the words are English";
        }
        // The title and the links lie between the two pictures.
        const int between = p.Image1->geometry().left() - p.Image2->geometry().right() - 1;
        std::vector<std::string> problems;
        for (const QLabel* line :
             {p.Label1, static_cast<QLabel*>(p.Label9), static_cast<QLabel*>(p.Label11),
              static_cast<QLabel*>(p.Label3)}) {
            problems.push_back(LineProblem(line, line->text(), between - 2 * kClearance));
        }
        for (const QRadioButton* option : p.optMazeSize) {
            const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                  option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            problems.push_back(
                LineProblem(option, option->text(), option->width() - indicator - kClearance));
        }
        QString start = p.pbOK->text();
        start.remove(QLatin1Char('&'));
        problems.push_back(LineProblem(p.pbOK, start.trimmed(), p.pbOK->width() - 2 * kClearance));
        for (const QLabel* label : {p.Label10, p.Label2, p.lblGamepads}) {
            problems.push_back(WrappedProblem(label));
        }
        std::erase(problems, "");
        EXPECT_TRUE(problems.empty()) << language << ":\n" << testing::PrintToString(problems);
    }
}

// The rows a box shows, as a screen reader reads them: one per line of its text.
QStringList ShownLines(const GameBox& box) {
    QStringList lines;
    for (const QLabel* row : box.findChildren<QLabel*>()) {
        if (!row->accessibleName().isEmpty()) {
            lines.append(row->accessibleName());
        }
    }
    return lines;
}

TEST(LanguagesTest, EveryBoxShowsItsWholeTextOnTheScreenInEveryLanguage) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const std::string language : kLanguages) {
        // The help, the top-10 table's words and the name prompt, the last congratulations, and
        // what the panel's pictures say when clicked (every panel text is checked: a box shows
        // any of them whole).
        for (const char* context : {"Help", "Top 10", "Messages", "Panel"}) {
            const auto entries = Entries(language, context);
            ASSERT_FALSE(entries.empty()) << language << " " << context;
            for (const auto& [english, text] : entries) {
                for (const bool input : {false, true}) {
                    GameBox box(nullptr, QStringLiteral("Zibo"), text, input);
                    QStringList expected = text.split(QStringLiteral("\r\n"));
                    expected.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
                    for (QString& line : expected) {
                        line = line.trimmed();
                    }
                    QStringList shown = ShownLines(box);
                    for (QString& line : shown) {
                        line = line.trimmed();
                    }
                    EXPECT_EQ(shown.join(u'\n').toStdString(), expected.join(u'\n').toStdString())
                        << language << ": " << english.toStdString();
                    const QSize size = box.sizeHint();
                    EXPECT_TRUE(size.width() <= screen.width() && size.height() <= screen.height())
                        << language << ": " << english.toStdString() << " in a box of "
                        << size.width() << "x" << size.height();
                }
            }
        }
    }
}

} // namespace
} // namespace zibo
