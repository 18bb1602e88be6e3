// The frame benchmark: plays real frames in the real game window (offscreen unless a platform
// is chosen with QT_QPA_PLATFORM) at each level's speed, through the game's own frame loop, and
// prints how well the frames keep time, how much of a core the game takes, how long a frame's
// own work lasts, how long the program takes to show its options panel, and its peak memory.
//
// Usage: zibo_bench [seconds per level, default 10]
//        ZIBO_BENCH_CSV=frames.csv zibo_bench   also writes every frame's timings
//
// The game's code is not touched: the game talks to a platform that passes every call on to the
// real Qt platform and notes the time of the calls that mark a frame. A frame begins with its
// first call after the previous frame's wait (the minimised test), it sets the caption once,
// and its wait begins with the first tick read after the caption; the last tick read before a
// frame begins is the tick its period is counted from. The player stands still on its start
// cell with the sound off; the ghosts roam and may catch it, and then a new run starts on the
// same level until the level's time is up.
//
// Start-up is timed on fresh processes of this program that lay out the game window and the
// options panel exactly as the game does, from just before the process is spawned until the
// panel has been painted.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/FrameLoop.h"
#include "game/Game.h"
#include "game/Ghosts.h"
#include "game/Maze.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "graphics/Sheets.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Handlers.h"
#include "shell/Window.h"
#include "shell/qt/ProgramWindow.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

// CPU time of the whole process (every thread), in microseconds.
std::int64_t CpuUs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_usec;
    };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// CPU time of the calling thread, in microseconds.
std::int64_t ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

long PeakKb(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

struct Frame {
    std::int64_t startUs = 0;    // the frame's first call after the previous wait
    std::int32_t frameTick = 0;  // the tick its period is counted from
    std::int64_t workUs = -1;    // from its start to the start of its wait
    std::int64_t tickReadUs = 0; // when its frame tick was read
    std::int64_t presentUs = 0;  // of the work: showing the playfield on the screen
    int pumps = 0;               // event pumps in its wait
    std::int64_t longestPumpUs = 0;
    std::int64_t longestPumpCpuUs = 0; // of it, time on a core
};

struct Run {
    std::vector<Frame> frames;
};

// Passes every call on to the real platform and notes when each frame starts, when its wait
// starts, and the tick its period is counted from. Calls made from event handlers inside a pump
// are not frame steps and are only passed on.
class TimedPlatform final : public zibo::Platform {
  public:
    explicit TimedPlatform(zibo::QtPlatform& inner) : p_(inner) {}

    void BeginRun(Run* run) {
        run_ = run;
        state_ = State::RunStart;
    }
    // The steady clock's reading when the tick counter read 0, as closely as the reads show.
    std::int64_t TickOrigin() const { return origin_; }
    void EndRun() {
        run_ = nullptr;
        state_ = State::Off;
    }

    void SetHandlers(zibo::WindowHandlers* handlers) override { p_.SetHandlers(handlers); }
    zibo::Surface& Playfield() override { return p_.Playfield(); }
    void ClearPlayfield(zibo::Colour background) override {
        Step();
        p_.ClearPlayfield(background);
    }
    void SetCaption(const std::string& text) override {
        Step();
        if (depth_ == 0 && state_ == State::Working) {
            captionSeen_ = true;
        }
        p_.SetCaption(text);
    }
    std::string Caption() const override { return p_.Caption(); }
    void ShowWindow() override { p_.ShowWindow(); }
    void CloseWindow() override { p_.CloseWindow(); }
    bool WindowClosed() const override { return p_.WindowClosed(); }
    bool IsMinimized() const override {
        const_cast<TimedPlatform*>(this)->Step();
        return p_.IsMinimized();
    }
    zibo::TwipRect WindowRect() const override { return p_.WindowRect(); }
    void SetWindowSize(double w, double h) override { p_.SetWindowSize(w, h); }
    bool MoveWindow(double left, double top) override { return p_.MoveWindow(left, top); }
    double FrameWidthTwips() const override { return p_.FrameWidthTwips(); }
    double FrameHeightTwips() const override { return p_.FrameHeightTwips(); }
    double ScreenWidthTwips() const override { return p_.ScreenWidthTwips(); }
    double ScreenHeightTwips() const override { return p_.ScreenHeightTwips(); }
    double TwipsPerPixelX() const override { return p_.TwipsPerPixelX(); }
    double TwipsPerPixelY() const override { return p_.TwipsPerPixelY(); }

    std::int16_t GetKeyState(int keyCode) override {
        Step();
        return p_.GetKeyState(keyCode);
    }
    std::int32_t GetTickCount() override {
        const std::int32_t tick = p_.GetTickCount();
        if (depth_ == 0 && state_ != State::Off) {
            if (state_ == State::Working && captionSeen_) {
                // The first tick read after the caption: the frame's wait begins.
                Frame& frame = run_->frames.back();
                frame.workUs = NowUs() - frame.startUs;
                state_ = State::Waiting;
            }
            lastTick_ = tick;
            lastTickUs_ = NowUs();
            origin_ = std::min(origin_, lastTickUs_ - 1000 * static_cast<std::int64_t>(tick));
        }
        return tick;
    }
    void DoEvents() override {
        Pump([this] { p_.DoEvents(); });
    }
    void DoEventsUntil(std::int32_t lDeadline) override {
        Pump([this, lDeadline] { p_.DoEventsUntil(lDeadline); });
    }
    void WaitEvents() override {
        Pump([this] { p_.WaitEvents(); });
    }
    template <typename F> void Pump(F&& pump) {
        const bool inWait = depth_ == 0 && state_ == State::Waiting;
        const std::int64_t start = inWait ? NowUs() : 0;
        const std::int64_t startCpu = inWait ? ThreadCpuUs() : 0;
        ++depth_;
        pump();
        --depth_;
        if (inWait) {
            Frame& frame = run_->frames.back();
            ++frame.pumps;
            const std::int64_t took = NowUs() - start;
            if (took > frame.longestPumpUs) {
                frame.longestPumpUs = took;
                frame.longestPumpCpuUs = ThreadCpuUs() - startCpu;
            }
        }
    }

    bool FileExists(const std::string& path) override { return p_.FileExists(path); }
    void PlayWave(const std::string& path, bool wait) override { p_.PlayWave(path, wait); }
    void MusicSetFile(const std::string& path) override { p_.MusicSetFile(path); }
    void MusicOpen() override { p_.MusicOpen(); }
    void MusicPlay() override { p_.MusicPlay(); }
    void MusicStop() override { p_.MusicStop(); }
    void MusicClose() override { p_.MusicClose(); }
    bool MusicPlaying() const override { return p_.MusicPlaying(); }
    void MsgBox(const std::string& text, const std::string& title) override {
        p_.MsgBox(text, title);
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        return p_.InputBox(prompt, title, defaultText);
    }
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        return p_.GetSetting(app, section, key, defaultValue);
    }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        p_.SaveSetting(app, section, key, value);
    }
    void OpenUrl(const std::string& url) override { p_.OpenUrl(url); }
    std::string AppPath() override { return p_.AppPath(); }
    void Randomize() override { p_.Randomize(); }
    float Rnd() override { return p_.Rnd(); }
    std::string FormatNumber(std::int64_t value) override { return p_.FormatNumber(value); }

  private:
    enum class State { Off, RunStart, Working, Waiting };

    // Any frame step other than a tick read or a pump: after a wait (or at the start of a run)
    // it is the first call of a new frame.
    void Step() {
        if (depth_ != 0 || (state_ != State::RunStart && state_ != State::Waiting)) {
            return;
        }
        Frame frame;
        frame.startUs = NowUs();
        frame.frameTick = lastTick_;
        frame.tickReadUs = lastTickUs_;
        run_->frames.push_back(frame);
        state_ = State::Working;
        captionSeen_ = false;
    }

    zibo::QtPlatform& p_;
    Run* run_ = nullptr;
    State state_ = State::Off;
    bool captionSeen_ = false;
    int depth_ = 0;
    std::int32_t lastTick_ = 0;
    std::int64_t lastTickUs_ = 0;
    std::int64_t origin_ = std::numeric_limits<std::int64_t>::max();
};

struct Figures {
    std::size_t periods = 0;
    double meanDevMs = 0;   // mean of |measured − specified|
    double signedDevMs = 0; // mean of measured − specified: time lost per frame
    double p99DevMs = 0;
    double maxDevMs = 0;
    double firstDevMs = 0;    // mean of measured − specified over the runs' first periods
    double tickMeanDevMs = 0; // the same figures between the frame ticks' reads
    double tickP99DevMs = 0;
    double cpuShare = 0; // of one core
    double workMeanMs = 0;
    double workP99Ms = 0;
    double presentMeanMs = 0; // of the work: showing the playfield
    double pumpsPerFrame = 0;
    double longestPumpMs = 0;
    std::size_t runs = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// runs[r] was played at speeds[r] frames per second.
Figures Summarise(const std::vector<Run>& runs, const std::vector<std::int16_t>& speeds,
                  std::int64_t cpuUs, std::int64_t wallUs) {
    Figures f;
    std::vector<double> devs;
    std::vector<double> tickDevs;
    std::vector<double> works;
    double firstSum = 0;
    std::size_t firsts = 0;
    double signedSum = 0;
    double presentSum = 0;
    double pumps = 0;
    std::size_t waited = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<Frame>& frames = runs[r].frames;
        const std::int16_t speed = speeds[r];
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].workUs >= 0) {
                works.push_back(static_cast<double>(frames[i].workUs) / 1000.0);
                presentSum += static_cast<double>(frames[i].presentUs) / 1000.0;
            }
            if (i + 1 < frames.size()) {
                const std::int32_t tick = frames[i].frameTick;
                const double specified = zibo::TickDiff(zibo::FrameDeadline(tick, speed), tick);
                const double measured =
                    static_cast<double>(frames[i + 1].startUs - frames[i].startUs) / 1000.0;
                const double byTicks =
                    static_cast<double>(frames[i + 1].tickReadUs - frames[i].tickReadUs) / 1000.0;
                tickDevs.push_back(std::abs(byTicks - specified));
                if (i == 0) {
                    // The run's first frame starts right after its first tick read, the others
                    // after the two pumps that close the previous frame.
                    firstSum += measured - specified;
                    ++firsts;
                    continue;
                }
                devs.push_back(std::abs(measured - specified));
                signedSum += measured - specified;
                pumps += frames[i].pumps;
                f.longestPumpMs = std::max(f.longestPumpMs,
                                           static_cast<double>(frames[i].longestPumpUs) / 1000.0);
                ++waited;
            }
        }
    }
    f.runs = runs.size();
    f.periods = devs.size();
    if (!devs.empty()) {
        double sum = 0;
        for (double d : devs) {
            sum += d;
        }
        f.meanDevMs = sum / static_cast<double>(devs.size());
        f.signedDevMs = signedSum / static_cast<double>(devs.size());
        f.p99DevMs = Percentile(devs, 0.99);
        f.maxDevMs = *std::max_element(devs.begin(), devs.end());
    }
    if (!tickDevs.empty()) {
        double sum = 0;
        for (double d : tickDevs) {
            sum += d;
        }
        f.tickMeanDevMs = sum / static_cast<double>(tickDevs.size());
        f.tickP99DevMs = Percentile(tickDevs, 0.99);
    }
    f.firstDevMs = firsts == 0 ? 0 : firstSum / static_cast<double>(firsts);
    if (!works.empty()) {
        double sum = 0;
        for (double w : works) {
            sum += w;
        }
        f.workMeanMs = sum / static_cast<double>(works.size());
        f.presentMeanMs = presentSum / static_cast<double>(works.size());
        f.workP99Ms = Percentile(works, 0.99);
    }
    f.pumpsPerFrame = waited == 0 ? 0 : pumps / static_cast<double>(waited);
    f.cpuShare = wallUs == 0 ? 0 : static_cast<double>(cpuUs) / static_cast<double>(wallUs);
    return f;
}

// The options panel exactly as the program lays it out; returns when it has been painted.
// Prints the monotonic clock at main's entry and when the panel has been painted, in µs.
int StartupChild(int argc, char** argv) {
    const std::int64_t entered = NowUs();
    QApplication app(argc, argv);
    zibo::NameApplication();
    zibo::ProgramWindow program;

    // The panel counts as shown once its frame has had a paint event handled.
    struct PaintSpy : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted = true;
            }
            return false;
        }
    } spy;
    program.panel.fraOptions->installEventFilter(&spy);

    program.Show();
    const std::int64_t giveUp = NowUs() + 10'000'000;
    while (!spy.painted && NowUs() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents(); // let the paint that was seen finish and flush
    const std::int64_t painted = NowUs();
    std::printf("%lld %lld %d\n", static_cast<long long>(entered), static_cast<long long>(painted),
                spy.painted ? 1 : 0);
    return spy.painted ? 0 : 1;
}

struct Startup {
    double medianMs = 0;
    double worstMs = 0;
    double inMainMs = 0; // median of the part after main was entered
    bool ok = true;
};

// Starts this program afresh several times to lay out and paint the options panel, timing each
// from just before the process is spawned.
Startup MeasureStartup(const char* self, int times) {
    std::vector<double> totals;
    std::vector<double> inMain;
    Startup s;
    for (int i = 0; i < times; ++i) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            s.ok = false;
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        char arg0[] = "zibo_bench";
        char arg1[] = "--startup";
        char* args[] = {arg0, arg1, nullptr};
        const std::int64_t spawned = NowUs();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, self, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string out;
        char buffer[256];
        ssize_t n = 0;
        while (rc == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
        int status = 0;
        if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            s.ok = false;
            continue;
        }
        long long entered = 0;
        long long painted = 0;
        int seen = 0;
        if (std::sscanf(out.c_str(), "%lld %lld %d", &entered, &painted, &seen) != 3 || !seen) {
            s.ok = false;
            continue;
        }
        totals.push_back(static_cast<double>(painted - spawned) / 1000.0);
        inMain.push_back(static_cast<double>(painted - entered) / 1000.0);
    }
    if (!totals.empty()) {
        s.medianMs = Percentile(totals, 0.5);
        s.worstMs = *std::max_element(totals.begin(), totals.end());
        s.inMainMs = Percentile(inMain, 0.5);
    }
    return s;
}

// One level played for the given time: runs of the frame loop, each from a fresh start of the
// actors, until the time is up.
std::vector<Run> PlayLevel(zibo::Game& game, TimedPlatform& timed, std::int16_t level, int seconds,
                           std::int64_t& cpuUs, std::int64_t& wallUs) {
    zibo::GameState& gs = game.gs;
    gs.Level = level;
    gs.Speed = static_cast<std::int16_t>(13 + level);
    gs.SizeLock = false;
    zibo::LoadSmallMaze(gs);
    gs.PelletsEaten = 0;
    zibo::CopyLevelWallTile(game);
    zibo::SizeWindowToMaze(game);
    game.platform.DoEvents();
    gs.SizeLock = true;

    gs.QuitRequested = false;
    bool timeUp = false;
    QTimer::singleShot(seconds * 1000, [&] {
        timeUp = true;
        gs.QuitRequested = true;
    });

    std::vector<Run> runs;
    cpuUs = 0;
    wallUs = 0;
    while (!timeUp) {
        gs.Dying = false;
        gs.LevelDone = false;
        gs.QuitRequested = false;
        gs.Paused = false;
        gs.PowerTimer = 0;
        gs.Blink = false;
        gs.GhostValue = 200;
        gs.Lives = 0; // a catch then ends the run without the pause for a lost life
        gs.Player = zibo::Actor{};
        gs.Player.X = (gs.StartCol - 1) * 32;
        gs.Player.Y = (gs.StartRow - 1) * 32;
        zibo::PlaceGhosts(gs);
        for (zibo::Actor& ghost : gs.Ghosts) {
            ghost.Scared = false;
        }
        zibo::DrawMaze(game);
        zibo::DrawActor(game, gs.Player, zibo::kPlayerIndex);
        for (std::int16_t i = 0; i < 4; ++i) {
            zibo::DrawActor(game, gs.Ghosts[static_cast<std::size_t>(i)], i);
        }

        runs.emplace_back();
        const std::int64_t cpu0 = CpuUs();
        const std::int64_t wall0 = NowUs();
        timed.BeginRun(&runs.back());
        zibo::GameLoop(game);
        timed.EndRun();
        cpuUs += CpuUs() - cpu0;
        wallUs += NowUs() - wall0;
    }
    gs.QuitRequested = false;
    return runs;
}

// Every frame for a closer look: one line each, times in µs on the steady clock.
void WriteFrames(const char* path, const std::vector<Run>& runs,
                 const std::vector<std::int16_t>& speeds, std::int64_t tickOrigin) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        return;
    }
    std::fprintf(out, "run,speed,start_us,frame_tick,tick_read_us,tick_origin_us,work_us,"
                      "present_us,pumps,longest_pump_us,longest_pump_cpu_us\n");
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const Frame& f : runs[r].frames) {
            std::fprintf(out, "%zu,%d,%lld,%d,%lld,%lld,%lld,%lld,%d,%lld,%lld\n", r, speeds[r],
                         static_cast<long long>(f.startUs), f.frameTick,
                         static_cast<long long>(f.tickReadUs), static_cast<long long>(tickOrigin),
                         static_cast<long long>(f.workUs), static_cast<long long>(f.presentUs),
                         f.pumps, static_cast<long long>(f.longestPumpUs),
                         static_cast<long long>(f.longestPumpCpuUs));
        }
    }
    std::fclose(out);
}

void PrintHeader() {
    std::printf("%-5s %5s %7s %5s | %7s %7s %7s %7s | %6s | %7s %7s %7s | %6s %7s\n", "level",
                "speed", "periods", "runs", "mean|d|", "p99|d|", "max|d|", "drift", "cpu", "work",
                "work99", "present", "pumps", "maxpump");
    std::printf("%-5s %5s %7s %5s | %7s %7s %7s %7s | %6s | %7s %7s %7s | %6s %7s\n", "", "fps", "",
                "", "ms", "ms", "ms", "ms", "%core", "ms", "ms", "ms", "/frame", "ms");
}

void PrintRow(const std::string& level, const std::string& speed, const Figures& f) {
    std::printf("%-5s %5s %7zu %5zu | %7.3f %7.3f %7.3f %7.3f | %6.1f | %7.3f %7.3f %7.3f | %6.1f "
                "%7.3f\n",
                level.c_str(), speed.c_str(), f.periods, f.runs, f.meanDevMs, f.p99DevMs,
                f.maxDevMs, f.signedDevMs, 100.0 * f.cpuShare, f.workMeanMs, f.workP99Ms,
                f.presentMeanMs, f.pumpsPerFrame, f.longestPumpMs);
}

// How busy the machine was: other processes competing for the cores make frames late.
struct Busy {
    std::int64_t wallUs = 0;
    std::int64_t stallUs = -1; // /proc/pressure/cpu "some" total: time some task waited for a core
    long forcedSwitches = 0;   // this process taken off a core against its will
};

Busy ReadBusy() {
    Busy b;
    b.wallUs = NowUs();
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

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::strcmp(argv[1], "--startup") == 0) {
        return StartupChild(argc, argv);
    }
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    // Start-up first, before this process has anything cached of its own.
    const Startup startup = MeasureStartup("/proc/self/exe", 7);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zibo the Brolk Man"));
    zibo::QtPlatform real;
    TimedPlatform timed(real);
    zibo::Game game(timed);
    zibo::FormHandlers handlers(game);
    timed.SetHandlers(&handlers);

    zibo::GameState& gs = game.gs;
    gs.Theme = 2;
    gs.SoundOn = false;
    timed.Randomize();
    gs.Speed = 14;
    zibo::PrepareSheets(game);
    zibo::DealSmartness(game);
    timed.ShowWindow();
    timed.DoEvents();

    std::printf("Frame benchmark: %d s per level on the small maze, platform \"%s\"\n", seconds,
                qPrintable(QGuiApplication::platformName()));
    PrintHeader();

    std::vector<Run> all;
    std::vector<std::int16_t> allSpeeds;
    std::int64_t allCpu = 0;
    std::int64_t allWall = 0;
    const Busy busyBefore = ReadBusy();
    for (std::int16_t level = 1; level <= 5; ++level) {
        std::int64_t cpuUs = 0;
        std::int64_t wallUs = 0;
        std::vector<Run> runs = PlayLevel(game, timed, level, seconds, cpuUs, wallUs);
        for (zibo::Actor& ghost : gs.Ghosts) {
            ++ghost.Smartness;
        }
        const std::vector<std::int16_t> speeds(runs.size(), gs.Speed);
        const Figures f = Summarise(runs, speeds, cpuUs, wallUs);
        PrintRow(std::to_string(level), std::to_string(gs.Speed), f);
        std::fflush(stdout);
        for (Run& run : runs) {
            all.push_back(std::move(run));
            allSpeeds.push_back(gs.Speed);
        }
        allCpu += cpuUs;
        allWall += wallUs;
    }
    const Figures f = Summarise(all, allSpeeds, allCpu, allWall);
    const Busy busyAfter = ReadBusy();
    PrintRow("all", "", f);

    if (const char* csv = std::getenv("ZIBO_BENCH_CSV")) {
        WriteFrames(csv, all, allSpeeds, timed.TickOrigin());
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
    std::printf("Frame timing figures are only meaningful on an otherwise idle machine.\n");

    const double peakMb = static_cast<double>(PeakKb(RUSAGE_SELF)) / 1024.0;
    const double panelPeakMb = static_cast<double>(PeakKb(RUSAGE_CHILDREN)) / 1024.0;

    std::printf("\n%-44s %12s %10s  %s\n", "figure", "measured", "target", "");
    std::printf("%-44s %9.3f ms %7s ms  %s\n", "mean deviation of frame periods", f.meanDevMs,
                "<= 0.5", Mark(f.meanDevMs <= 0.5));
    std::printf("%-44s %9.3f ms %7s ms  %s\n", "99th-percentile deviation of frame periods",
                f.p99DevMs, "<= 2", Mark(f.p99DevMs <= 2.0));
    std::printf("  (a frame starts when its work starts; each run's first period is left out, as\n"
                "   it starts without the pumps that close a frame: %+.3f ms on average.\n"
                "   Between the reads of the frame ticks themselves: mean %.3f ms, p99 %.3f ms)\n",
                f.firstDevMs, f.tickMeanDevMs, f.tickP99DevMs);
    std::printf("%-44s %10.1f %% %8s %%  %s\n", "CPU during play, share of one core",
                100.0 * f.cpuShare, "<= 5", Mark(f.cpuShare <= 0.05));
    std::printf("%-44s %9.3f ms %7s ms  %s\n", "game work and drawing per frame (mean)",
                f.workMeanMs, "<= 0.2", Mark(f.workMeanMs <= 0.2));
    if (startup.ok) {
        std::printf("%-44s %9.1f ms %7s ms  %s\n", "start-up to the painted options panel",
                    startup.medianMs, "<= 500", Mark(startup.medianMs <= 500.0));
        std::printf("  (fresh process laying out the program's window and panel; median of 7,"
                    " worst %.1f ms, %.1f ms of it after main was entered)\n",
                    startup.worstMs, startup.inMainMs);
    } else {
        std::printf("%-44s %12s %10s  %s\n", "start-up to the painted options panel", "failed",
                    "<= 500 ms", "MISSED");
    }
    std::printf("%-44s %9.1f MB %7s MB  %s\n", "peak memory while playing", peakMb, "<= 100",
                Mark(peakMb <= 100.0));
    std::printf("  (the options panel alone peaked at %.1f MB)\n", panelPeakMb);
    return 0;
}
