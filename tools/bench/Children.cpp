/*
 * Runs the benchmark's measurements that need a fresh process, from both sides. The parent spawns
 * this program, or the floor program beside it, with a mode argument, reads its standard output
 * through a pipe and turns the printed lines back into figures. RunChildMode is the child's side:
 * it takes the role that argv[1] names and returns -1 when it names neither mode. Start-up
 * children print clock readings that MeasureStartup subtracts from the moment of the spawn, so
 * both processes must read the same monotonic clock. The panel child and the floor program print
 * one "phase" line per phase, which ParsePhases collects.
 */
#include "Children.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FrameTiming.h"
#include "QtWaits.h"
#include "program/ProgramWindow.h"
#include "shell/Music.h"

extern char** environ;

namespace bench {

namespace {

const char* const kStartup = "--startup";
const char* const kPanel = "--panel";

// This program, and the floor beside it.
std::string Self() {
    return "/proc/self/exe";
}
std::string FloorProgram() {
    char path[4096] = {};
    // readlink does not end the text with a zero, so only n bytes are used. If it fails, self is
    // empty, rfind gives npos, npos + 1 wraps to 0, and the path becomes the bare "zibo_floor",
    // which posix_spawn resolves against the current directory.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + "zibo_floor";
}

// A child's report: one line per phase.
void PrintPhase(const char* name, const Rates& r) {
    // The name and six numbers must stay in step with the sscanf in ParsePhases, which needs all 7
    // fields.
    std::printf("phase %s %.6f %.6f %.6f %.6f %.6f %.6f\n", name, r.seconds, r.cpu, r.wakeUps,
                r.beyondAudio, r.threadCpu, r.threadWakeUps);
    // With stdout on a pipe, output is block-buffered; flushing sends each phase line to the
    // parent as soon as the phase ends.
    std::fflush(stdout);
}

std::vector<Phase> ParsePhases(const std::string& out) {
    std::vector<Phase> phases;
    std::size_t at = 0;
    // Text between phase lines is ignored. A line that does not parse in full is dropped, and
    // stepping past "phase " lets the search move on.
    while ((at = out.find("phase ", at)) != std::string::npos) {
        char name[64] = {};
        Phase p;
        if (std::sscanf(out.c_str() + at, "phase %63s %lf %lf %lf %lf %lf %lf", name,
                        &p.rates.seconds, &p.rates.cpu, &p.rates.wakeUps, &p.rates.beyondAudio,
                        &p.rates.threadCpu, &p.rates.threadWakeUps) == 7) {
            p.name = name;
            phases.push_back(p);
        }
        at += 6;
    }
    return phases;
}

// Runs a program with the arguments; its standard output, and whether it ended with 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& args, std::string& out,
                std::int64_t* spawnedUs, long* peakKb) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> owned = args;
    // argv[0] is the base name; with no '/', npos + 1 wraps to 0 and the whole path is used.
    owned.insert(owned.begin(), program.substr(program.rfind('/') + 1));
    std::vector<char*> argv;
    for (std::string& a : owned) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // Read just before the spawn, so the start-up time includes creating the process.
    if (spawnedUs != nullptr) {
        *spawnedUs = NowUs();
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or read would never see end of file once
    // the child exits.
    close(pipeFds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while (rc == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reaps this child and returns its own resource use, whose ru_maxrss gives the peak in
    // kilobytes on Linux.
    if (rc != 0 || wait4(pid, &status, 0, &usage) != pid) {
        return false;
    }
    if (peakKb != nullptr) {
        *peakKb = usage.ru_maxrss;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Prints the monotonic clock at main's entry and when the options panel has been painted, in
// µs.
int StartupChild(int argc, char** argv) {
    const std::int64_t entered = NowUs();
    QApplication app(argc, argv);
    PaintSpy spy;
    zibo::NameApplication();
    zibo::ProgramWindow program;
    // The panel counts as shown once its frame has had a paint event handled.
    program.panel.fraOptions->installEventFilter(&spy);
    program.Show();
    // If no paint arrives, the timer ends the wait after 10 s. If the panel was already painted
    // during Show, the loop is never entered.
    QTimer::singleShot(10'000, &spy.loop, &QEventLoop::quit); // give up some time
    if (!spy.painted) {
        spy.loop.exec();
    }
    QCoreApplication::processEvents(); // let the paint that was seen finish and flush
    const std::int64_t painted = NowUs();
    std::printf("%lld %lld %d\n", static_cast<long long>(entered), static_cast<long long>(painted),
                spy.painted ? 1 : 0);
    return spy.painted ? 0 : 1;
}

int PanelChild(int argc, char** argv) {
    // A missing argument gives 10; a non-number or anything below 1 gives 1.
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QApplication app(argc, argv);
    zibo::NameApplication();
    zibo::ProgramWindow program;
    program.Show();
    // The first second after showing is left out of both phases.
    RunFor(1000);
    Usage from = ReadUsage();
    RunFor(seconds * 1000);
    PrintPhase("music", Between(from, ReadUsage()));
    zibo::Command4_Click(program.game); // the stop button
    RunFor(3000);                       // the audio device rests a while after the last sound
    from = ReadUsage();
    RunFor(seconds * 1000);
    PrintPhase("silent", Between(from, ReadUsage()));
    return 0;
}

} // namespace

int RunChildMode(int argc, char** argv) {
    if (argc < 2) {
        return -1;
    }
    if (std::strcmp(argv[1], kStartup) == 0) {
        return StartupChild(argc, argv);
    }
    if (std::strcmp(argv[1], kPanel) == 0) {
        return PanelChild(argc, argv);
    }
    return -1;
}

Startup MeasureStartup(bool program, int times) {
    std::vector<double> totals;
    std::vector<double> inMain;
    Startup s;
    long peakKb = 0;
    for (int i = 0; i < times; ++i) {
        std::string out;
        std::int64_t spawned = 0;
        long kb = 0;
        long long entered = 0;
        long long painted = 0;
        int seen = 0;
        // The floor program gets the same --startup argument. A failed run clears ok, but the runs
        // that succeeded still make the figures.
        if (!RunProgram(program ? Self() : FloorProgram(), {kStartup}, out, &spawned, &kb) ||
            std::sscanf(out.c_str(), "%lld %lld %d", &entered, &painted, &seen) != 3 || !seen) {
            s.ok = false;
            continue;
        }
        peakKb = std::max(peakKb, kb);
        totals.push_back(static_cast<double>(painted - spawned) / 1000.0);
        inMain.push_back(static_cast<double>(painted - entered) / 1000.0);
    }
    if (!totals.empty()) {
        // For an even count this takes the lower middle: with 4 runs, the rank is ceil(2) = 2, so
        // the second smallest is used.
        s.medianMs = Percentile(totals, 0.5);
        s.worstMs = *std::max_element(totals.begin(), totals.end());
        s.inMainMs = Percentile(inMain, 0.5);
    }
    s.peakMb = static_cast<double>(peakKb) / 1024.0;
    return s;
}

std::vector<Phase> MeasureFloor(int seconds, int periodMs) {
    std::string out;
    // The exit status is ignored; whatever phase lines arrived are still parsed, so a failing
    // child yields fewer phases or none.
    RunProgram(FloorProgram(), {"--floor", std::to_string(seconds), std::to_string(periodMs)}, out,
               nullptr, nullptr);
    return ParsePhases(out);
}

std::vector<Phase> MeasurePanel(int seconds) {
    std::string out;
    RunProgram(Self(), {kPanel, std::to_string(seconds)}, out, nullptr, nullptr);
    return ParsePhases(out);
}

} // namespace bench
