#pragma once
// What the process and its threads cost between two readings: time on a core, and wake-ups
// (voluntary context switches: each time a thread went to sleep and was woken again).

#include <cstdint>

namespace bench {

std::int64_t NowUs();

struct Usage {
    std::int64_t wallUs = 0;
    std::int64_t cpuUs = 0;       // every thread of the process, ended ones included
    long wakeUps = 0;             // every thread of the process, ended ones included
    std::int64_t threadCpuUs = 0; // the calling thread: the game's
    long threadWakeUps = 0;
    int audioTid = 0;      // the audio device's mixing thread, 0 when the device is closed
    long audioWakeUps = 0; // its wake-ups so far
};

// Read on the game's thread.
Usage ReadUsage();

// Shares of one core and wake-ups per second between two readings.
struct Rates {
    double seconds = 0;
    double cpu = 0;           // the process, share of one core
    double wakeUps = 0;       // the process, per second
    double beyondAudio = 0;   // the process less the audio device's mixing thread
    double threadCpu = 0;     // the game's thread, share of one core
    double threadWakeUps = 0; // the game's thread, per second
};
Rates Between(const Usage& from, const Usage& to);

} // namespace bench
