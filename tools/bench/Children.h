#pragma once
// Measurements made in fresh processes of the benchmark itself: the start-up of the program and
// of an empty window, the floor (a minimal Qt program doing what a frame must do), and the
// options panel with and without music.

#include <string>
#include <vector>

#include "Usage.h"

namespace bench {

// Runs the child mode named by argv[1] if there is one; returns its exit status, or -1 when the
// process is not a child.
int RunChildMode(int argc, char** argv);

struct Startup {
    double medianMs = 0;
    double worstMs = 0;
    double inMainMs = 0; // median of the part after main was entered
    double peakMb = 0;   // the largest of the processes
    bool ok = true;
};
// Starts fresh processes that show the program's window with its options panel (program), or
// an empty window of the same size in a program that links Qt alone (the floor, zibo_floor),
// timing each from just before it is spawned until the window has been painted.
Startup MeasureStartup(bool program, int times);

// Phases of a child: each a name and what the child cost during it.
struct Phase {
    std::string name;
    Rates rates;
};
// The floor (zibo_floor): a minimal Qt window of the playfield's size that repaints the cells
// under five actors (ten 32 × 32 blocks) every period, then the same window idle.
std::vector<Phase> MeasureFloor(int seconds, int periodMs);
// The program's options panel while the introductory track plays, then silent after the stop
// button (once the audio device has had time to rest).
std::vector<Phase> MeasurePanel(int seconds);

} // namespace bench
