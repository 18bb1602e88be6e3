/*
 * Reads the CPU time and voluntary context switches of the process, of the calling thread and of
 * SDL's audio mixing thread (found under /proc/self/task), and turns two such readings into shares
 * of a core and rates per second.
 */
#include "Usage.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <sys/resource.h>

namespace bench {

namespace {

std::int64_t Us(const timeval& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_usec;
}

// Reads the whole file; one that cannot be opened gives an empty string.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
            text.append(buffer, n);
        }
        std::fclose(f);
    }
    return text;
}

// The audio device's mixing thread is named by SDL: "SDLAudioP" and the device's number.
void FindAudioThread(Usage& u) {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(tasks)) {
        const std::string dir = std::string("/proc/self/task/") + entry->d_name;
        // Skips the dot entries and every thread whose comm does not begin with SDLAudioP.
        if (entry->d_name[0] == '.' || ReadSmallFile(dir + "/comm").rfind("SDLAudioP", 0) != 0) {
            continue;
        }
        const std::string status = ReadSmallFile(dir + "/status");
        // The leading newline ties the match to the start of a line, so nonvoluntary_ctxt_switches
        // cannot match. The search text is 25 characters long, so atol starts right after the
        // colon and skips the whitespace before the number.
        const auto at = status.find("\nvoluntary_ctxt_switches:");
        if (at != std::string::npos) {
            // When several threads match, the last one read is kept.
            u.audioTid = std::atoi(entry->d_name);
            u.audioWakeUps = std::atol(status.c_str() + at + 25);
        }
    }
    closedir(tasks);
}

} // namespace

std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Usage ReadUsage() {
    Usage u;
    u.wallUs = NowUs();
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    u.cpuUs = Us(self.ru_utime) + Us(self.ru_stime);
    u.wakeUps = self.ru_nvcsw;
    rusage thread{};
    // RUSAGE_THREAD counts the calling thread only.
    getrusage(RUSAGE_THREAD, &thread);
    u.threadCpuUs = Us(thread.ru_utime) + Us(thread.ru_stime);
    u.threadWakeUps = thread.ru_nvcsw;
    FindAudioThread(u);
    return u;
}

Rates Between(const Usage& from, const Usage& to) {
    Rates r;
    r.seconds = static_cast<double>(to.wallUs - from.wallUs) / 1e6;
    // A span of zero or less leaves every rate at 0.
    if (r.seconds <= 0) {
        return r;
    }
    const double us = r.seconds * 1e6;
    r.cpu = static_cast<double>(to.cpuUs - from.cpuUs) / us;
    r.wakeUps = static_cast<double>(to.wakeUps - from.wakeUps) / r.seconds;
    r.threadCpu = static_cast<double>(to.threadCpuUs - from.threadCpuUs) / us;
    r.threadWakeUps = static_cast<double>(to.threadWakeUps - from.threadWakeUps) / r.seconds;
    // The mixing thread's share: over the whole span when it lived through it; a thread that
    // started since counts from its start, one that ended since cannot be told apart.
    long audio = 0;
    if (to.audioTid != 0) {
        // For example, the same thread at 120 wake-ups then 150 counts 30, while a thread with
        // another id at the later reading counts all of its wake-ups.
        audio = to.audioWakeUps - (from.audioTid == to.audioTid ? from.audioWakeUps : 0);
    }
    r.beyondAudio = static_cast<double>(to.wakeUps - from.wakeUps - audio) / r.seconds;
    return r;
}

} // namespace bench
