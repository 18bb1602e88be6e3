// The music player on SDL's dummy audio driver, which plays at the pace of a real device, and the
// options panel's music corner, links and pictures as Qt widgets clicked and typed into.
//
// What the player holds is seen from outside as a person would find it on disk: a loaded track
// keeps its file open (/proc/self/fd) until the player closes it.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "graphics/Game.h"
#include "platform/fake/FakePlatform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/sdl/SdlAudio.h"
#include "program/OptionsPanel.h"
#include "shell/Handlers.h"
#include "shell/PanelTexts.h"

namespace zibo {
namespace {

using Names = std::vector<std::string>;

const std::string kSupport = std::string(ZIBO_PROGRAM_DIR) + "/Support/";
const char* const kPrompt = "      Hear all about Zibo - select your poison...";

// The names of the MP3 files this process has open.
Names HeldTracks() {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.extension() == ".mp3") {
            names.push_back(target.filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The player's calls are done on the device's thread: the helpers wait until they have been, so
// that what the mixer holds can be looked at.
void Start(SdlAudio& audio, const std::string& path) {
    audio.MusicSetFile(path);
    audio.MusicOpen();
    audio.MusicPlay();
    audio.Settle();
}

void Stop(SdlAudio& audio) {
    audio.MusicStop();
    audio.MusicClose();
    audio.Settle();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MusicPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Settle()) << "the dummy audio driver did not open";
        ASSERT_TRUE(HeldTracks().empty());
    }
    SdlAudio audio;
};

TEST_F(MusicPlayerTest, PlaysReplacesStopsAndCloses) {
    Start(audio, kSupport + "intro.mp3");
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(HeldTracks(), Names{"intro.mp3"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio.MusicPlaying()) << "the track plays on after play returns";

    // A new track while one plays takes its place.
    Start(audio, kSupport + "1.mp3");
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(HeldTracks(), Names{"1.mp3"});

    audio.MusicStop();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(HeldTracks(), Names{"1.mp3"}) << "stop keeps the file until close";
    audio.MusicClose();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.Settle();
    EXPECT_TRUE(HeldTracks().empty());

    // Play with nothing open, and stop and close again: nothing happens.
    audio.MusicPlay();
    Stop(audio);
    EXPECT_FALSE(audio.MusicPlaying());

    // The same track again, from the start.
    Start(audio, kSupport + "1.mp3");
    EXPECT_TRUE(audio.MusicPlaying());
    Start(audio, kSupport + "1.mp3");
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(HeldTracks(), Names{"1.mp3"});
    Stop(audio);
    EXPECT_TRUE(HeldTracks().empty());
}

TEST_F(MusicPlayerTest, EveryTrackOfTheListPlays) {
    for (const Track& track : kTracks) {
        const std::string path =
            NativePath(std::string(ZIBO_PROGRAM_DIR) + std::string(track.file), ZIBO_PROGRAM_DIR);
        SCOPED_TRACE(path);
        Start(audio, path);
        EXPECT_TRUE(audio.MusicPlaying());
        EXPECT_EQ(HeldTracks(), Names{std::filesystem::path(path).filename().string()});
    }
    Stop(audio);
}

TEST_F(MusicPlayerTest, StopAndCloseWithNothingEverOpenedDoNothing) {
    Stop(audio);
    audio.MusicClose();
    audio.MusicStop();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.MusicOpen(); // no file named yet
    audio.MusicPlay();
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(MusicPlayerTest, ATrackThatCannotBePlayedIsSilentAndTheNextOnePlays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string tmp = dir.path().toStdString() + "/";
    std::string junk;
    for (int i = 0; i < 2000; ++i) {
        junk += "this is not music at all, line " + std::to_string(i) + "\n";
    }
    WriteFile(tmp + "junk.mp3", junk);
    WriteFile(tmp + "empty.mp3", "");
    // Tag header of an MP3 followed by text: a file that starts like a track.
    WriteFile(tmp + "tagged.mp3",
              std::string("ID3\x03\x00\x00\x00\x00\x00\x0a", 10) + std::string(10, '\0') + junk);
    std::filesystem::create_directory(tmp + "folder.mp3");

    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"empty path", ""},
        {"missing file", kSupport + "no-such-track.mp3"},
        {"missing folder", "/no/such/folder/intro.mp3"},
        {"text with the .mp3 name", tmp + "junk.mp3"},
        {"empty file", tmp + "empty.mp3"},
        {"tag header and text", tmp + "tagged.mp3"},
        {"a folder", tmp + "folder.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // While a track plays: the unplayable one replaces it with silence.
        Start(audio, kSupport + "intro.mp3");
        ASSERT_TRUE(audio.MusicPlaying());
        Start(audio, c.path);
        EXPECT_FALSE(WaitFor([&] { return audio.MusicPlaying(); }, 300));
        EXPECT_TRUE(HeldTracks().empty());
        Stop(audio);
        // With nothing playing, and stop and close after it.
        Start(audio, c.path);
        EXPECT_FALSE(audio.MusicPlaying());
        Stop(audio);
        EXPECT_TRUE(HeldTracks().empty());
        // The player still plays the next good track.
        Start(audio, kSupport + "2.mp3");
        EXPECT_TRUE(audio.MusicPlaying());
        EXPECT_EQ(HeldTracks(), Names{"2.mp3"});
        Stop(audio);
    }
}

TEST_F(MusicPlayerTest, ATrackThatEndsIsNoLongerPlaying) {
    // The first 12 KB of a track: a second or so of music, cut off mid-frame.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string cut = dir.path().toStdString() + "/cut.mp3";
    WriteFile(cut, ReadFile(kSupport + "3.mp3").substr(0, 12 * 1024));
    Start(audio, cut);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_TRUE(WaitFor([&] { return !audio.MusicPlaying(); }, 8000));
    Stop(audio);
    EXPECT_TRUE(HeldTracks().empty());
}

TEST(MusicPlayerLifetimeTest, APlayerGoneWhilePlayingReleasesItsTrack) {
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.Settle());
        Start(audio, kSupport + "5.mp3");
        EXPECT_TRUE(audio.MusicPlaying());
    }
    EXPECT_TRUE(HeldTracks().empty());
    SdlAudio again;
    Start(again, kSupport + "5.mp3");
    EXPECT_TRUE(again.MusicPlaying());
}

TEST(MusicPlatformTest, TrackPathsWithBackslashesPlayFromTheProgramFolder) {
    QtPlatform platform;
    platform.Services().audio.MusicSetFile(platform.Services().files.AppPath() +
                                           "\\Support\\8.mp3");
    platform.Services().audio.MusicOpen();
    platform.Services().audio.MusicPlay();
    EXPECT_TRUE(platform.Services().audio.MusicPlaying());
    EXPECT_TRUE(WaitFor([] { return HeldTracks() == Names{"8.mp3"}; }, 5000));
    EXPECT_TRUE(platform.Services().audio.MusicPlaying());
    platform.Services().audio.MusicStop();
    platform.Services().audio.MusicClose();
    EXPECT_FALSE(platform.Services().audio.MusicPlaying());
    EXPECT_TRUE(WaitFor([] { return HeldTracks().empty(); }, 5000));
}

// --- The panel ---------------------------------------------------------------------------------

// A left click as the mouse gives it: the widget takes the focus if it takes it on a click, as
// the window system would give it, then press and release at its centre.
void Click(QWidget* widget) {
    if ((widget->focusPolicy() & Qt::ClickFocus) != 0) {
        widget->setFocus(Qt::MouseFocusReason);
    }
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Replaces the box's text by typing, key by key, into the focused box.
void Type(QComboBox* box, const QString& text) {
    Click(box->lineEdit());
    Key(box, Qt::Key_A, Qt::ControlModifier, QString());
    for (QChar ch : text) {
        Key(box, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    }
    QApplication::processEvents();
}

class MusicPanelTest : public ::testing::Test {
  protected:
    MusicPanelTest() : game(platform) {
        window.resize(513, 336);
        panel = std::make_unique<OptionsPanel>(game, &window);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    FakePlatform platform;
    Game game;
    QWidget window;
    std::unique_ptr<OptionsPanel> panel;
};

TEST_F(MusicPanelTest, TheListShowsTheTitlesSortedUnderThePromptAndTheIntroStarts) {
    QComboBox* box = panel->Combo1;
    Names items;
    for (int i = 0; i < box->count(); ++i) {
        items.push_back(box->itemText(i).toStdString());
    }
    EXPECT_EQ(items, (Names{"Ghost Town Shuffle", "Interview: Dex on Radio and Chiptunes",
                            "Interview: On the Road with Dex", "Interview: Scoring the Maze",
                            "Last Life Lullaby", "Midnight in the Maze", "Pellet Parade",
                            "Power-Up Rush", "Zibo Overture (Intro)"}));
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->currentText().toStdString(), kPrompt);
    EXPECT_EQ(platform.music, (Names{"file /opt/zibo\\Support\\intro.mp3", "open", "play"}));
}

TEST_F(MusicPanelTest, PlayTakesTheBoxTextAsItIsAndStopStops) {
    // How the text gets into the box: picked from the list or typed, key by key.
    struct Case {
        const char* what;
        QString pick;  // an item of the list, or
        QString typed; // text typed over the box's text
        std::string path;
    };
    const std::string support = "/opt/zibo\\Support\\";
    const Case cases[] = {
        {"the prompt as it is", {}, {}, ""},
        {"picked from the list", "Pellet Parade", {}, support + "1.mp3"},
        {"picked, the intro", "Zibo Overture (Intro)", {}, support + "intro.mp3"},
        {"typed exactly", {}, "Last Life Lullaby", support + "8.mp3"},
        {"typed in small letters", {}, "pellet parade", ""},
        {"typed in capitals", {}, "GHOST TOWN SHUFFLE", ""},
        {"typed with a trailing blank", {}, "Pellet Parade ", ""},
        {"typed with a leading blank", {}, " Pellet Parade", ""},
        {"the start of a title", {}, "Midnight", ""},
        {"the start of a title in small letters", {}, "interview: s", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.pick.isEmpty()) {
            panel->Combo1->setCurrentIndex(panel->Combo1->findText(c.pick));
        } else if (!c.typed.isEmpty()) {
            Type(panel->Combo1, c.typed);
        }
        platform.music.clear();
        Click(panel->Command3);
        // The box has lost the focus to the button, as it does on screen.
        EXPECT_EQ(QApplication::focusWidget(), panel->Command3);
        EXPECT_EQ(platform.music, (Names{"file " + c.path, "open", "play"}))
            << "box text: \"" << panel->Combo1->currentText().toStdString() << "\"";
        platform.music.clear();
        Click(panel->Command4);
        EXPECT_EQ(platform.music, (Names{"stop", "close"}));
    }
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.urls.empty());
}

TEST_F(MusicPanelTest, LinksOpenTheirAddressesAndPicturesSpeakWithoutTouchingTheMusic) {
    platform.music.clear();
    struct Link {
        ClickLabel* label;
        const char* host;
    };
    for (const Link& link :
         {Link{panel->Label9, "example.com"}, Link{panel->Label11, "example.org"},
          Link{panel->Label3, "example.net"}}) {
        SCOPED_TRACE(link.host);
        platform.urls.clear();
        Click(link.label);
        ASSERT_EQ(platform.urls.size(), 1u);
        const QUrl url(QString::fromStdString(platform.urls[0]));
        EXPECT_TRUE(url.isValid());
        EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http");
        EXPECT_TRUE(url.host() == link.host || url.host().endsWith(QString(".") + link.host))
            << platform.urls[0];
        // The line names the site it opens.
        EXPECT_TRUE(link.label->text().contains(url.host()))
            << link.label->text().toStdString() << " opens " << platform.urls[0];
        EXPECT_EQ(link.label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(link.label->font().underline());
        EXPECT_EQ(link.label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(link.label->alignment() & Qt::AlignHCenter);
    }

    Click(panel->Image1);
    Click(panel->Image2);
    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[0].kind, "msgbox");
    EXPECT_EQ(platform.dialogs[0].text, "OK... that's about enough of your play'n around!");
    EXPECT_EQ(platform.dialogs[0].title, "");
    EXPECT_EQ(platform.dialogs[1].kind, "msgbox");
    EXPECT_EQ(platform.dialogs[1].text, "Oooooooooooooch!");
    EXPECT_EQ(platform.dialogs[1].title, "");
    EXPECT_TRUE(platform.music.empty());
}

TEST_F(MusicPanelTest, TheStartButtonsAccessKeyStartsTheGameAtOnce) {
    FormHandlers handlers(game);
    platform.SetHandlers(&handlers);
    platform.Soon([this] { platform.PressKey(vk::Escape); }); // a game that ends at once
    // Alt+S reaches the button as its access key: the game runs inside that very event, with no
    // press played on the screen first.
    QShortcutEvent altS(QKeySequence(QStringLiteral("Alt+S")), 0);
    QApplication::sendEvent(panel->pbOK, &altS);
    EXPECT_FALSE(panel->fraOptions->isVisible());
    EXPECT_FALSE(platform.captions.empty());
    EXPECT_TRUE(platform.WindowClosed());
}

// The X11 tests find the controls by the layout table, adding up the places of the controls
// each sits on: every control must sit on the parent the table names, at the table's place.
TEST_F(MusicPanelTest, EveryControlSitsOnTheParentAndAtThePlaceTheLayoutGivesIt) {
    const auto pixels = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    // The hidden settings lie on a stand-in for the window that is never shown, apart from the
    // window's controls (where a screen reader would find them).
    const QWidget* standIn = panel->chkSound->parentWidget();
    ASSERT_NE(standIn, &window);
    EXPECT_FALSE(standIn->isVisible());
    EXPECT_EQ(standIn->size(), window.size());
    for (const PanelControl& place : kPanelLayout) {
        const QString name =
            QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size()));
        SCOPED_TRACE(name.toStdString());
        const auto* control = window.findChild<QWidget*>(name);
        if (control == nullptr) {
            control = standIn->findChild<QWidget*>(name);
        }
        ASSERT_NE(control, nullptr);
        const QWidget* parent = control->parentWidget();
        EXPECT_EQ(parent == &window || parent == standIn ? "window"
                                                         : parent->objectName().toStdString(),
                  place.parent);
        const QRect at = control->geometry();
        EXPECT_EQ((std::vector{at.left(), at.top(), at.width(), at.height()}),
                  (std::vector{pixels(place.left), pixels(place.top), pixels(place.width),
                               pixels(place.height)}));
    }
}

} // namespace
} // namespace zibo
