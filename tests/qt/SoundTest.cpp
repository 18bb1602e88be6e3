// Sound cues on the real platform with SDL's dummy audio driver, which takes sound at the pace
// of a real device, so a waiting cue lasts as long as its sound.

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL_mixer.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "game/Cues.h"
#include "graphics/Game.h"
#include "platform/qt/QtPlatform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundFiles.h"

namespace zibo {
namespace {

using Clock = std::chrono::steady_clock;

// How far the return of a waiting cue may lag behind the end of its sound, on a machine busy
// with other work too (a cue that waited for the next one, or for the device to close, would
// lag by half a second or more).
constexpr std::int64_t kLateMs = 300;
// What "at once" allows: reading the file and starting it, on a machine busy with other work
// too. The cues a wait would be caught on last half a second or more; the pellet's 60 ms are
// caught twenty in a row.
constexpr std::int64_t kAtOnceMs = 250;
// The pellet cue's length.
constexpr std::int64_t kPelletCueMs = 60;

std::int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

template <typename F> std::int64_t TimeMs(F&& action) {
    const auto start = Clock::now();
    action();
    return MsSince(start);
}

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

    std::string Unplayable() {
        const std::string path = dir.filePath("Broken.dat").toStdString();
        std::ofstream(path) << "RIFF this is not a sound at all";
        return path;
    }
};

TEST_F(SoundTest, TheCueFilesAreWavesNextToTheProgram) {
    for (const CueCase& c : kCues) {
        const std::string gamePath = platform.Services().files.AppPath() + c.file;
        EXPECT_TRUE(platform.Services().files.FileExists(gamePath)) << gamePath;
        EXPECT_GT(WavLengthMs(Cue(c.file)), 0) << c.moment;
    }
}

TEST_F(SoundTest, AWaitingCueReturnsWhenItsSoundHasEnded) {
    for (const CueCase& c : kCues) {
        const std::int64_t length = WavLengthMs(Cue(c.file));
        const std::int64_t took = TimeMs(
            [&] { PlaySoundFile(game, platform.Services().files.AppPath() + c.file, true); });
        std::printf("  %-26s %s: sound %lld ms, waiting cue returned after %lld ms\n", c.moment,
                    c.file + 1, static_cast<long long>(length), static_cast<long long>(took));
        // The cue's own clock and the test's tick in different milliseconds: allow one either way.
        EXPECT_GE(took, length - 1) << c.moment;
        EXPECT_LE(took, length + kLateMs) << c.moment;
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

// Whether the cue playing stops within the given time: polled, so that a test goes on as soon
// as it has.
bool CueStopsWithin(SdlAudio& audio, std::int64_t ms) {
    const auto start = Clock::now();
    while (audio.CuePlaying()) {
        if (MsSince(start) > ms) {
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

TEST_F(SoundTest, AWaitingCueSleepsThroughItsSoundWithoutPolling) {
    // The hold ends when the sound has ended: at its length, or a moment later when the mixer
    // (a starved thread, or the dummy driver's own slow clock) is behind it.
    for (const CueCase& c : {kCues[3], kCues[4]}) {
        SoundSystem& audio = platform.Sound();
        std::atomic<bool> waiting{true};
        std::atomic<std::int64_t> mixerDoneMs{-1};
        const auto start = Clock::now();
        std::thread watcher([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            while (waiting && audio.CuePlaying()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            mixerDoneMs = MsSince(start);
        });
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        PlaySoundFile(game, platform.Services().files.AppPath() + c.file, true);
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        const std::int64_t held = MsSince(start);
        waiting = false;
        watcher.join();
        const std::int64_t length = WavLengthMs(Cue(c.file));
        const long wakeUps = after.ru_nvcsw - before.ru_nvcsw;
        std::printf("  %-12s sound %lld ms, mixer done after %lld ms, held %lld ms, %ld wake-ups\n",
                    c.moment, static_cast<long long>(length),
                    static_cast<long long>(mixerDoneMs.load()), static_cast<long long>(held),
                    wakeUps);
        EXPECT_GE(held, length - 1) << c.moment;
        EXPECT_LE(held, std::max(length, mixerDoneMs.load()) + 5) << c.moment;
        EXPECT_LE(wakeUps, 4) << c.moment << ": the game's thread sleeps, it does not poll";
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
    // A while after the last sound it stops mixing silence.
    platform.Services().audio.MusicStop();
    platform.Services().audio.MusicClose();
    PlaySoundFile(game, platform.Services().files.AppPath() + kPelletCue, false);
    RunEventLoop(2300);
    EXPECT_FALSE(MixerThreadNamed());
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

TEST_F(SoundTest, ANonWaitingCueReturnsAtOnceEvenInARow) {
    for (const CueCase& c : kCues) {
        EXPECT_LE(TimeMs([&] {
                      PlaySoundFile(game, platform.Services().files.AppPath() + c.file, false);
                  }),
                  kAtOnceMs)
            << c.moment;
    }
    // Pellets eaten in a row restart the pellet cue each time without holding the game.
    const std::int64_t took = TimeMs([&] {
        for (int i = 0; i < 20; ++i) {
            PlaySoundFile(game, platform.Services().files.AppPath() + kPelletCue, false);
        }
    });
    EXPECT_LE(took, 20 * kPelletCueMs / 2);
}

TEST_F(SoundTest, AMissingCueIsSkippedWithoutAPause) {
    for (const bool wait : {true, false}) {
        EXPECT_LE(TimeMs([&] {
                      PlaySoundFile(game, platform.Services().files.AppPath() + "\\Data9.dat",
                                    wait);
                  }),
                  5)
            << wait;
    }
    // A folder in place of the file counts as missing too.
    EXPECT_LE(TimeMs([&] { PlaySoundFile(game, dir.path().toStdString(), true); }), 5);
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
    EXPECT_TRUE(CueStopsWithin(audio, WavLengthMs(Cue(kPelletCue)) + kLateMs));

    // A waiting cue cuts off a playing one and lasts only as long as its own sound, which is
    // the hold it asks for.
    audio.PlayCue(Cue(kStartCue), false);
    const std::int64_t length = WavLengthMs(Cue(kGhostEatenCue));
    EXPECT_NEAR(double(audio.PlayCue(Cue(kGhostEatenCue), true)), double(length), 1.0);
    EXPECT_TRUE(audio.CuePlaying());
    EXPECT_TRUE(CueStopsWithin(audio, length + kLateMs));
}

TEST_F(CueMixerTest, AFileThatCannotBePlayedBeepsOnlyWhenNotWaiting) {
    const std::string broken = dir.filePath("Broken.dat").toStdString();
    for (const char* content : {"", "RIFF\x10\0\0\0WAVEjunk", "just some text, not a sound"}) {
        std::ofstream(broken, std::ios::binary | std::ios::trunc) << content;
        EXPECT_EQ(audio.PlayCue(broken, true), 0u) << "nothing is held";
        EXPECT_FALSE(audio.CuePlaying()) << "nothing is heard while waiting";

        audio.PlayCue(Cue(kStartCue), false);
        EXPECT_LE(TimeMs([&] { audio.PlayCue(broken, false); }), kAtOnceMs);
        EXPECT_TRUE(audio.CuePlaying()) << "the default beep";
        EXPECT_TRUE(CueStopsWithin(audio, 400))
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
    ASSERT_TRUE(CueStopsWithin(audio, kPelletCueMs + kLateMs));
    audio.Suspend();
    audio.Settle();
    ASSERT_TRUE(audio.Suspended());
    audio.PlayCue(Cue(kGhostEatenCue), true);
    ASSERT_TRUE(CueStopsWithin(audio, WavLengthMs(Cue(kGhostEatenCue)) + kLateMs));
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
        std::uint32_t holdMs = 0;
        const std::int64_t took = TimeMs([&] { holdMs = audio.PlayCue(path, true); });
        EXPECT_LE(took, kAtOnceMs);
        if (std::string(c.what) != "a WAV whose data is cut short") {
            EXPECT_EQ(holdMs, 0u) << "nothing is held";
            EXPECT_FALSE(audio.CuePlaying()) << "nothing is heard while waiting";
            // Not waited for, it gives the short beep of a file that cannot be played.
            EXPECT_LE(TimeMs([&] { audio.PlayCue(path, false); }), kAtOnceMs);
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
        bool played = true;
        EXPECT_LE(TimeMs([&] { played = TrackPlays(audio, path); }), kAtOnceMs) << path;
        EXPECT_FALSE(played) << path;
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
            std::uint32_t hold = 0;
            EXPECT_LE(TimeMs([&] { hold = audio.PlayCue(Cue(kStartCue), true); }), kAtOnceMs);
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
        const std::int64_t took = TimeMs([&] {
            PlaySoundFile(game, platform.Services().files.AppPath() + kGhostEatenCue, true);
        });
        EXPECT_GE(took, length - 1);
        EXPECT_LE(took, length + kLateMs);
    }
}

} // namespace
} // namespace zibo
