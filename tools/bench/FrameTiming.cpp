/*
 * Plays levels through the game's own frame loop on a TimedPlatform and turns the frames it noted
 * into figures. PlayLevel repeats runs of GameLoop until a Qt single-shot timer ends the level,
 * keeping each run's Frame records and the process usage around the runs. Summarise compares each
 * measured period with the one FrameDeadline gives for the run's speed, and needs speeds to hold
 * one entry per run, indexed alike. PrintHeader and PrintRow print one table together, and
 * WriteFrames dumps the raw frames.
 */
#include "FrameTiming.h"

#include <QTimer>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "game/Ghosts.h"
#include "game/Maze.h"
#include "game/Rules.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "loop/FrameLoop.h"
#include "loop/PlayGame.h"
#include "shell/Window.h"

namespace bench {

// CPU time of the calling thread alone, in µs; the timespec starts zeroed, so a failed read gives
// 0.
std::int64_t ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // Nearest rank: the ceil(p·n)-th smallest value. With 100 values and p = 0.99 the rank is 99,
    // so values[98]; with 5 values it is ceil(4.95) = 5, the largest. Rank 0 picks the smallest,
    // and the min keeps the index inside the vector.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

Figures Summarise(const std::vector<Run>& runs, const std::vector<std::int16_t>& speeds,
                  std::int64_t cpuUs, std::int64_t wallUs) {
    Figures f;
    std::vector<double> devs;
    std::vector<double> tickDevs;
    std::vector<double> works;
    double firstSum = 0;
    std::size_t firsts = 0;
    double signedSum = 0;
    double pumps = 0;
    std::size_t waited = 0;
    // Each frame but a run's last closes one period, from its start to the next frame's start.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<Frame>& frames = runs[r].frames;
        const std::int16_t speed = speeds[r];
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // workUs stays -1 when no tick was read after the frame's caption, so such a frame
            // adds no work figure.
            if (frames[i].workUs >= 0) {
                works.push_back(static_cast<double>(frames[i].workUs) / 1000.0);
            }
            if (i + 1 < frames.size()) {
                const std::int32_t tick = frames[i].frameTick;
                // The specified period: the ticks from the frame tick to its deadline at this
                // run's speed.
                const double specified = zibo::TickDiff(zibo::FrameDeadline(tick, speed), tick);
                const double measured =
                    static_cast<double>(frames[i + 1].startUs - frames[i].startUs) / 1000.0;
                const double byTicks =
                    static_cast<double>(frames[i + 1].tickReadUs - frames[i].tickReadUs) / 1000.0;
                // Every period, the run's first included, also gets a deviation measured between
                // the two frames' tick reads rather than their starts.
                tickDevs.push_back(std::abs(byTicks - specified));
                if (i == 0) {
                    // The run's first frame starts right after its first tick read, the others
                    // after the two pumps that close the previous frame.
                    firstSum += measured - specified;
                    ++firsts;
                    continue;
                }
                // Only periods after a run's first feed the main deviations, the pump counts and
                // the longest pump.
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
    // Signed, unlike meanDevMs, so early and late first periods can cancel.
    f.firstDevMs = firsts == 0 ? 0 : firstSum / static_cast<double>(firsts);
    if (!works.empty()) {
        double sum = 0;
        for (double w : works) {
            sum += w;
        }
        f.workMeanMs = sum / static_cast<double>(works.size());
        f.workP99Ms = Percentile(works, 0.99);
    }
    f.pumpsPerFrame = waited == 0 ? 0 : pumps / static_cast<double>(waited);
    // CPU of every thread of the process over wall time, so several busy threads can push it past
    // 1.
    f.cpuShare = wallUs == 0 ? 0 : static_cast<double>(cpuUs) / static_cast<double>(wallUs);
    return f;
}
Level PlayLevel(zibo::Game& game, TimedPlatform& timed, std::int16_t level, int seconds,
                const long& paints) {
    zibo::GameState& gs = game.gs;
    gs.Level = level;
    gs.Speed = zibo::SpeedOfLevel(level);
    gs.SizeLock = false;
    gs.LargeMaze = false;
    zibo::BuildLevel(game);

    gs.QuitRequested = false;
    bool timeUp = false;
    // Fires from inside one of the loop's event pumps: it asks the current GameLoop to return and
    // stops the while below. The loop can only end after it has fired, so its references to these
    // locals are still alive then.
    QTimer::singleShot(seconds * 1000, [&] {
        timeUp = true;
        gs.QuitRequested = true;
    });

    Level result;
    std::vector<Run>& runs = result.runs;
    result.from = ReadUsage();
    while (!timeUp) {
        zibo::StartLife(game);
        // Cleared after StartLife so that the coming GameLoop does not return at once.
        gs.QuitRequested = false;
        gs.Paused = false;
        gs.Lives = 0; // a catch then ends the run without the pause for a lost life
        zibo::DrawEverything(game);

        runs.emplace_back();
        const Usage before = ReadUsage();
        // paints is read by reference and rises while GameLoop runs, so the difference is this
        // run's paints.
        const long paintsBefore = paints;
        // The timed platform keeps a pointer to runs.back(), so runs must not grow again before
        // EndRun.
        timed.BeginRun(&runs.back());
        zibo::GameLoop(game);
        timed.EndRun();
        result.paints += paints - paintsBefore;
        const Usage after = ReadUsage();
        result.cpuUs += after.cpuUs - before.cpuUs;
        result.wallUs += after.wallUs - before.wallUs;
    }
    result.to = ReadUsage();
    // Cleared so that whatever runs the frame loop next does not start with the timer's quit still
    // set.
    gs.QuitRequested = false;
    return result;
}

// Every frame for a closer look: one line each, times in µs on the steady clock.
void WriteFrames(const char* path, const std::vector<Run>& runs,
                 const std::vector<std::int16_t>& speeds, std::int64_t tickOrigin) {
    // A file that cannot be opened writes nothing and reports nothing.
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        return;
    }
    std::fprintf(out, "run,speed,start_us,frame_tick,tick_read_us,tick_origin_us,work_us,"
                      "pumps,longest_pump_us,longest_pump_cpu_us\n");
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const Frame& f : runs[r].frames) {
            // The origin is repeated on each line so a tick can be placed on the steady clock as
            // tick_origin_us + 1000 · frame_tick.
            std::fprintf(out, "%zu,%d,%lld,%d,%lld,%lld,%lld,%d,%lld,%lld\n", r, speeds[r],
                         static_cast<long long>(f.startUs), f.frameTick,
                         static_cast<long long>(f.tickReadUs), static_cast<long long>(tickOrigin),
                         static_cast<long long>(f.workUs), f.pumps,
                         static_cast<long long>(f.longestPumpUs),
                         static_cast<long long>(f.longestPumpCpuUs));
        }
    }
    std::fclose(out);
}

void PrintHeader() {
    // Two header lines, names then units, with the same column widths as PrintRow.
    std::printf("%-5s %5s %7s %5s | %7s %7s %7s %7s | %6s | %7s %7s | %6s %7s\n", "level", "speed",
                "periods", "runs", "mean|d|", "p99|d|", "max|d|", "drift", "cpu", "work", "work99",
                "pumps", "maxpump");
    std::printf("%-5s %5s %7s %5s | %7s %7s %7s %7s | %6s | %7s %7s | %6s %7s\n", "", "fps", "", "",
                "ms", "ms", "ms", "ms", "%core", "ms", "ms", "/frame", "ms");
}

void PrintRow(const std::string& level, const std::string& speed, const Figures& f) {
    // cpuShare is printed as a percentage of one core, and the drift column is the signed mean
    // deviation.
    std::printf("%-5s %5s %7zu %5zu | %7.3f %7.3f %7.3f %7.3f | %6.2f | %7.3f %7.3f | %6.1f "
                "%7.3f\n",
                level.c_str(), speed.c_str(), f.periods, f.runs, f.meanDevMs, f.p99DevMs,
                f.maxDevMs, f.signedDevMs, 100.0 * f.cpuShare, f.workMeanMs, f.workP99Ms,
                f.pumpsPerFrame, f.longestPumpMs);
}

} // namespace bench
