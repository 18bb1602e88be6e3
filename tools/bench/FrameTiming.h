#pragma once
// Frame timing: the game plays real frames through its own frame loop, on a platform that passes
// every call on to the real one and notes the moments that mark a frame.
//
// A frame begins with its first call after the previous frame's wait (the minimised test), it
// sets the caption once, and its wait begins with the first tick read after the caption; the
// last tick read before a frame begins is the tick its period is counted from. Calls made from
// event handlers inside a pump are not frame steps and are only passed on.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Usage.h"
#include "graphics/Game.h"
#include "platform/qt/QtPlatform.h"

namespace bench {

std::int64_t ThreadCpuUs();

struct Frame {
    std::int64_t startUs = 0;    // the frame's first call after the previous wait
    std::int32_t frameTick = 0;  // the tick its period is counted from
    std::int64_t workUs = -1;    // from its start to the start of its wait
    std::int64_t tickReadUs = 0; // when its frame tick was read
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
class TimedPlatform final : public zibo::Events, public zibo::GameWindow {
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
    void SetStatusText(const std::string& text) override { p_.SetStatusText(text); }
    void Announce(const std::string& text) override { p_.Announce(text); }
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

    // The real platform with this one's clock and window in their place.
    zibo::Platform Services() {
        const zibo::Platform real = p_.Services();
        return {*this, *this, real.audio, real.boxes, real.store, real.files, real.numbers};
    }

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
    double pumpsPerFrame = 0;
    double longestPumpMs = 0;
    std::size_t runs = 0;
};

// runs[r] was played at speeds[r] frames per second; cpuUs of wallUs were spent on a core.
Figures Summarise(const std::vector<Run>& runs, const std::vector<std::int16_t>& speeds,
                  std::int64_t cpuUs, std::int64_t wallUs);

// One level played for the given time on the small maze: runs of the frame loop, each from a
// fresh start of the actors, until the time is up. The player stands still on its start cell
// with the sound off; the ghosts roam and may catch it, and then a new run starts.
struct Level {
    std::vector<Run> runs;
    std::int64_t cpuUs = 0; // inside the runs
    std::int64_t wallUs = 0;
    Usage from; // around the whole level
    Usage to;
    long paints = 0; // of the window, inside the runs
};
// paints: a running count of the window's paint events.
Level PlayLevel(zibo::Game& game, TimedPlatform& timed, std::int16_t level, int seconds,
                const long& paints);

// Every frame for a closer look: one line each, times in µs on the steady clock.
void WriteFrames(const char* path, const std::vector<Run>& runs,
                 const std::vector<std::int16_t>& speeds, std::int64_t tickOrigin);

double Percentile(std::vector<double> values, double p);

void PrintHeader();
void PrintRow(const std::string& level, const std::string& speed, const Figures& f);

} // namespace bench
