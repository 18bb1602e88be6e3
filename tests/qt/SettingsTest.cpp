// The top-10 table against the real settings store: a real file in a temporary folder, written
// and read by the real platform, with hostile names and values, corrupted files, files of the
// wrong kind, stores that cannot be written, two programs sharing one store and a program
// killed in the middle of saving.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BytesRead.h"
#include "ScoreTexts.h"
#include "graphics/Game.h"
#include "platform/fake/FakePlatform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SettingsStore.h"
#include "shell/HighScores.h"

namespace zibo {
namespace {

using Entries = std::vector<std::pair<std::int32_t, std::string>>;
// The clock the store waits for a lock on, for as long as it lives: its time moves only by the
// store's pauses between tries, at once; paused() is called at each.
class VirtualLockClock final : public SettingsStore::LockClock {
  public:
    explicit VirtualLockClock(std::function<void(std::int64_t nowMs)> paused = {})
        : paused_(std::move(paused)) {
        SettingsStore::UseLockClock(this);
    }
    ~VirtualLockClock() override { SettingsStore::UseLockClock(nullptr); }
    std::int64_t NowMs() override { return now_; }
    void Pause(int ms) override {
        now_ += ms;
        if (paused_) {
            paused_(now_);
        }
    }
    // How long the store has waited so far.
    std::int64_t Waited() const { return now_; }

  private:
    std::function<void(std::int64_t)> paused_;
    std::int64_t now_ = 0;
};

// The real settings store, telling when a save begins and ends if asked to.
class MarkedStore final : public Store {
  public:
    explicit MarkedStore(Store& real) : real_(real) {}
    // Writes "<" to the standard output when a save begins, ">" when it is done.
    bool markSaves = false;

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        return real_.GetSetting(app, section, key, defaultValue);
    }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        real_.SaveSetting(app, section, key, value);
    }
    void UpdateSettings(const std::string& app, const std::function<void()>& change) override {
        if (markSaves) {
            (void)!write(1, "<", 1);
        }
        real_.UpdateSettings(app, change);
        if (markSaves) {
            (void)!write(1, ">", 1);
        }
    }

  private:
    Store& real_;
};

// One run of the program, as far as the table is concerned.
struct GameRun {
    // Boxes answered by script; the settings store and number formatting real.
    QtPlatform real;
    FakePlatform platform;
    MarkedStore store{real.Services().store};
    Game game{
        Platform{platform, platform, platform, platform, store, platform, real.Services().numbers}};

    void Record(std::int32_t score, const std::string& answer) {
        game.gs.Score = score;
        platform.inputAnswers.push_back(answer);
        RecordHighScore(game);
    }
    void Store(const Entries& entries) {
        real.Services().store.UpdateSettings("Zibo", [&] {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                real.Services().store.SaveSetting("Zibo", "Top Scores", "Score " + n,
                                                  std::to_string(entries[i].first));
                real.Services().store.SaveSetting("Zibo", "Top Names", "Name " + n,
                                                  entries[i].second);
            }
        });
    }
    Entries Read() {
        ScoreTable scores{};
        NameTable names;
        ReadHighScores(game, scores, names);
        Entries out;
        for (std::size_t i = 1; i <= 10; ++i) {
            out.emplace_back(scores[i], names[i]);
        }
        return out;
    }
    std::string LastMessage() const {
        return platform.dialogs.empty() ? std::string() : platform.dialogs.back().text;
    }
};

Entries SeedTable() {
    Entries e;
    for (int i = 1; i <= 10; ++i) {
        std::string name = "P";
        name += std::to_string(i);
        e.emplace_back(1100 - i * 100, name);
    }
    return e;
}

// The table after a new entry at place (1-based).
Entries WithEntry(Entries table, std::size_t place, std::int32_t score, const std::string& name) {
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(place - 1), {score, name});
    table.pop_back();
    return table;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// What the file on disk holds, parsed afresh by QSettings (so by earlier versions of the game
// too) from a copy that nothing in this process has seen; also whether it holds exactly the two
// sections of ten keys each.
struct OnDisk {
    Entries entries;
    bool onlyTheTable = false;
};
OnDisk ReadFromDisk(const QString& storeFile) {
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath("copy.conf");
    QFile::copy(storeFile, copy);
    QSettings s(copy, QSettings::IniFormat);
    OnDisk out;
    QStringList keys;
    for (int i = 1; i <= 10; ++i) {
        const QString score = QStringLiteral("Top Scores/Score %1").arg(i);
        const QString name = QStringLiteral("Top Names/Name %1").arg(i);
        out.entries.emplace_back(ParseScoreText(s.value(score, "0").toString().toStdString()),
                                 s.value(name, "").toString().toStdString());
        keys << score << name;
    }
    QStringList all = s.allKeys();
    all.sort();
    keys.sort();
    out.onlyTheTable = all == keys;
    return out;
}

// Runs this test program again as a helper process in the given role (see ChildTest below).
struct ChildResult {
    int exitCode = -1;
    QString output;
};
QProcess* StartChild(const QString& role, const QProcessEnvironment& extra) {
    auto* child = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZIBO_STORE_CHILD", role);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    for (const QString& key : extra.keys()) {
        env.insert(key, extra.value(key));
    }
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=StoreChild." + role, "--gtest_brief=1"});
    child->waitForStarted();
    return child;
}
ChildResult RunChild(const QString& role, const QProcessEnvironment& extra) {
    std::unique_ptr<QProcess> child(StartChild(role, extra));
    child->waitForFinished(60000);
    return {child->exitStatus() == QProcess::NormalExit ? child->exitCode() : -1,
            QString::fromUtf8(child->readAll())};
}

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() : oldConfig_(qgetenv("XDG_CONFIG_HOME")) { UseStoreIn(home.path()); }
    ~SettingsTest() override { qputenv("XDG_CONFIG_HOME", oldConfig_); }
    // Where the store goes: $XDG_CONFIG_HOME/Zibo/Zibo.conf, for the runs made from now on.
    static void UseStoreIn(const QString& folder) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    QString StoreFile() const { return home.filePath("Zibo/Zibo.conf"); }
    QString LockFile() const { return StoreFile() + ".lock"; }

    QTemporaryDir home;

  private:
    QByteArray oldConfig_;
};

TEST_F(SettingsTest, ATableSurvivesARestartAndIsWrittenAsPlainText) {
    {
        GameRun first;
        ShowHighScores(first.game);
        EXPECT_EQ(first.LastMessage(), "There are no High Scores at this time.");
        EXPECT_FALSE(QFile::exists(StoreFile())) << "reading writes nothing";
        first.Record(12345, "Ann");
    }
    const QString text = QString::fromUtf8(ReadBytes(StoreFile()));
    EXPECT_TRUE(text.startsWith("[Top%20Scores]\nScore%201=12345\nScore%202=0\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\n\n[Top%20Names]\nName%201=Ann\nName%202=\n"));
    const OnDisk disk = ReadFromDisk(StoreFile());
    EXPECT_TRUE(disk.onlyTheTable);
    EXPECT_EQ(disk.entries[0], std::make_pair(12345, std::string("Ann")));
    EXPECT_EQ(QDir(home.filePath("Zibo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Zibo.conf"})
        << "no lock file or temporary file is left behind";

    GameRun second;
    ShowHighScores(second.game);
    const std::string top = "1.\t\t" + second.real.Services().numbers.FormatNumber(12345) +
                            "\t\tAnn\r\n2.\t\t0\t\t\r\n3.";
    EXPECT_EQ(second.LastMessage().substr(0, top.size()), top);
    second.Record(12345, "Bo"); // an equal score goes below
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[1], std::make_pair(12345, std::string("Bo")));
}

TEST_F(SettingsTest, TheStoreIsReadFromDiskEveryTime) {
    GameRun run;
    run.Store({{300, "Old"}});
    EXPECT_EQ(run.Read()[0], std::make_pair(300, std::string("Old")));
    // Another run of the program rewrites the file meanwhile, in place, with the same size.
    WriteBytes(StoreFile(), "[Top%20Scores]\nScore%201=400\n[Top%20Names]\nName%201=New\n");
    EXPECT_EQ(run.Read()[0], std::make_pair(400, std::string("New")));
    WriteBytes(StoreFile(), "[Top%20Scores]\nScore%201=500\n[Top%20Names]\nName%201=Now\n");
    EXPECT_EQ(run.Read()[0], std::make_pair(500, std::string("Now")));
    ShowHighScores(run.game);
    EXPECT_NE(run.LastMessage().find("Now"), std::string::npos);
    QFile::remove(StoreFile());
    EXPECT_EQ(run.Read(), Entries(10, {0, ""}));
}

std::vector<std::string> HostileNames() {
    std::string mixed;
    for (int i = 0; i < 600; ++i) {
        mixed += "=[]\"'\\\r\n\xE2\x82\xAC;#,@";
    }
    return {"two\r\nlines",
            "line\nfeed",
            "carriage\rreturn",
            "a=b",
            "=",
            "[",
            "]",
            "[Top Scores]",
            "[General]",
            "\"quoted\"",
            "\"",
            "'single'",
            "back\\slash",
            "trailing\\",
            "\\n\\r\\t\\0\\x41",
            "x\r\n[Top Scores]\r\nScore 1=999999\r\nScore 10=1\r\n[Top Names]\r\nName 1=Eve",
            "Name 1=Eve",
            ";not a comment",
            "#not a comment",
            "a, b, c",
            ",",
            "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)",
            std::string("@Variant(\0\0\0\x7f)", 14),
            "@ByteArray(abc)",
            "@Invalid()",
            "@",
            "@@",
            "%20%41%",
            "Åsa Öberg 日本 🙂 مرحبا",
            "\ttab\tinside\t",
            "\x01\x02\x1f\x7f",
            "\x01"
            "a\x1f"
            "F0",
            std::string("nul\0inside", 10),
            std::string("nul\0"
                        "7",
                        5),
            "true",
            "1234",
            "",
            mixed};
}

TEST_F(SettingsTest, AnyNameRoundTripsExactlyAndChangesNoOtherKey) {
    for (const std::string& name : HostileNames()) {
        SCOPED_TRACE(testing::Message()
                     << "name of " << name.size() << " bytes: " << name.substr(0, 40));
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        const QString file = caseHome.filePath("Zibo/Zibo.conf");
        Entries expected = SeedTable();
        {
            GameRun run;
            run.Store(expected);
            run.Record(650, name);
            EXPECT_NE(run.LastMessage().find("5.\t\t650\t\t" + name + "\r\n6.\t\t600\t\tP5\r\n"),
                      std::string::npos);
        }
        expected = WithEntry(expected, 5, 650, name);
        const OnDisk disk = ReadFromDisk(file);
        EXPECT_EQ(disk.entries, expected);
        EXPECT_TRUE(disk.onlyTheTable) << ReadBytes(file).left(2000).toStdString();
        GameRun restarted;
        EXPECT_EQ(restarted.Read(), expected);
    }
}

TEST_F(SettingsTest, ATableWrittenByEarlierVersionsReadsEntryForEntry) {
    // Earlier versions kept the table through QSettings: its files read back exactly.
    const std::vector<std::string> names = HostileNames();
    for (std::size_t first = 0; first < names.size(); first += 10) {
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        Entries expected;
        {
            QSettings earlier(caseHome.filePath("Zibo/Zibo.conf"), QSettings::IniFormat);
            for (std::size_t i = 0; i < 10; ++i) {
                const std::string name = names[(first + i) % names.size()];
                const auto score = static_cast<std::int32_t>(100000 - i * 1000);
                expected.emplace_back(score, name);
                earlier.setValue(QStringLiteral("Top Scores/Score %1").arg(i + 1),
                                 QString::number(score));
                earlier.setValue(QStringLiteral("Top Names/Name %1").arg(i + 1),
                                 QString::fromStdString(name));
            }
        }
        GameRun run;
        EXPECT_EQ(run.Read(), expected) << "names from " << first;
    }
}

TEST_F(SettingsTest, StoredValuesKeepTheirBlanksAndEmptiness) {
    // Below the table's own trimming: what is saved is read back unchanged.
    GameRun run;
    for (const std::string value : {"", " ", "  lead", "trail  ", " both ", "\"  \""}) {
        run.real.Services().store.SaveSetting("Zibo", "Top Names", "Name 3", value);
        EXPECT_EQ(run.real.Services().store.GetSetting("Zibo", "Top Names", "Name 3", "default"),
                  value);
        EXPECT_EQ(ReadFromDisk(StoreFile()).entries[2].second, value);
    }
    EXPECT_EQ(run.real.Services().store.GetSetting("Zibo", "Top Names", "Name 4", "default"),
              "default");

    // Saved twice in one update: the last value counts, and the file holds it once.
    run.real.Services().store.UpdateSettings("Zibo", [&] {
        run.real.Services().store.SaveSetting("Zibo", "Top Names", "Name 3", "first");
        run.real.Services().store.SaveSetting("Zibo", "Top Names", "Name 3", "second, longer");
        EXPECT_EQ(run.real.Services().store.GetSetting("Zibo", "Top Names", "Name 3", ""),
                  "second, longer");
    });
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[2].second, "second, longer");
    EXPECT_EQ(ReadBytes(StoreFile()).count("Name%203="), 1);
}

TEST_F(SettingsTest, ScoreTextsThatAreNotWholeNumbersReadAsZero) {
    GameRun run;
    // Texts the store hands back exactly as they were put in.
    for (const auto& [text, value] : test::kScoreTexts) {
        run.real.Services().store.SaveSetting("Zibo", "Top Scores", "Score 1", text);
        EXPECT_EQ(run.Read()[0].first, value) << '"' << text << '"';
    }

    // A file edited by hand or damaged: the format reads some lines as lists or quoted text,
    // and serialised values are only text; none of it ends the program and only whole numbers
    // count.
    QByteArray damaged = "[Top%20Scores]\n"
                         "Score%201=abc\n"
                         "Score%202=\n"
                         "Score%203=\" 12\"\n"
                         "Score%204=1,234\n"
                         "Score%205=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1\\0garbage)\n"
                         "Score%206=99999999999\n"
                         "Score%207=@Invalid()\n"
                         "Score%208=\"7\"\n"
                         "Score%209=  42  ; a comment\n"
                         "Score%2010=@ByteArray(13)\n"
                         "[Top%20Names]\n"
                         "Name%201=a, b\n"
                         "Name%202=@Variant(\\xff\\xff\\xff)\n"
                         "Name%203=\\\n"
                         // An open quote runs on over the line ends, to the end of the file.
                         "Name%204=\"unterminated\n"
                         "[unclosed section\n"
                         "=\n"
                         "no equals sign here\n";
    damaged.append("\x00\xff\xfe\x80garbage\n[\x01]\n", 16);
    WriteBytes(StoreFile(), damaged);
    const Entries read = run.Read();
    const std::int32_t expectedScores[] = {0, 0, 0, 0, 0, 0, 0, 7, 42, 0};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(read[i].first, expectedScores[i]) << "entry " << i + 1;
    }
    EXPECT_EQ(read[0].second, "a, b");
    EXPECT_EQ(read[1].second, "@Variant(\xc3\xbf\xc3\xbf\xc3\xbf)");
    // A backslash at the end of a line carries the line on; the quote then runs to the end.
    EXPECT_EQ(read[2].second.substr(0, 40), "Name%204=unterminated\n[unclosed section\n");
    EXPECT_EQ(read[3].second, "");
    ShowHighScores(run.game);
    EXPECT_EQ(run.LastMessage(), "There are no High Scores at this time.");
    // A new score is stored in the damaged file and read back.
    run.Record(50, "Cy");
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[0], std::make_pair(50, std::string("Cy")));
    EXPECT_EQ(GameRun().Read()[0], std::make_pair(50, std::string("Cy")));

    // Pure noise in place of the file.
    std::mt19937 noise(7);
    QByteArray bytes;
    for (int i = 0; i < 65536; ++i) {
        bytes.append(static_cast<char>(noise() & 0xFF));
    }
    for (const QByteArray& end : {QByteArray(), QByteArray("\\"), QByteArray("x=\"open")}) {
        WriteBytes(StoreFile(), bytes + end);
        EXPECT_EQ(run.Read(), Entries(10, {0, ""}));
        run.Record(9, "Di");
        EXPECT_EQ(ReadFromDisk(StoreFile()).entries[0], std::make_pair(9, std::string("Di")));
        EXPECT_EQ(GameRun().Read()[0], std::make_pair(9, std::string("Di")));
        EXPECT_TRUE(ReadBytes(StoreFile()).startsWith(bytes + end)) << "the noise is kept";
    }
}

// The escaped text of a serialised list nested depth times: the kind of value that made earlier
// versions recurse until the stack ran out.
QByteArray NestedVariant(int depth) {
    QByteArray text = "@Variant(";
    for (int i = 0; i < depth; ++i) {
        text += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    }
    return text + "\\0\\0\\0\\t\\0\\0\\0\\0)";
}
// The same as the text it stands for.
std::string NestedVariantText(int depth) {
    std::string text = "@Variant(";
    for (int i = 0; i < depth; ++i) {
        text += std::string("\0\0\0\t\0\0\0\x01", 8);
    }
    return text + std::string("\0\0\0\t\0\0\0\0)", 9);
}

TEST_F(SettingsTest, SerialisedValuesAnywhereInTheStoreAreOnlyText) {
    const QByteArray nested = NestedVariant(20000); // 340 KB
    const std::string nestedText = NestedVariantText(20000);
    struct Case {
        const char* where;
        bool inTheTable;
    };
    for (const Case c :
         {Case{"a name in the table", true}, {"a section the game never uses", false}}) {
        SCOPED_TRACE(c.where);
        // Other sections, other keys and a comment, which the game keeps as they are.
        const QByteArray others = "; the user's own note\n"
                                  "[General]\n"
                                  "Volume=7\n"
                                  "\n"
                                  "[Other%20Tool]\n"
                                  "Geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\n"
                                  "List=a, \"b\", c\n" +
                                  (c.inTheTable ? QByteArray() : "Nested=" + nested + "\n");
        QByteArray table = "[Top%20Scores]\n";
        for (int i = 1; i <= 10; ++i) {
            table += "Score%20" + QByteArray::number(i) + "=" + QByteArray::number(1100 - i * 100) +
                     "\n";
        }
        table += "Score%2011=5\n[Top%20Names]\n";
        for (int i = 1; i <= 10; ++i) {
            table += "Name%20" + QByteArray::number(i) + "=" +
                     (c.inTheTable && i == 2 ? nested : "P" + QByteArray::number(i)) + "\n";
        }
        WriteBytes(StoreFile(), others + "\n" + table);
        Entries expected = SeedTable();
        if (c.inTheTable) {
            expected[1].second = nestedText;
        }

        GameRun run;
        ShowHighScores(run.game); // F3
        EXPECT_EQ(run.platform.dialogs.back().title, "Top 10 Scores");
        EXPECT_EQ(run.Read(), expected);
        run.Record(950, "Cy");
        expected = WithEntry(expected, 2, 950, "Cy");
        EXPECT_EQ(GameRun().Read(), expected);
        const QByteArray after = ReadBytes(StoreFile());
        EXPECT_TRUE(after.startsWith(others)) << "everything else is kept as it was";
        EXPECT_TRUE(after.contains("\nScore%2011=5\n"));
    }
}

TEST_F(SettingsTest, HugeValuesAreReadOnceWhateverTheirSize) {
    for (const int megabytes : {0, 1, 50}) {
        const std::string huge(static_cast<std::size_t>(megabytes) << 20, 'x');
        QByteArray file = "[Top%20Scores]\nScore%201=300\nScore%202=200\nScore%203=100\n"
                          "[Top%20Names]\nName%201=Ann\nName%203=Cy\nName%202=";
        file += QByteArray::fromStdString(huge) + "\n";
        WriteBytes(StoreFile(), file);
        const std::int64_t before = BytesRead();
        GameRun run;
        ShowHighScores(run.game); // F3
        const std::int64_t bytes = BytesRead() - before;
        std::printf("  a name of %d MB: %lld bytes read for the table\n", megabytes,
                    static_cast<long long>(bytes));
        // The file is read once for all twenty values, whatever its size (how fast it is
        // scanned is the benchmark's).
        EXPECT_LT(bytes, file.size() + (1 << 16)) << megabytes << " MB";
        EXPECT_EQ(run.LastMessage().size(), huge.size() + 102);
        const Entries read = run.Read();
        EXPECT_EQ(read[1].second.size(), huge.size());
        EXPECT_EQ(read[2], std::make_pair(100, std::string("Cy")));
    }
}

TEST_F(SettingsTest, TwoGamesSharingOneStoreBothKeepTheirEntries) {
    GameRun().Store(SeedTable());
    GameRun a;
    GameRun b;
    // B's game ends, and B records its score, while A's name box is open.
    bool bRecorded = false;
    a.platform.onDialog = [&](const std::string&, const std::string&) {
        if (!bRecorded) {
            bRecorded = true;
            b.Record(750, "Bobby");
        }
    };
    a.Record(650, "Ann");
    const Entries expected = WithEntry(WithEntry(SeedTable(), 4, 750, "Bobby"), 6, 650, "Ann");
    EXPECT_EQ(GameRun().Read(), expected);
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries, expected);
    EXPECT_NE(a.LastMessage().find("4.\t\t750\t\tBobby\r\n5.\t\t700\t\tP4\r\n6.\t\t650\t\tAnn"),
              std::string::npos)
        << a.LastMessage();
}

TEST_F(SettingsTest, AStoreThatCannotBeUsedLeavesTheGameRunningAndSaysWhy) {
    // Ways of blocking the store that hold even for the superuser. "seeded": the table is
    // stored first and must stay as it is.
    struct Case {
        const char* what;
        bool seeded;
        std::function<void(const QString& home)> block;
        const char* reason;
    };
    const auto fifo = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(mkfifo(Local(path).c_str(), 0644), 0);
    };
    const auto link = [](const QString& target, const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::link(target, path));
    };
    const Case cases[] = {
        {"a file where the store's folder belongs", false,
         [](const QString& h) { WriteBytes(h + "/Zibo", "not a folder"); },
         "cannot create the folder"},
        {"a folder where the store belongs", false,
         [](const QString& h) { QDir().mkpath(h + "/Zibo/Zibo.conf"); },
         "it is not a regular file"},
        {"a pipe as the store", false, [&](const QString& h) { fifo(h + "/Zibo/Zibo.conf"); },
         "it is not a regular file"},
        {"a device as the store", false,
         [&](const QString& h) { link("/dev/zero", h + "/Zibo/Zibo.conf"); },
         "it is not a regular file"},
        {"a folder as the lock", true,
         [](const QString& h) { QDir().mkpath(h + "/Zibo/Zibo.conf.lock"); },
         "is not a regular file"},
        {"a pipe as the lock", true, [&](const QString& h) { fifo(h + "/Zibo/Zibo.conf.lock"); },
         "is not a regular file"},
        {"a link as the lock", true,
         [&](const QString& h) { link(h + "/elsewhere", h + "/Zibo/Zibo.conf.lock"); },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        const QString file = caseHome.filePath("Zibo/Zibo.conf");
        if (c.seeded) {
            GameRun().Store(SeedTable());
        }
        const QByteArray before = ReadBytes(file); // before it is blocked: never a pipe
        c.block(caseHome.path());
        GameRun run;
        EXPECT_EQ(run.Read(), c.seeded ? SeedTable() : Entries(10, {0, ""}));
        testing::internal::CaptureStderr();
        const VirtualLockClock clock;
        run.Record(550, "Ed");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(clock.Waited(), 0) << "no lock that cannot be had is waited for";
        // The game goes on and shows the table of this run, and says why it was not saved.
        const std::string entry = c.seeded ? "6.\t\t550\t\tEd\r\n" : "1.\t\t550\t\tEd\r\n";
        EXPECT_NE(run.LastMessage().find(entry), std::string::npos) << run.LastMessage();
        EXPECT_NE(said.find("could not be saved to " + Local(file) + ": "), std::string::npos)
            << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        if (c.seeded) {
            EXPECT_EQ(ReadBytes(file), before);
        } else {
            EXPECT_FALSE(QFileInfo(file).isFile()) << "no store was made in its place";
        }
    }
}

TEST_F(SettingsTest, ALockHeldByAnotherProgramIsWaitedForAFewSecondsAtMost) {
    // Other programs that hold the lock all along (as a program that hangs in a save would): an
    // earlier version of the game that took it with flock alone, whose file stays behind when
    // it is released, and one that stored through QSettings, which takes it with QLockFile.
    for (const bool qsettings : {false, true}) {
        SCOPED_TRACE(qsettings ? "QLockFile" : "flock");
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        const QString lockFile = caseHome.filePath("Zibo/Zibo.conf.lock");
        GameRun().Store(SeedTable());
        GameRun run;
        QLockFile qlock(lockFile);
        int held = -1;
        if (qsettings) {
            ASSERT_TRUE(qlock.tryLock(0));
        } else {
            held = ::open(Local(lockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
        testing::internal::CaptureStderr();
        {
            const VirtualLockClock clock;
            run.Record(550, "Ed");
            EXPECT_EQ(clock.Waited(), SettingsStore::kLockWaitMs);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("another program has held its lock file " + Local(lockFile)),
                  std::string::npos)
            << said;
        EXPECT_NE(run.LastMessage().find("6.\t\t550\t\tEd"), std::string::npos);
        EXPECT_EQ(GameRun().Read(), SeedTable());

        // Released while the next save waits: it takes the lock at its next try.
        const VirtualLockClock clock([&](std::int64_t nowMs) {
            if (nowMs == 300) {
                if (qsettings) {
                    qlock.unlock();
                } else {
                    // Its file stays behind, naming no owner: a second old, it is stale.
                    ::close(held);
                    QFile left(lockFile);
                    ASSERT_TRUE(left.open(QIODevice::ReadWrite));
                    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-2),
                                                 QFileDevice::FileModificationTime));
                }
            }
        });
        GameRun().Record(560, "Flo");
        EXPECT_EQ(clock.Waited(), 300);
        EXPECT_EQ(GameRun().Read(), WithEntry(SeedTable(), 6, 560, "Flo"));
    }
}

TEST_F(SettingsTest, WhileASaveHoldsTheLockQSettingsAndEarlierVersionsWait) {
    GameRun run;
    bool checked = false;
    run.real.Services().store.UpdateSettings("Zibo", [&] {
        // QSettings' own lock, with its own idea of a stale one.
        QLockFile qsettings(LockFile());
        EXPECT_FALSE(qsettings.tryLock(0));
        EXPECT_EQ(qsettings.error(), QLockFile::LockFailedError);
        // An earlier version of the game: flock on the same file.
        const int fd = ::open(Local(LockFile()).c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
        run.real.Services().store.SaveSetting("Zibo", "Top Names", "Name 1", "Held");
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[0].second, "Held");
    EXPECT_FALSE(QFileInfo::exists(LockFile()));
}

TEST_F(SettingsTest, ALinkToTheStoreStaysALinkAndItsFileKeepsItsPermissions) {
    const QString real = home.filePath("elsewhere/real.conf");
    WriteBytes(real, "[Top%20Scores]\nScore%201=900\n[Top%20Names]\nName%201=Lin\n");
    ASSERT_EQ(::chmod(Local(real).c_str(), 0600), 0);
    QDir().mkpath(home.filePath("Zibo"));
    ASSERT_TRUE(QFile::link(real, StoreFile()));
    GameRun run;
    EXPECT_EQ(run.Read()[0], std::make_pair(900, std::string("Lin")));
    run.Record(1000, "Ann");
    EXPECT_TRUE(QFileInfo(StoreFile()).isSymLink());
    EXPECT_EQ(QFileInfo(StoreFile()).symLinkTarget(), real);
    EXPECT_EQ(ReadFromDisk(real).entries[0], std::make_pair(1000, std::string("Ann")));
    EXPECT_EQ(ReadFromDisk(real).entries[1], std::make_pair(900, std::string("Lin")));
    struct stat st;
    ASSERT_EQ(::stat(Local(real).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(QDir(home.filePath("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"real.conf"});
}

TEST_F(SettingsTest, AStoreInAFolderNamedInAnotherEncodingIsKeptThere) {
    // A home folder named in Latin-1: its name's bytes are not UTF-8.
    const std::string folder = Local(home.path()) + "/caf\xE9 \xFF";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
    GameRun().Record(900, "Nu");
    GameRun().Record(950, "Lu");
    EXPECT_EQ(GameRun().Read(), (Entries{{950, "Lu"},
                                         {900, "Nu"},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""},
                                         {0, ""}}));
    // What QSettings reads there, from a copy at a name it can take.
    const std::string store = folder + "/Zibo/Zibo.conf";
    const int in = ::open(store.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(in, 0);
    QFile file;
    ASSERT_TRUE(file.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    WriteBytes(home.filePath("copy.conf"), file.readAll());
    EXPECT_EQ(ReadFromDisk(home.filePath("copy.conf")).entries[1],
              std::make_pair(900, std::string("Nu")));
    // Nothing was made at another name.
    const auto names = [](const std::string& path) {
        std::vector<std::string> out;
        if (DIR* dir = ::opendir(path.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                out.emplace_back(entry->d_name);
            }
            ::closedir(dir);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(folder + "/Zibo"), (std::vector<std::string>{".", "..", "Zibo.conf"}));
    EXPECT_EQ(names(Local(home.path())),
              (std::vector<std::string>{".", "..", "caf\xE9 \xFF", "copy.conf"}));
}

TEST_F(SettingsTest, AStoreTooLargeOrOfTooManyLinesIsNotReadNorReplaced) {
    struct Case {
        const char* what;
        std::function<void(QFile& file)> fill;
        const char* reason;
    };
    const Case cases[] = {
        {"one byte too large",
         [](QFile& f) {
             f.write("[Top%20Scores]\nScore%201=900\n");
             ASSERT_TRUE(f.resize(SettingsStore::kMaxBytes + 1)); // sparse: no time, no room
         },
         "it is larger than 128 MB"},
        {"one line too many",
         [](QFile& f) {
             f.write("[Top%20Scores]\nScore%201=900\n");
             f.write(QByteArray("x\n").repeated(SettingsStore::kMaxLines - 1));
         },
         "it holds more than 100000 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        const QString file = caseHome.filePath("Zibo/Zibo.conf");
        QDir().mkpath(caseHome.filePath("Zibo"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            c.fill(f);
        }
        const QFileInfo before(file);
        GameRun run;
        EXPECT_EQ(run.Read(), Entries(10, {0, ""}));
        testing::internal::CaptureStderr();
        run.Record(550, "Ed");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("could not be saved to " + Local(file) + ": " + c.reason),
                  std::string::npos)
            << said;
        const QFileInfo after(file);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified());
    }
}

TEST_F(SettingsTest, LeftoversOfSavesCutShortGoAndThePlayersOwnFilesStay) {
    GameRun().Store(SeedTable());
    const std::string prefix = SettingsStore::TemporaryPrefix(Local(StoreFile()));
    const QString leftovers[] = {
        QString::fromStdString(prefix) + "QxWvYz",     // QSaveFile's
        home.filePath("Zibo/Zibo.conf.saving-ab12cd"), // the game's before it
    };
    const QString kept[] = {home.filePath("Zibo/Zibo.conf.backup"),
                            home.filePath("Zibo/Zibo.conf.old"),
                            home.filePath("Zibo/Zibo.conf.lock.keep")};
    for (const QString& path : leftovers) {
        WriteBytes(path, "[Top%20Scores]\nScore%201=1\n");
    }
    for (const QString& path : kept) {
        WriteBytes(path, "mine");
    }
    GameRun().Record(950, "Al");
    EXPECT_EQ(GameRun().Read(), WithEntry(SeedTable(), 2, 950, "Al"));
    EXPECT_EQ(
        QDir(home.filePath("Zibo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList{"Zibo.conf", "Zibo.conf.backup", "Zibo.conf.lock.keep", "Zibo.conf.old"}));
}

TEST_F(SettingsTest, AReadOnlyStoreIsLeftAsItWasAndTheGameSaysSo) {
    struct Case {
        const char* what;
        bool fileReadOnly;
        bool folderReadOnly;
        const char* reason;
    };
    for (const Case c : {Case{"file and folder", true, true, "Permission denied"},
                         {"the file", true, false, "it cannot be written: Permission denied"},
                         {"the folder", false, true, "Permission denied"}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        const QString folder = caseHome.filePath("Zibo");
        const QString file = folder + "/Zibo.conf";
        GameRun().Store(SeedTable());
        const QByteArray before = ReadBytes(file);
        if (geteuid() == 0) {
            // The helper gives up the superuser's rights, which ignore permissions: the store
            // becomes the unprivileged user's own.
            for (const QString& path : {caseHome.path(), folder, file}) {
                ASSERT_EQ(chown(Local(path).c_str(), 65534, 65534), 0);
            }
        }
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(
            file, readOnly | (c.fileReadOnly ? QFile::Permissions() : QFile::WriteOwner));
        QFile::setPermissions(folder,
                              readOnly | exec |
                                  (c.folderReadOnly ? QFile::Permissions() : QFile::WriteOwner));
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", caseHome.path());
        const ChildResult child = RunChild("RecordOnAReadOnlyStore", env);
        EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Zibo.conf"});
        EXPECT_TRUE(child.output.contains("could not be saved to " + file + ": "))
            << child.output.toStdString();
        EXPECT_TRUE(child.output.contains(c.reason)) << child.output.toStdString();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The table a helper that keeps recording leaves after k games, each a new best score.
constexpr std::int32_t kFirstRecord = 5001;
std::string RecordName(std::int32_t score) {
    // Long names make every save take a while, so that a kill often lands inside one.
    return "Run " + std::to_string(score) + "\r\n=[x]\\" +
           std::string(100000, static_cast<char>('a' + score % 26));
}
Entries TableAfter(std::int32_t games) {
    Entries e;
    for (std::int32_t s = kFirstRecord + games - 1; s >= kFirstRecord && e.size() < 10; --s) {
        e.emplace_back(s, RecordName(s));
    }
    for (const auto& entry : SeedTable()) {
        if (e.size() < 10) {
            e.push_back(entry);
        }
    }
    return e;
}

TEST_F(SettingsTest, AProgramKilledWhileSavingLeavesAWholeTable) {
    GameRun().Store(SeedTable());
    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home.path()); // where the real program keeps its store
    std::mt19937 timing(11);
    int midSave = 0;
    std::int32_t games = 0;
    for (int kill = 0; kill < 12; ++kill) {
        std::unique_ptr<QProcess> child(StartChild("RecordForever", env));
        std::this_thread::sleep_for(std::chrono::milliseconds(250 + timing() % 500));
        child->kill();
        child->waitForFinished();
        const QByteArray marks = child->readAll();
        if (marks.lastIndexOf('<') > marks.lastIndexOf('>')) {
            ++midSave;
        }
        const OnDisk disk = ReadFromDisk(StoreFile());
        games =
            disk.entries[0].first >= kFirstRecord ? disk.entries[0].first - kFirstRecord + 1 : 0;
        ASSERT_EQ(disk.entries, TableAfter(games)) << "after kill " << kill;
        ASSERT_TRUE(disk.onlyTheTable);
    }
    std::printf("  %d games recorded across 12 kills; %d kills landed inside a save\n", games,
                midSave);
    EXPECT_GT(games, 0);

    // What a save cut short leaves behind (its temporary file, its lock) goes with the next.
    WriteBytes(QString::fromStdString(SettingsStore::TemporaryPrefix(Local(StoreFile()))) +
                   "Ab12Cd",
               "[Top%20Scores]\nScore%201=1\n");
    GameRun().Record(kFirstRecord + games, RecordName(kFirstRecord + games));
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries, TableAfter(games + 1));
    EXPECT_EQ(QDir(home.filePath("Zibo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Zibo.conf"});
}

// Numbers are written the way of the language the game is shown in: the user's own separator
// where that is the user's language, the language's where the game has no translation for the
// user's (an Arabic desktop sees the English game) or LANGUAGE asks for another.
TEST_F(SettingsTest, NumbersFollowTheLanguageTheGameIsShownIn) {
    struct Case {
        const char* locale;
        const char* separator;
        const char* language = "";
    };
    for (const Case c : {Case{"C", ","},
                         {"en_US.UTF-8", ","},
                         {"de_DE.UTF-8", "."},
                         {"fr_FR.UTF-8", "\xE2\x80\xAF"},
                         {"de_CH.UTF-8", "\xE2\x80\x99"},
                         {"ar_EG.UTF-8", ","},
                         {"ru_RU.UTF-8", ".", "de"}}) {
        QProcessEnvironment env;
        env.insert("LC_ALL", c.locale);
        env.insert("LANG", c.locale);
        env.insert("LANGUAGE", c.language);
        env.insert("ZIBO_SEPARATOR", QString::fromUtf8(c.separator));
        const ChildResult child = RunChild("FormatNumbers", env);
        EXPECT_EQ(child.exitCode, 0) << c.locale << "\n" << child.output.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// The helper processes. A test program started with ZIBO_STORE_CHILD set runs one of these
// instead of its tests (and only then are they registered).

class ChildTest : public ::testing::Test {
  public:
    explicit ChildTest(std::string role) : role_(std::move(role)) {}
    void TestBody() override {
        if (role_ == "RecordOnAReadOnlyStore") {
            RecordOnAReadOnlyStore();
        } else if (role_ == "RecordForever") {
            RecordForever();
        } else if (role_ == "FormatNumbers") {
            FormatNumbers();
        } else {
            FAIL() << "no helper " << role_;
        }
    }

  private:
    static void RecordOnAReadOnlyStore() {
        if (geteuid() == 0) {
            ASSERT_EQ(setgid(65534), 0);
            ASSERT_EQ(setuid(65534), 0);
        }
        GameRun run;
        EXPECT_EQ(run.Read(), SeedTable());
        run.Record(777, "Ro");
        EXPECT_EQ(run.platform.dialogs.back().title, "Top 10 Scores");
        EXPECT_NE(run.LastMessage().find("4.\t\t777\t\tRo\r\n5.\t\t700\t\tP4\r\n"),
                  std::string::npos)
            << run.LastMessage();
    }
    static void RecordForever() {
        GameRun run;
        run.store.markSaves = true;
        for (;;) {
            const std::int32_t best = run.Read()[0].first;
            const std::int32_t score = best >= kFirstRecord ? best + 1 : kFirstRecord;
            run.Record(score, RecordName(score));
            run.platform.dialogs.clear();
        }
    }
    static void FormatNumbers() {
        const std::string sep = qEnvironmentVariable("ZIBO_SEPARATOR").toStdString();
        QtPlatform platform;
        const std::pair<std::int64_t, std::string> cases[] = {
            {0, "0"},
            {7, "7"},
            {999, "999"},
            {1000, "1" + sep + "000"},
            {1234, "1" + sep + "234"},
            {12345, "12" + sep + "345"},
            {1234567, "1" + sep + "234" + sep + "567"},
            {2147483647, "2" + sep + "147" + sep + "483" + sep + "647"}};
        for (const auto& [value, text] : cases) {
            EXPECT_EQ(platform.Services().numbers.FormatNumber(value), text);
        }
    }

    std::string role_;
};

const bool kChildRegistered = [] {
    const char* role = std::getenv("ZIBO_STORE_CHILD");
    if (role == nullptr) {
        return false;
    }
    const std::string name(role);
    ::testing::RegisterTest("StoreChild", role, nullptr, nullptr, __FILE__, __LINE__,
                            [name]() -> ::testing::Test* { return new ChildTest(name); });
    return true;
}();

} // namespace
} // namespace zibo
