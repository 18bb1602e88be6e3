// Sound cues on the real platform with SDL's dummy audio driver, which takes sound at the pace
// of a real device, so a waiting cue lasts as long as its sound. What is checked is what the
// platform asks for and what sounds, never how long a call took: how quickly a cue starts and
// how late a hold ends are the benchmark's (tools/bench).

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL_mixer.h>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BytesRead.h"
#include "game/Cues.h"
#include "graphics/Game.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSound.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundFiles.h"

namespace zibo {
namespace {

using Clock = std::chrono::steady_clock;

// The deadline for what the mixer does by itself (a cue that ends, the device that closes):
// far beyond what a machine busy with other work delays it by. Only a fault reaches it.
constexpr std::int64_t kPatienceMs = 10000;

std::int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// What taking a file that is no sound may read of it: its header, never the file.
constexpr std::int64_t kHeaderReadBytes = 1 << 20;

// Counts the times this thread's event loop wakes up while it lives: a wait that sleeps until
// its end wakes a few times, one that polls, hundreds.
class LoopWakeUps {
  public:
    LoopWakeUps()
        : connection_(QObject::connect(QAbstractEventDispatcher::instance(),
                                       &QAbstractEventDispatcher::awake, [this] { ++count_; })) {}
    ~LoopWakeUps() { QObject::disconnect(connection_); }
    int Count() const { return count_; }

  private:
    int count_ = 0;
    QMetaObject::Connection connection_;
};

// The playing time of a PCM WAV file, from its header: data bytes over bytes per second.
std::int64_t WavLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    auto u32 = [&in] {
        unsigned char b[4] = {};
        in.read(reinterpret_cast<char*>(b), 4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    };
    char id[5] = {};
    in.read(id, 4);
    if (std::string(id) != "RIFF") {
        return -1;
    }
    u32();
    in.read(id, 4); // "WAVE"
    std::uint32_t byteRate = 0;
    while (in.read(id, 4)) {
        const std::uint32_t size = u32();
        const std::string chunk(id);
        if (chunk == "fmt ") {
            u32();            // format and channels
            u32();            // sample rate
            byteRate = u32(); // bytes per second
            in.ignore(size - 12);
        } else if (chunk == "data") {
            return byteRate == 0 ? -1 : std::int64_t(size) * 1000 / byteRate;
        } else {
            in.ignore(size + (size & 1));
        }
    }
    return -1;
}

std::string Cue(const char* name) {
    return std::string(ZIBO_PROGRAM_DIR) + "/" + (name + 1); // names start with a backslash
}

// Sets an environment variable for the life of the object.
class EnvOverride {
  public:
    EnvOverride(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvOverride() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct CueCase {
    const char* file;
    const char* moment;
};
const CueCase kCues[] = {{kStartCue, "start of a life or level"},
                         {kPelletCue, "pellet"},
                         {kCaughtCue, "caught"},
                         {kGhostEatenCue, "ghost eaten"},
                         {kExtraLifeCue, "extra life"}};

class SoundTest : public ::testing::Test {
  protected:
    QtPlatform platform;
    Game game{platform};
    QTemporaryDir dir;
};

// The platform's sound with the holds it asks for recorded instead of held, in a game.
class HeldCueTest : public ::testing::Test {
  protected:
    QtPlatform platform;
    std::vector<std::uint32_t> holds;
    QtSound sound{platform.Services().files, [this](std::uint32_t ms) { holds.push_back(ms); }};
    Platform services = platform.Services();
    Game game{Platform{services.events, services.window, sound, services.boxes, services.store,
                       services.files, services.numbers}};
    QTemporaryDir dir;

    void Play(const std::string& file, bool wait) {
        PlaySoundFile(game, platform.Services().files.AppPath() + file, wait);
    }
};

TEST_F(SoundTest, TheCueFilesAreWavesNextToTheProgram) {
    for (const CueCase& c : kCues) {
        const std::string gamePath = platform.Services().files.AppPath() + c.file;
        EXPECT_TRUE(platform.Services().files.FileExists(gamePath)) << gamePath;
        EXPECT_GT(WavLengthMs(Cue(c.file)), 0) << c.moment;
    }
}

TEST_F(HeldCueTest, AWaitingCueAsksToHoldTheGameForItsSoundAndOtherCuesForNothing) {
    for (const CueCase& c : kCues) {
        SCOPED_TRACE(c.moment);
        const std::int64_t length = WavLengthMs(Cue(c.file));
        holds.clear();
        Play(c.file, true);
        ASSERT_EQ(holds.size(), 1u);
        // The cue's length counted from its samples, the test's from its header's byte count.
        EXPECT_NEAR(double(holds[0]), double(length), 1.0);
        EXPECT_TRUE(sound.System().CuePlaying());
        // Not waited for, it sounds as well, and nothing holds the game.
        Play(kStartCue, false);
        Play(c.file, false);
        EXPECT_EQ(holds.size(), 1u);
        EXPECT_TRUE(sound.System().CuePlaying());
        EXPECT_LE(sound.System().CueMsLeft(), length) << "the cue before it was cut off";
    }
    // Pellets eaten in a row restart the pellet cue each time without holding the game.
    holds.clear();
    for (int i = 0; i < 20; ++i) {
        Play(kPelletCue, false);
    }
    EXPECT_TRUE(holds.empty());
    EXPECT_LE(sound.System().CueMsLeft(), WavLengthMs(Cue(kPelletCue)));
}

TEST_F(HeldCueTest, AMissingCueIsSkipped) {
    for (const bool wait : {true, false}) {
        for (const std::string& path : {platform.Services().files.AppPath() + "\\Data9.dat",
                                        dir.path().toStdString()}) { // a folder counts as missing
            PlaySoundFile(game, path, wait);
            EXPECT_TRUE(holds.empty()) << path << " " << wait << ": nothing holds the game";
            EXPECT_FALSE(sound.System().CuePlaying()) << path << " " << wait << ": no beep";
        }
    }
}

// Whether the audio device's mixing thread is running in this process (a thread that has just
// been started takes a moment to carry its name).
bool MixerThreadNamed() {
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudioP")) {
            return true;
        }
    }
    return false;
}

bool MixerThreadRunning() {
    for (int i = 0; i < 100 && !MixerThreadNamed(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return MixerThreadNamed();
}

// Whether the cue playing stops (polled, so that a test goes on as soon as it has), before the
// deadline that only a fault reaches.
bool CueStops(SdlAudio& audio) {
    const auto start = Clock::now();
    while (audio.CuePlaying()) {
        if (MsSince(start) > kPatienceMs) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Handles the platform's events for a while, as the panel's own event loop does.
void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Handles the platform's events until done() (true), or the deadline that only a fault reaches.
bool RunEventLoopUntil(const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done()) {
        if (MsSince(start) > kPatienceMs) {
            return false;
        }
        RunEventLoop(20);
    }
    return true;
}

TEST_F(SoundTest, AWaitingCueHoldsTheGameForItsLengthAsleep) {
    ASSERT_TRUE(platform.Sound().Available()); // loaded, so that the hold is the cue's alone
    for (const CueCase& c : {kCues[3], kCues[4]}) {
        SCOPED_TRACE(c.moment);
        const std::int64_t length = WavLengthMs(Cue(c.file));
        const std::int32_t before = platform.GetTickCount();
        int wakeUps = 0;
        {
            const LoopWakeUps counted;
            PlaySoundFile(game, platform.Services().files.AppPath() + c.file, true);
            wakeUps = counted.Count();
        }
        const std::int64_t held = platform.GetTickCount() - before;
        std::printf("  %-12s sound %lld ms, held %lld ms on the platform's clock, %d wake-ups\n",
                    c.moment, static_cast<long long>(length), static_cast<long long>(held),
                    wakeUps);
        // The hold ends on the tick counter's clock: the game's ticks have moved on by the
        // cue's length when it goes on.
        EXPECT_GE(held, length - 1);
        EXPECT_LE(wakeUps, 10) << "the game's thread sleeps through the hold, it does not poll";
    }
}

TEST_F(SoundTest, TheDeviceRestsWhileNothingSoundsAndWakesForTheNextSound) {
    ASSERT_TRUE(platform.Sound().Available()); // the sound is loaded, the device open
    ASSERT_TRUE(MixerThreadRunning());
    // Music keeps it busy however long it plays.
    platform.Services().audio.MusicSetFile(platform.Services().files.AppPath() +
                                           "\\Support\\intro.mp3");
    platform.Services().audio.MusicOpen();
    platform.Services().audio.MusicPlay();
    RunEventLoop(2300);
    EXPECT_TRUE(MixerThreadRunning());
    EXPECT_FALSE(platform.Sound().Suspended());
    // A while after the last sound it stops mixing silence.
    platform.Services().audio.MusicStop();
    platform.Services().audio.MusicClose();
    PlaySoundFile(game, platform.Services().files.AppPath() + kPelletCue, false);
    EXPECT_TRUE(RunEventLoopUntil([&] { return platform.Sound().Suspended(); }));
    EXPECT_TRUE(RunEventLoopUntil([] { return !MixerThreadNamed(); }));
    // The next cue opens it again and is heard.
    PlaySoundFile(game, platform.Services().files.AppPath() + kPelletCue, false);
    EXPECT_TRUE(MixerThreadRunning());
    EXPECT_TRUE(platform.Sound().CuePlaying());
}

TEST_F(SoundTest, AWaitingCueStillHandlesTheProgramsOwnEvents) {
    // The program goes on answering while a cue holds the game; what comes for the game's own
    // handlers waits for the hold's end (QtPlatformTest).
    bool timed = false;
    bool queued = false;
    QTimer::singleShot(0, &platform, [&timed] { timed = true; });
    QMetaObject::invokeMethod(
        &platform, [&queued] { queued = true; }, Qt::QueuedConnection);
    PlaySoundFile(game, platform.Services().files.AppPath() + kGhostEatenCue, true);
    EXPECT_TRUE(timed);
    EXPECT_TRUE(queued);
}

// A PCM WAV file of 16-bit samples (a soft saw tone), its header claiming dataBytes of data
// whatever is written; the file is then made fileBytes long (a sparse file) when that is more.
void WriteWav(const std::string& path, std::uint32_t rate, std::uint16_t channels,
              std::uint32_t frames, std::uint64_t dataBytes = 0, std::uint64_t fileBytes = 0) {
    const std::uint32_t blockAlign = 2u * channels;
    if (dataBytes == 0) {
        dataBytes = std::uint64_t(frames) * blockAlign;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto le = [&out](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    out << "RIFF";
    le(36 + dataBytes, 4);
    out << "WAVEfmt ";
    le(16, 4);
    le(1, 2); // PCM
    le(channels, 2);
    le(rate, 4);
    le(std::uint64_t(rate) * blockAlign, 4);
    le(blockAlign, 2);
    le(16, 2);
    out << "data";
    le(dataBytes, 4);
    for (std::uint32_t i = 0; i < frames * channels; ++i) {
        le(static_cast<std::uint16_t>((i % 64) * 64), 2);
    }
    out.close();
    if (fileBytes > 0) {
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(fileBytes)), 0);
    }
}

// The mixer on its own, where what is sounding can be seen, once its device is open.
class CueMixerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(audio.Settle()); }
    SdlAudio audio;
    QTemporaryDir dir;
};

TEST_F(CueMixerTest, ANewCueCutsOffTheOneStillPlaying) {
    // A pellet cue cuts off the long start cue: both are over once the short one could be.
    audio.PlayCue(Cue(kStartCue), false);
    EXPECT_TRUE(audio.CuePlaying());
    audio.PlayCue(Cue(kPelletCue), false);
    EXPECT_TRUE(audio.CuePlaying());
    EXPECT_LE(audio.CueMsLeft(), WavLengthMs(Cue(kPelletCue)));

    // A waiting cue cuts off a playing one and lasts only as long as its own sound, which is
    // the hold it asks for.
    audio.PlayCue(Cue(kStartCue), false);
    const std::int64_t length = WavLengthMs(Cue(kGhostEatenCue));
    EXPECT_NEAR(double(audio.PlayCue(Cue(kGhostEatenCue), true)), double(length), 1.0);
    EXPECT_TRUE(audio.CuePlaying());
    EXPECT_LE(audio.CueMsLeft(), length);
    EXPECT_TRUE(CueStops(audio));
}

TEST_F(CueMixerTest, AFileThatCannotBePlayedBeepsOnlyWhenNotWaiting) {
    const std::string broken = dir.filePath("Broken.dat").toStdString();
    for (const char* content : {"", "RIFF\x10\0\0\0WAVEjunk", "just some text, not a sound"}) {
        std::ofstream(broken, std::ios::binary | std::ios::trunc) << content;
        EXPECT_EQ(audio.PlayCue(broken, true), 0u) << "nothing is held";
        EXPECT_FALSE(audio.CuePlaying()) << "nothing is heard while waiting";

        audio.PlayCue(Cue(kStartCue), false);
        audio.PlayCue(broken, false);
        EXPECT_TRUE(audio.CuePlaying()) << "the default beep";
        EXPECT_LE(audio.CueMsLeft(), WavLengthMs(Cue(kPelletCue)) * 2)
            << "the beep is short and the start cue was cut off";
    }
}

TEST(ResumedDeviceTest, TheFirstCueAfterARestIsHeardFromItsFirstSample) {
    // The disk driver writes what the device plays into a file, from the start each time the
    // device opens.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("heard.raw"));
    EnvOverride driver("SDL_AUDIODRIVER", "disk");
    EnvOverride diskFile("SDL_DISKAUDIOFILE", out.toUtf8());
    EnvOverride delay("SDL_DISKAUDIODELAY", "5"); // a quick device
    SdlAudio audio;
    ASSERT_TRUE(audio.Settle());
    audio.PlayCue(Cue(kPelletCue), true);
    ASSERT_TRUE(CueStops(audio));
    audio.Suspend();
    audio.Settle();
    ASSERT_TRUE(audio.Suspended());
    audio.PlayCue(Cue(kGhostEatenCue), true);
    ASSERT_TRUE(CueStops(audio));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the device's last buffers
    audio.Suspend();
    audio.Settle();

    // The cue's samples (mono) against what was heard (stereo, both channels alike).
    QFile wav(QString::fromStdString(Cue(kGhostEatenCue)));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray wave = wav.readAll();
    const qsizetype data = wave.indexOf("data") + 8;
    const auto* cue = reinterpret_cast<const std::int16_t*>(wave.constData() + data);
    const qsizetype cueFrames = (wave.size() - data) / 2;
    QFile heardFile(out);
    ASSERT_TRUE(heardFile.open(QIODevice::ReadOnly));
    const QByteArray heardBytes = heardFile.readAll();
    const auto* heard = reinterpret_cast<const std::int16_t*>(heardBytes.constData());
    const qsizetype heardFrames = heardBytes.size() / 4;

    qsizetype firstCue = 0;
    while (firstCue < cueFrames && cue[firstCue] == 0) {
        ++firstCue;
    }
    qsizetype firstHeard = 0;
    while (firstHeard < heardFrames && heard[2 * firstHeard] == 0) {
        ++firstHeard;
    }
    ASSERT_LT(firstHeard + 2000, heardFrames) << "the cue was not heard";
    // The mixer's conversion may round a sample by a step; a cue heard from anywhere but its
    // start would be thousands of steps off.
    for (qsizetype i = 0; i < 2000; ++i) {
        ASSERT_NEAR(heard[2 * (firstHeard + i)], cue[firstCue + i], 2) << "frame " << i;
        ASSERT_NEAR(heard[2 * (firstHeard + i) + 1], cue[firstCue + i], 2) << "frame " << i;
    }
}

TEST_F(CueMixerTest, FilesThatAreNoSoundsAreNeitherWaitedForNorReadToTheirEnd) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        // A pipe no one writes to: opening it to read would wait for a writer for good.
        {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a device", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
        {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }},
        // 1 GB (sparse): reading it took seconds and as much memory, for every pellet.
        {"a WAV file of 1 GB",
         [](const std::string& p) { WriteWav(p, 22050, 1, 22050, (1u << 30) - 44, 1u << 30); }},
        // 3.6 KB that play for an hour, or as 80 MB once converted for the device.
        {"a WAV at 1 Hz", [](const std::string& p) { WriteWav(p, 1, 1, 1800); }},
        {"a WAV at 5 MHz", [](const std::string& p) { WriteWav(p, 5000000, 1, 50000); }},
        {"a WAV whose data is cut short",
         [](const std::string& p) { WriteWav(p, 22050, 1, 100, 22050 * 2 * 60); }},
        {"a WAV without channels", [](const std::string& p) { WriteWav(p, 22050, 0, 100); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.filePath(QString("Cue%1.dat").arg(++n)).toStdString();
        c.make(path);
        // A pipe is never opened (it would wait for a writer for good), nor a file read
        // whole.
        const std::int64_t readBefore = BytesRead();
        const std::uint32_t holdMs = audio.PlayCue(path, true);
        EXPECT_LT(BytesRead() - readBefore, kHeaderReadBytes);
        if (std::string(c.what) != "a WAV whose data is cut short") {
            EXPECT_EQ(holdMs, 0u) << "nothing is held";
            EXPECT_FALSE(audio.CuePlaying()) << "nothing is heard while waiting";
            // Not waited for, it gives the short beep of a file that cannot be played.
            audio.PlayCue(path, false);
            EXPECT_TRUE(audio.CuePlaying());
        }
    }
    audio.PlayCue(Cue(kStartCue), false); // still plays as before
    EXPECT_TRUE(audio.CuePlaying());

    // The platform takes them for missing files, which are skipped.
    QtPlatform platform;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(platform.Services().files.FileExists(
            dir.filePath(QString("Cue%1.dat").arg(i)).toStdString()));
    }
}

TEST_F(CueMixerTest, ACueHoldsNoMoreThanFifteenSecondsOfSound) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    struct Case {
        std::uint32_t rate;
        std::uint16_t channels;
        std::uint32_t seconds10; // tenths of a second
        std::int64_t expectedMs;
    };
    for (const Case c : {Case{8000, 1, 400, kMaxCueMs},
                         {44100, 2, 200, kMaxCueMs},
                         {22050, 1, 5, 500},
                         {96000, 1, 151, kMaxCueMs}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.seconds10 / 10.0 << " s");
        const std::string path = dir.filePath("Long.dat").toStdString();
        WriteWav(path, c.rate, c.channels, c.rate * c.seconds10 / 10);
        Mix_Chunk* chunk = LoadCue(path);
        ASSERT_NE(chunk, nullptr);
        const std::int64_t ms = std::int64_t(chunk->alen) / frameBytes * 1000 / rate;
        Mix_FreeChunk(chunk);
        EXPECT_NEAR(static_cast<double>(ms), static_cast<double>(c.expectedMs), 2.0);
    }
}

// Plays the track and stops it again; whether it played.
bool TrackPlays(SdlAudio& audio, const std::string& path) {
    audio.MusicSetFile(path);
    audio.MusicOpen();
    audio.MusicPlay();
    audio.Settle();
    const bool playing = audio.MusicPlaying();
    audio.MusicStop();
    audio.MusicClose();
    return playing;
}

TEST_F(CueMixerTest, MusicThatIsNoFileOfSoundIsNotPlayed) {
    const std::string pipe = dir.filePath("pipe.mp3").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string huge = dir.filePath("huge.mp3").toStdString();
    std::ofstream(huge) << "ID3";
    ASSERT_EQ(::truncate(huge.c_str(), off_t(kMaxSoundFileBytes) + 1), 0);
    for (const std::string& path : {pipe, huge, std::string("/dev/zero")}) {
        const std::int64_t readBefore = BytesRead();
        EXPECT_FALSE(TrackPlays(audio, path)) << path;
        EXPECT_LT(BytesRead() - readBefore, kHeaderReadBytes) << path;
    }
    EXPECT_TRUE(TrackPlays(audio, std::string(ZIBO_PROGRAM_DIR) + "/Support/intro.mp3"));
}

TEST(NoAudioDeviceTest, EverythingIsSilentButWaitingCuesStillHoldForTheirLength) {
    struct Case {
        const char* what;
        const char* driver;
        const char* diskFile;
    };
    for (const Case c :
         {Case{"no such audio system", "no-such-driver", ""},
          Case{"a device that refuses to open", "disk", "/nonexistent/dir/out.raw"}}) {
        SCOPED_TRACE(c.what);
        EnvOverride driver("SDL_AUDIODRIVER", c.driver);
        EnvOverride diskFile("SDL_DISKAUDIOFILE", c.diskFile);
        {
            SdlAudio audio;
            EXPECT_FALSE(audio.Settle());
            EXPECT_FALSE(audio.Available());
            // Asked at once, the hold is the cue's own length; a missing file holds nothing.
            const std::uint32_t hold = audio.PlayCue(Cue(kStartCue), true);
            EXPECT_NEAR(double(hold), double(WavLengthMs(Cue(kStartCue))), 1.0);
            EXPECT_EQ(audio.PlayCue(Cue("\\Data9.dat"), true), 0u);
            audio.PlayCue(Cue(kPelletCue), false);
            audio.Settle();
            EXPECT_FALSE(audio.CuePlaying());
            EXPECT_FALSE(TrackPlays(audio, std::string(ZIBO_PROGRAM_DIR) + "/Support/intro.mp3"));
        }
        // The whole platform comes up silent, and a waiting cue holds the game as long as it
        // would sound.
        QtPlatform platform;
        Game game(platform);
        const std::int64_t length = WavLengthMs(Cue(kGhostEatenCue));
        const std::int32_t before = platform.GetTickCount();
        PlaySoundFile(game, platform.Services().files.AppPath() + kGhostEatenCue, true);
        EXPECT_GE(platform.GetTickCount() - before, length - 1);
    }
}

} // namespace
} // namespace zibo
