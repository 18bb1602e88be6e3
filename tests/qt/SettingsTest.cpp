// The top-10 table against the real settings store: a real file in a temporary folder, written
// and read by the real platform, with hostile names, corrupted files, stores that cannot be
// written and a program killed in the middle of saving.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

#include "game/Game.h"
#include "platform/FakePlatform.h"
#include "platform/qt/QtPlatform.h"
#include "shell/HighScores.h"

namespace zibo {
namespace {

using Entries = std::vector<std::pair<std::int32_t, std::string>>;

// Dialogs answered by script, the settings store and number formatting real.
class StorePlatform : public FakePlatform {
  public:
    explicit StorePlatform(QtPlatform& real) : real_(real) {}
    // Writes "<" to the standard output when saved values start going to disk, ">" when done.
    bool markSaves = false;

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        const bool saving = markSaves && unsaved_;
        unsaved_ = false;
        if (saving) {
            (void)!write(1, "<", 1);
        }
        std::string value = real_.GetSetting(app, section, key, defaultValue);
        if (saving) {
            (void)!write(1, ">", 1);
        }
        return value;
    }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        unsaved_ = true;
        real_.SaveSetting(app, section, key, value);
    }
    std::string FormatNumber(std::int64_t value) override { return real_.FormatNumber(value); }

  private:
    QtPlatform& real_;
    bool unsaved_ = false;
};

// One run of the program, as far as the table is concerned.
struct GameRun {
    QtPlatform real;
    StorePlatform platform{real};
    Game game{platform};

    void Record(std::int32_t score, const std::string& answer) {
        game.gs.Score = score;
        platform.inputAnswers.push_back(answer);
        RecordHighScore(game);
    }
    void Store(const Entries& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            real.SaveSetting("Zibo", "Top Scores", "Score " + n, std::to_string(entries[i].first));
            real.SaveSetting("Zibo", "Top Names", "Name " + n, entries[i].second);
        }
        real.GetSetting("Zibo", "Top Scores", "Score 1", ""); // on disk now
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
        e.emplace_back(1100 - i * 100, "P" + std::to_string(i));
    }
    return e;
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

// What the file on disk holds, parsed afresh from a copy that nothing in this process has seen;
// also whether it holds exactly the two sections of ten keys each.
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
    SettingsTest() { UseStoreIn(home.path()); }
    static void UseStoreIn(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    QString StoreFile() const { return home.filePath("Zibo/Zibo.conf"); }

    QTemporaryDir home;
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
    EXPECT_TRUE(text.contains("Score%201=12345\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Score%202=0\n"));
    EXPECT_TRUE(text.contains("Name%201=Ann\n"));
    const OnDisk disk = ReadFromDisk(StoreFile());
    EXPECT_TRUE(disk.onlyTheTable);
    EXPECT_EQ(disk.entries[0], std::make_pair(12345, std::string("Ann")));

    GameRun second;
    ShowHighScores(second.game);
    const std::string top =
        "1.\t\t" + second.real.FormatNumber(12345) + "\t\tAnn\r\n2.\t\t0\t\t\r\n3.";
    EXPECT_EQ(second.LastMessage().substr(0, top.size()), top);
    second.Record(12345, "Bo"); // an equal score goes below
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[1], std::make_pair(12345, std::string("Bo")));
}

TEST_F(SettingsTest, TheStoreIsReadFromDiskEveryTime) {
    GameRun run;
    run.Store({{300, "Old"}});
    EXPECT_EQ(run.Read()[0], std::make_pair(300, std::string("Old")));
    // Another run of the program rewrites the file meanwhile.
    WriteBytes(StoreFile(), "[Top%20Scores]\nScore%201=4000\n[Top%20Names]\nName%201=Newer\n");
    EXPECT_EQ(run.Read()[0], std::make_pair(4000, std::string("Newer")));
    ShowHighScores(run.game);
    EXPECT_NE(run.LastMessage().find("Newer"), std::string::npos);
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
            "@ByteArray(abc)",
            "@Invalid()",
            "@",
            "%20%41%",
            "Åsa Öberg 日本 🙂 مرحبا",
            "\ttab\tinside\t",
            "\x01\x02\x1f\x7f",
            std::string("nul\0inside", 10),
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
        expected.insert(expected.begin() + 4, {650, name});
        expected.pop_back();
        const OnDisk disk = ReadFromDisk(file);
        EXPECT_EQ(disk.entries, expected);
        EXPECT_TRUE(disk.onlyTheTable) << ReadBytes(file).left(2000).toStdString();
        GameRun restarted;
        EXPECT_EQ(restarted.Read(), expected);
    }
}

TEST_F(SettingsTest, StoredValuesKeepTheirBlanksAndEmptiness) {
    // Below the table's own trimming: what is saved is read back unchanged.
    GameRun run;
    for (const std::string value : {"", " ", "  lead", "trail  ", " both ", "\"  \""}) {
        run.real.SaveSetting("Zibo", "Top Names", "Name 3", value);
        EXPECT_EQ(run.real.GetSetting("Zibo", "Top Names", "Name 3", "default"), value);
        EXPECT_EQ(ReadFromDisk(StoreFile()).entries[2].second, value);
    }
    EXPECT_EQ(run.real.GetSetting("Zibo", "Top Names", "Name 4", "default"), "default");
}

TEST_F(SettingsTest, ScoreTextsThatAreNotWholeNumbersReadAsZero) {
    GameRun run;
    // Texts the store hands back exactly as they were put in.
    const std::pair<std::string, std::int32_t> texts[] = {
        {"42", 42},   {" 12", 0},        {"12 ", 0},         {"", 0},    {" ", 0},
        {"1,234", 0}, {"1.5", 0},        {"abc", 0},         {"+5", 0},  {"12\n", 0},
        {"1e3", 0},   {"2147483648", 0}, {"-2147483649", 0}, {"0x1F", 0}};
    for (const auto& [text, value] : texts) {
        run.real.SaveSetting("Zibo", "Top Scores", "Score 1", text);
        EXPECT_EQ(run.Read()[0].first, value) << '"' << text << '"';
    }

    // A file edited by hand or damaged: the store's own format reads some lines as lists,
    // variants or quoted text; none of it ends the program and only whole numbers count.
    QByteArray damaged = "[Top%20Scores]\n"
                         "Score%201=abc\n"
                         "Score%202=\n"
                         "Score%203=\" 12\"\n"
                         "Score%204=1,234\n"
                         "Score%205=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1\\0garbage)\n"
                         "Score%206=99999999999\n"
                         "Score%207=@Invalid()\n"
                         "Score%208=\"7\"\n"
                         "Score%209=  42  \n"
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
    const std::int32_t expectedScores[] = {0, 0, 0, 0, 0, 0, 0, 7, 42, 13};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(read[i].first, expectedScores[i]) << "entry " << i + 1;
    }
    EXPECT_EQ(read[0].second, "a, b");
    ShowHighScores(run.game);
    EXPECT_EQ(run.LastMessage(), "There are no High Scores at this time.");
    // A new score is stored in the damaged file and read back.
    run.Record(50, "Cy"); // above the tenth, 13
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[0], std::make_pair(50, std::string("Cy")));

    // Pure noise in place of the file.
    std::mt19937 noise(7);
    QByteArray bytes;
    for (int i = 0; i < 65536; ++i) {
        bytes.append(static_cast<char>(noise() & 0xFF));
    }
    WriteBytes(StoreFile(), bytes);
    EXPECT_EQ(run.Read(), Entries(10, {0, ""}));
    run.Record(9, "Di");
    EXPECT_EQ(ReadFromDisk(StoreFile()).entries[0], std::make_pair(9, std::string("Di")));
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenLeavesTheGameRunning) {
    // Ways of blocking the store that hold even for the superuser.
    struct Case {
        const char* what;
        std::function<void(const QString& home)> block;
    };
    const Case cases[] = {
        {"a file where the store's folder belongs",
         [](const QString& h) { WriteBytes(h + "/Zibo", "not a folder"); }},
        {"a folder where the store's file belongs",
         [](const QString& h) { QDir().mkpath(h + "/Zibo/Zibo.conf"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        UseStoreIn(caseHome.path());
        c.block(caseHome.path());
        GameRun run;
        run.Record(500, "Ed");
        // The game goes on and shows the table of this run.
        EXPECT_NE(run.LastMessage().find("1.\t\t500\t\tEd\r\n"), std::string::npos);
        ShowHighScores(run.game);
        EXPECT_NE(run.LastMessage().find("Ed"), std::string::npos);
    }
}

TEST_F(SettingsTest, AReadOnlyStoreFileIsLeftAsItWas) {
    {
        GameRun run;
        run.Store(SeedTable());
    }
    const QByteArray before = ReadBytes(StoreFile());
    const QString folder = home.filePath("Zibo");
    if (geteuid() == 0) {
        // The helper gives up the superuser's rights, which ignore permissions: the store
        // becomes the unprivileged user's own, read-only.
        for (const QString& path : {home.path(), folder, StoreFile()}) {
            ASSERT_EQ(chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
        }
    }
    QFile::setPermissions(StoreFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home.path());
    const ChildResult child = RunChild("RecordOnAReadOnlyStore", env);
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    EXPECT_EQ(ReadBytes(StoreFile()), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Zibo.conf"});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    {
        GameRun run;
        run.Store(SeedTable());
    }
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
}

TEST_F(SettingsTest, NumbersUseTheUsersThousandsSeparator) {
    struct Case {
        const char* locale;
        const char* separator;
    };
    for (const Case c : {Case{"C", ","},
                         {"en_US.UTF-8", ","},
                         {"de_DE.UTF-8", "."},
                         {"fr_FR.UTF-8", "\xE2\x80\xAF"},
                         {"de_CH.UTF-8", "\xE2\x80\x99"}}) {
        QProcessEnvironment env;
        env.insert("LC_ALL", c.locale);
        env.insert("LANG", c.locale);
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
        run.platform.markSaves = true;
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
            EXPECT_EQ(platform.FormatNumber(value), text);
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
