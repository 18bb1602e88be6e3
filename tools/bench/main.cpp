// The benchmark: what the game costs and how well it keeps time, beside a floor of what any Qt
// program doing the same must cost, measured in the same run.
//
// Usage: zibo_bench [seconds per measurement, default 10]
//        ZIBO_BENCH_CSV=frames.csv zibo_bench   also writes every frame's timings
//
// Runs the real platform (offscreen unless a platform is chosen with QT_QPA_PLATFORM; SDL's
// dummy audio unless SDL_AUDIODRIVER says otherwise) and the game's own code, which is not
// touched: the frame loop plays real frames at each level's speed (see FrameTiming.h); then the
// game is paused (with no gamepad, and with SDL's virtual one), minimised, and held by a waiting
// cue. Fresh processes time the start-up to
// the painted options panel against an empty window of the same size, run the floor (a minimal
// Qt window repainting the same blocks on a timer, then idle) and the options panel with and
// without music. Last, the calls the game makes that must return at once whatever they are
// given are timed: starting a cue, a missing cue, the top-10 text of huge names, reading a huge
// store.
//
// Figures: CPU as a share of one core (every thread), wake-ups per second (voluntary context
// switches: of the whole process, of the process less the audio device's mixing thread, and of
// the game's own thread), the frame periods' deviations, paints of the window per frame.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/resource.h>

#include "Children.h"
#include "FrameTiming.h"
#include "Usage.h"
#include "game/Cues.h"
#include "game/Ghosts.h"
#include "graphics/Sheets.h"
#include "loop/FrameLoop.h"
#include "platform/Version.h"
#include "platform/qt/QtBoxes.h"
#include "platform/qt/SettingsStore.h"
#include "shell/Handlers.h"

namespace {

using bench::Phase;
using bench::Rates;
using bench::Usage;

// How busy the machine was: other processes competing for the cores make frames late.
struct Busy {
    std::int64_t wallUs = 0;
    std::int64_t stallUs = -1; // /proc/pressure/cpu "some" total: time some task waited for a core
    long forcedSwitches = 0;   // this process taken off a core against its will
};

Busy ReadBusy() {
    Busy b;
    b.wallUs = bench::NowUs();
    if (std::FILE* f = std::fopen("/proc/pressure/cpu", "r")) {
        long long total = 0;
        if (std::fscanf(f, "some avg10=%*f avg60=%*f avg300=%*f total=%lld", &total) == 1) {
            b.stallUs = total;
        }
        std::fclose(f);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    b.forcedSwitches = usage.ru_nivcsw;
    return b;
}

const char* Mark(bool met) {
    return met ? "ok" : "MISSED";
}

// Counts the window's paint events: each is one picture sent to the window system.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Runs the frame loop for the given time with the game held in some state from the start: the
// state's setter puts it there, the release lets go of it and asks the loop to return.
Rates Held(zibo::Game& game, int seconds, const std::function<void()>& hold,
           const std::function<void()>& release) {
    zibo::GameState& gs = game.gs;
    gs.QuitRequested = false;
    gs.Dying = false;
    gs.LevelDone = false;
    hold();
    Usage to;
    QTimer::singleShot(seconds * 1000, [&] {
        to = bench::ReadUsage(); // the wake-up that ends the state is not its own
        release();
        gs.QuitRequested = true;
    });
    const Usage from = bench::ReadUsage();
    zibo::GameLoop(game);
    gs.QuitRequested = false;
    return bench::Between(from, to);
}

// A gamepad of SDL's own making, plugged in through the SDL that the sound's module has loaded:
// the benchmark links no SDL itself, so that its start-up figures stay the game's. It has no
// device file to watch, so the platform reads it on a timer while the game waits.
class VirtualPad {
  public:
    VirtualPad() {
        sdl_ = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl_ == nullptr) {
            return;
        }
        using Attach = int (*)(const SDL_VirtualJoystickDesc*);
        const auto attach = reinterpret_cast<Attach>(dlsym(sdl_, "SDL_JoystickAttachVirtualEx"));
        detach_ = reinterpret_cast<int (*)(int)>(dlsym(sdl_, "SDL_JoystickDetachVirtual"));
        if (attach == nullptr || detach_ == nullptr) {
            return;
        }
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zibo benchmark pad";
        index_ = attach(&desc);
    }
    ~VirtualPad() {
        if (index_ >= 0) {
            detach_(index_);
        }
        if (sdl_ != nullptr) {
            dlclose(sdl_);
        }
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    bool Attached() const { return index_ >= 0; }

  private:
    void* sdl_ = nullptr;
    int (*detach_)(int) = nullptr;
    int index_ = -1;
};

void PrintRates(const char* what, const Rates& r) {
    std::printf("  %-34s %7.2f %% %9.1f %9.1f %9.2f %9.1f\n", what, 100.0 * r.cpu, r.wakeUps,
                r.beyondAudio, 100.0 * r.threadCpu, r.threadWakeUps);
}

// Milliseconds an action takes on the wall clock.
template <typename F> double TimeMs(F&& action) {
    const std::int64_t start = bench::NowUs();
    action();
    return static_cast<double>(bench::NowUs() - start) / 1000.0;
}

// The calls that must return at once whatever they are given, timed.
struct Calls {
    double pelletMs = 0;    // starting the pellet cue, not waiting: the mean of 20 in a row
    double missingMs = 0;   // a cue whose file is missing, waited for
    double tableTextMs = 0; // the top-10 box's text with ten names of 1 MB
    double store1MbMs = 0;  // reading a store that holds a name of 1 MB
    double store50MbMs = 0; // ... of 50 MB
};

Calls TimeCalls(zibo::Game& game) {
    Calls c;
    const std::string folder = game.platform.files.AppPath();
    c.pelletMs = TimeMs([&] {
                     for (int i = 0; i < 20; ++i) {
                         zibo::PlaySoundFile(game, folder + zibo::kPelletCue, false);
                     }
                 }) /
                 20;
    c.missingMs = TimeMs([&] { zibo::PlaySoundFile(game, folder + "\\Data9.dat", true); });

    const QString name(1 << 20, QLatin1Char('n'));
    QString table;
    for (int i = 1; i <= 10; ++i) {
        table +=
            QString::number(i) + QStringLiteral(".\t\t100\t\t") + name + QStringLiteral("\r\n");
    }
    const QFontMetrics metrics(QApplication::font());
    c.tableTextMs = TimeMs([&] { zibo::ShownText(table, metrics); });

    QTemporaryDir dir;
    for (const int megabytes : {1, 50}) {
        const QString path = dir.filePath(QStringLiteral("Zibo%1.conf").arg(megabytes));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            continue;
        }
        file.write("[Top%20Scores]\nScore%201=300\n[Top%20Names]\nName%201=");
        file.write(QByteArray(megabytes << 20, 'x') + "\n");
        file.close();
        zibo::SettingsStore store(QFile::encodeName(path).toStdString());
        (megabytes == 1 ? c.store1MbMs : c.store50MbMs) =
            TimeMs([&] { store.Get("Top Scores", "Score 1", "0"); });
    }
    return c;
}

const Rates* Find(const std::vector<Phase>& phases, const std::string& name) {
    for (const Phase& p : phases) {
        if (p.name == name) {
            return &p.rates;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const int status = bench::RunChildMode(argc, argv); status >= 0) {
        return status;
    }
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    // Start-up first, before this process has anything cached of its own.
    const bench::Startup startup = bench::MeasureStartup(true, 7);
    const bench::Startup emptyWindow = bench::MeasureStartup(false, 7);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zibo::kTitle));
    zibo::QtPlatform real;
    bench::TimedPlatform timed(real);
    zibo::Game game(timed.Services());
    zibo::FormHandlers handlers(game);
    timed.SetHandlers(&handlers);
    PaintCounter paints;
    real.Window()->installEventFilter(&paints);

    zibo::GameState& gs = game.gs;
    gs.Theme = zibo::kFaceSet;
    gs.SoundOn = false;
    game.platform.numbers.Randomize();
    gs.Speed = 14;
    zibo::PrepareSheets(game);
    zibo::DealSmartness(game);
    timed.ShowWindow();
    timed.DoEvents();

    std::printf("Benchmark on platform \"%s\", %d s per measurement\n\n",
                qPrintable(QGuiApplication::platformName()), seconds);
    std::printf("Playing: frames on the small maze at each level's speed\n");
    bench::PrintHeader();

    std::vector<bench::Run> all;
    std::vector<std::int16_t> allSpeeds;
    std::int64_t allCpu = 0;
    std::int64_t allWall = 0;
    Rates playing;
    long playPaints = 0;
    std::size_t playFrames = 0;
    const Busy busyBefore = ReadBusy();
    for (std::int16_t level = 1; level <= 5; ++level) {
        bench::Level played = bench::PlayLevel(game, timed, level, seconds, paints.paints);
        playPaints += played.paints;
        for (zibo::Actor& ghost : gs.Ghosts) {
            ++ghost.Smartness;
        }
        const std::vector<std::int16_t> speeds(played.runs.size(), gs.Speed);
        const bench::Figures f = bench::Summarise(played.runs, speeds, played.cpuUs, played.wallUs);
        bench::PrintRow(std::to_string(level), std::to_string(gs.Speed), f);
        std::fflush(stdout);
        const Rates r = bench::Between(played.from, played.to);
        // Summed over the levels, each weighted by its length.
        playing.seconds += r.seconds;
        playing.cpu += r.cpu * r.seconds;
        playing.wakeUps += r.wakeUps * r.seconds;
        playing.beyondAudio += r.beyondAudio * r.seconds;
        playing.threadCpu += r.threadCpu * r.seconds;
        playing.threadWakeUps += r.threadWakeUps * r.seconds;
        for (bench::Run& run : played.runs) {
            playFrames += run.frames.size();
            all.push_back(std::move(run));
            allSpeeds.push_back(gs.Speed);
        }
        allCpu += played.cpuUs;
        allWall += played.wallUs;
    }
    for (double* v : {&playing.cpu, &playing.wakeUps, &playing.beyondAudio, &playing.threadCpu,
                      &playing.threadWakeUps}) {
        *v /= playing.seconds;
    }
    const bench::Figures f = bench::Summarise(all, allSpeeds, allCpu, allWall);
    const Busy busyAfter = ReadBusy();
    bench::PrintRow("all", "", f);
    if (const char* csv = std::getenv("ZIBO_BENCH_CSV")) {
        bench::WriteFrames(csv, all, allSpeeds, timed.TickOrigin());
    }
    const double paintsPerFrame =
        playFrames == 0 ? 0 : static_cast<double>(playPaints) / static_cast<double>(playFrames);

    // The game held still.
    const Rates paused = Held(
        game, seconds, [&] { gs.Paused = true; }, [&] { gs.Paused = false; });
    Rates pausedPad;
    bool hasPad = false;
    {
        real.Sound(); // the module, and the pads with it
        VirtualPad pad;
        hasPad = pad.Attached();
        timed.DoEvents(); // the platform sees the pad
        if (hasPad) {
            pausedPad = Held(
                game, seconds, [&] { gs.Paused = true; }, [&] { gs.Paused = false; });
        }
    }
    timed.DoEvents();
    Rates minimised;
    real.Window()->showMinimized();
    timed.DoEvents();
    const bool canMinimise = real.IsMinimized();
    if (canMinimise) {
        minimised = Held(
            game, seconds, [] {}, [&] { real.Window()->showNormal(); });
    }
    real.Window()->showNormal();
    timed.DoEvents();
    // The hold's length is the cue's own, as the sound system gives it (starting it).
    const std::uint32_t startCueMs =
        real.Sound().PlayCue(zibo::NativePath(game.platform.files.AppPath() + zibo::kStartCue,
                                              game.platform.files.AppPath()),
                             true);
    const Usage cueFrom = bench::ReadUsage();
    zibo::PlaySoundFile(game, game.platform.files.AppPath() + zibo::kStartCue, true);
    const Rates cue = bench::Between(cueFrom, bench::ReadUsage());
    const double cueLateMs = cue.seconds * 1000.0 - startCueMs;
    // The peak of memory while playing, before the calls below take their huge texts.
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const double peakMb = static_cast<double>(self.ru_maxrss) / 1024.0;
    const Calls calls = TimeCalls(game);

    // The floor and the panel, each in a process of its own.
    const std::vector<Phase> floor = bench::MeasureFloor(seconds, 71);
    const std::vector<Phase> panel = bench::MeasurePanel(seconds);
    const Rates none;
    const Rates floorPlaying = Find(floor, "playing") ? *Find(floor, "playing") : none;
    const Rates floorIdle = Find(floor, "idle") ? *Find(floor, "idle") : none;

    std::printf(
        "\nWhat each state costs           CPU (share   wake-ups/s  beyond the  game thread:"
        "\n                                 of a core)   (process)  audio thread  CPU %%   "
        "wake-ups/s\n");
    PrintRates("playing (levels 1-5)", playing);
    PrintRates("  floor: 10 blocks every 71 ms", floorPlaying);
    PrintRates("paused", paused);
    if (hasPad) {
        PrintRates("paused, SDL's virtual gamepad", pausedPad);
    }
    if (canMinimise) {
        PrintRates("minimised", minimised);
    } else {
        std::printf("  %-34s (the platform cannot minimise a window)\n", "minimised");
    }
    PrintRates("start cue (waiting, 3.4 s)", cue);
    PrintRates("  floor: the same window idle", floorIdle);
    if (const Rates* r = Find(panel, "music")) {
        PrintRates("options panel, music playing", *r);
    }
    if (const Rates* r = Find(panel, "silent")) {
        PrintRates("options panel, silent", *r);
    }

    const double playSeconds = static_cast<double>(busyAfter.wallUs - busyBefore.wallUs) / 1e6;
    std::printf("\nMachine during play: ");
    if (busyBefore.stallUs >= 0 && busyAfter.stallUs >= 0) {
        std::printf("some task waited for a core %.0f %% of the time; ",
                    static_cast<double>(busyAfter.stallUs - busyBefore.stallUs) / 1e4 /
                        playSeconds);
    }
    std::printf("this process was preempted %.1f times a second.\n",
                static_cast<double>(busyAfter.forcedSwitches - busyBefore.forcedSwitches) /
                    playSeconds);
    std::printf("Timing figures are only meaningful on an otherwise idle machine.\n");

    const double cpuRatio = floorPlaying.cpu > 0 ? playing.cpu / floorPlaying.cpu : 0;
    const double startRatio =
        emptyWindow.medianMs > 0 ? startup.medianMs / emptyWindow.medianMs : 0;

    std::printf("\n%-50s %12s %12s  %s\n", "figure", "measured", "target", "");
    std::printf("%-50s %9.3f ms %9s ms  %s\n", "mean deviation of frame periods", f.meanDevMs,
                "<= 0.5", Mark(f.meanDevMs <= 0.5));
    std::printf("%-50s %9.3f ms %9s ms  %s\n", "99th-percentile deviation of frame periods",
                f.p99DevMs, "<= 2", Mark(f.p99DevMs <= 2.0));
    std::printf("  (a frame starts when its work starts; each run's first period is left out, as\n"
                "   it starts without the pumps that close a frame: %+.3f ms on average.\n"
                "   Between the reads of the frame ticks themselves: mean %.3f ms, p99 %.3f ms)\n",
                f.firstDevMs, f.tickMeanDevMs, f.tickP99DevMs);
    std::printf("%-50s %9.2f x  %9s x   %s\n", "CPU playing, against the floor's", cpuRatio,
                "<= 1.5", Mark(cpuRatio <= 1.5));
    std::printf("  (%.2f %% of a core against %.2f %%)\n", 100.0 * playing.cpu,
                100.0 * floorPlaying.cpu);
    std::printf("%-50s %9.1f /s %9s /s  %s\n", "wake-ups playing, beyond the audio thread",
                playing.beyondAudio, "<= 40", Mark(playing.beyondAudio <= 40));
    std::printf("%-50s %9.2f    %9s     %s\n", "paints of the window per frame", paintsPerFrame,
                "1", Mark(paintsPerFrame <= 1.0));
    std::printf("%-50s %9.3f ms %9s ms  %s\n", "game work and drawing per frame (mean)",
                f.workMeanMs, "<= 0.2", Mark(f.workMeanMs <= 0.2));
    struct Still {
        const char* name;
        const Rates* rates;
    };
    for (const Still& s :
         {Still{"paused", &paused}, Still{"minimised", canMinimise ? &minimised : nullptr},
          Still{"start cue", &cue}}) {
        if (s.rates == nullptr) {
            continue;
        }
        std::printf("%-50s %10.3f %% %9s %%  %s\n", (std::string("CPU ") + s.name).c_str(),
                    100.0 * s.rates->cpu, "<= 0.3", Mark(s.rates->cpu <= 0.003));
        std::printf("%-50s %9.1f /s %9s /s  %s\n",
                    (std::string("wake-ups of the game thread, ") + s.name).c_str(),
                    s.rates->threadWakeUps, "<= 5", Mark(s.rates->threadWakeUps <= 5));
    }
    std::printf("%-50s %9.1f ms %9s ms  %s\n", "start cue: the hold's end past its sound",
                cueLateMs, "<= 5", Mark(cueLateMs <= 5.0));
    std::printf("%-50s %9.3f ms %9s ms  %s\n", "starting a cue, not waiting (20 pellets)",
                calls.pelletMs, "<= 5", Mark(calls.pelletMs <= 5.0));
    std::printf("%-50s %9.3f ms %9s ms  %s\n", "a missing cue, waited for", calls.missingMs, "<= 5",
                Mark(calls.missingMs <= 5.0));
    std::printf("%-50s %9.1f ms %9s ms  %s\n", "the top-10 box's text, ten names of 1 MB",
                calls.tableTextMs, "<= 500", Mark(calls.tableTextMs <= 500.0));
    const double storeRatio = calls.store1MbMs > 0 ? calls.store50MbMs / calls.store1MbMs : 0;
    std::printf("%-50s %9.1f x  %9s x   %s\n", "reading a store, a name of 50 MB against 1 MB",
                storeRatio, "<= 200", Mark(storeRatio <= 200.0));
    std::printf("  (%.1f ms against %.1f ms: read and scanned once, not the square of it)\n",
                calls.store50MbMs, calls.store1MbMs);
    if (hasPad) {
        std::printf("%-50s %9.1f /s %9s /s  %s\n",
                    "wake-ups of the game thread, paused, virtual pad", pausedPad.threadWakeUps,
                    "<= 30", Mark(pausedPad.threadWakeUps <= 30));
    }
    if (startup.ok && emptyWindow.ok) {
        std::printf("%-50s %9.2f x  %9s x   %s\n",
                    "start-up to the painted panel, against an "
                    "empty window's",
                    startRatio, "<= 1.3", Mark(startRatio <= 1.3));
        std::printf("  (median of 7 fresh processes: %.1f ms, worst %.1f ms, %.1f ms of it after\n"
                    "   main was entered; an empty window of the same size in a program that\n"
                    "   links Qt alone: %.1f ms, worst %.1f ms, %.1f ms after main was entered)\n",
                    startup.medianMs, startup.worstMs, startup.inMainMs, emptyWindow.medianMs,
                    emptyWindow.worstMs, emptyWindow.inMainMs);
    } else {
        std::printf("%-50s %12s %12s  %s\n", "start-up to the painted panel", "failed", "",
                    "MISSED");
    }
    std::printf("%-50s %9.1f MB %9s MB  %s\n", "peak memory while playing", peakMb, "<= 100",
                Mark(peakMb <= 100.0));
    std::printf("  (the options panel alone peaked at %.1f MB)\n", startup.peakMb);
    return 0;
}
