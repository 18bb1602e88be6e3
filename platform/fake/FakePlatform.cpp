/*
 * A scripted platform for tests with a modelled screen: the playfield tracks changes, and Present
 * copies only changed pixels to screen_, folding each into shownFingerprint. The clock moves only
 * by sleeping: DoEventsUntil and WaitEvents jump now_ to the next scheduled action or the
 * deadline, and waited cues add their length. Each pump presents, runs the onPump hook, then runs
 * due actions and a pending paint through RunDue; SaveSetting counts writes made outside
 * UpdateSettings.
 */
#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zibo {

FakePlatform::FakePlatform() {
    rect_.width = 7695 + 0.0;
    rect_.height = 5040 + 0.0;
    // Tracking goes on before the first Resize, so that resize marks everything changed and the
    // first Present shows the whole playfield.
    playfield_.TrackChanges(true);
    playfield_.Resize(ClientWidth(), ClientHeight(), kWhite);
}

void FakePlatform::At(std::int32_t ms, std::function<void()> action) {
    scheduled_.push_back({static_cast<std::uint32_t>(ms), std::move(action)});
}

void FakePlatform::HoldKey(int keyCode, bool down) {
    keys_[keyCode] = down;
}

void FakePlatform::PressKey(int keyCode) {
    if (handlers_ != nullptr) {
        handlers_->Form_KeyDown(keyCode, 0);
    }
}

// Only a restore acts: the playfield takes the current client size with black new pixels, and the
// resize handler is handed to Soon instead of being called here.
void FakePlatform::SetMinimized(bool minimized) {
    const bool restoring = minimized_ && !minimized;
    minimized_ = minimized;
    if (restoring) {
        playfield_.Resize(ClientWidth(), ClientHeight(), kBlack);
        Soon([this] {
            if (handlers_ != nullptr) {
                handlers_->Form_Resize();
            }
        });
    }
}

int FakePlatform::ClientWidth() const {
    return static_cast<int>(std::lround((rect_.width - frameWidthTwips) / twipsPerPixel));
}

int FakePlatform::ClientHeight() const {
    return static_cast<int>(std::lround((rect_.height - frameHeightTwips) / twipsPerPixel));
}

void FakePlatform::UserResize(double widthTwips, double heightTwips) {
    rect_.width = widthTwips;
    rect_.height = heightTwips;
    playfield_.Resize(ClientWidth(), ClientHeight(), kBlack);
    if (handlers_ != nullptr) {
        handlers_->Form_Resize();
    }
}

void FakePlatform::ClearPlayfield(Colour background) {
    playfield_.Fill(background);
}

void FakePlatform::Present() {
    const Image& drawn = playfield_.Drawn();
    // Every pixel put on the screen goes into the fingerprint, with where it went.
    auto show = [this, &drawn](int x, int y) {
        screen_.At(x, y) = drawn.At(x, y);
        // The mix depends on colour, position and order, so the fingerprint records every pixel
        // put on the screen, twice where listed blocks overlap, not just the final picture.
        shownFingerprint = (shownFingerprint ^
                            (static_cast<std::uint64_t>(drawn.At(x, y)) << 24 ^
                             static_cast<std::uint64_t>(y) << 12 ^ static_cast<std::uint64_t>(x))) *
                           1099511628211ull;
    };
    // A full copy when too much changed or the size no longer matches screen_, as after a resize;
    // otherwise each listed block, clipped to the playfield.
    if (playfield_.AllChanged() || screen_.width != drawn.width || screen_.height != drawn.height) {
        screen_ = drawn;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                show(x, y);
            }
        }
    } else if (!playfield_.Changes().empty()) {
        for (const Surface::Block& b : playfield_.Changes()) {
            for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, drawn.height); ++y) {
                for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, drawn.width); ++x) {
                    show(x, y);
                }
            }
        }
    } else {
        return; // nothing new to show
    }
    // Clearing here makes the next Present show only drawing done after this one; an empty change
    // list returned above, with no present logged.
    playfield_.ClearChanges();
    presents.push_back(GetTickCount());
}

void FakePlatform::SetCaption(const std::string& text) {
    caption_ = text;
    captions.push_back(text);
    captionTimes.push_back(GetTickCount());
}

void FakePlatform::CloseWindow() {
    if (closed_) {
        return;
    }
    closed_ = true;
    if (handlers_ != nullptr) {
        handlers_->Form_Unload();
    }
}

void FakePlatform::SetWindowSize(double widthTwips, double heightTwips) {
    // A minimised window keeps its size here; the game sizes it again when it is restored.
    rect_.width = widthTwips;
    rect_.height = heightTwips;
    playfield_.Resize(ClientWidth(), ClientHeight(), kBlack);
}

bool FakePlatform::MoveWindow(double leftTwips, double topTwips) {
    if (moveRefused) {
        return false;
    }
    rect_.left = leftTwips;
    rect_.top = topTwips;
    return true;
}

std::int16_t FakePlatform::GetKeyState(int keyCode) {
    auto found = keys_.find(keyCode);
    return found != keys_.end() && found->second ? static_cast<std::int16_t>(0xFF80) : 0;
}

// Presenting comes first, so the frame is on the screen before the hook or any handler sees
// events.
void FakePlatform::BeginPump() {
    ++pumps;
    Present();
    if (onPump) {
        onPump();
    }
}

// Returns whether any action or paint ran; the waiting pumps sleep only when nothing did.
bool FakePlatform::RunDue() {
    bool handled = false;
    // Run every scripted action that is due; an action may schedule more.
    for (std::size_t i = 0; i < scheduled_.size();) {
        // Due by signed wrapped difference: now_ 5 against 0xFFFFFFF0 gives 21. Actions are moved
        // out and erased before they run, and ones they append are checked in this same loop.
        if (static_cast<std::int32_t>(now_ - scheduled_[i].at) >= 0) {
            auto action = std::move(scheduled_[i].action);
            scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
            action();
            handled = true;
        } else {
            ++i;
        }
    }
    if (exposed_ && handlers_ != nullptr && !closed_) {
        exposed_ = false;
        ++paints;
        handlers_->Form_Paint();
        handled = true;
    }
    return handled;
}

// Picks the earliest time by wrapped difference, seeded from the first entry; at is written only
// when something is scheduled.
bool FakePlatform::NextScheduled(std::uint32_t& at) const {
    bool any = false;
    for (const Scheduled& s : scheduled_) {
        if (!any || static_cast<std::int32_t>(s.at - at) < 0) {
            at = s.at;
            any = true;
        }
    }
    return any;
}

// Nothing here moves now_, so a loop of plain DoEvents calls sees the same tick until an action or
// a waited cue advances it.
void FakePlatform::DoEvents() {
    BeginPump();
    RunDue();
}

void FakePlatform::DoEventsUntil(std::int32_t lDeadline) {
    BeginPump();
    const auto deadline = static_cast<std::uint32_t>(lDeadline);
    // With now_ 100 and deadline 150: an action at 120 moves now_ to 120 and runs; one at 200, or
    // none at all, leaves now_ at 150. An action at exactly 150 is not run here but is due on the
    // next pump.
    if (RunDue() || static_cast<std::int32_t>(deadline - now_) <= 0) {
        return; // an event was handled, or the deadline has passed: no sleep
    }
    std::uint32_t next = 0;
    if (NextScheduled(next) && static_cast<std::int32_t>(next - deadline) < 0) {
        now_ = next; // woken by the event
        RunDue();
    } else {
        now_ = deadline;
    }
}

void FakePlatform::WaitEvents() {
    BeginPump();
    if (RunDue()) {
        return;
    }
    std::uint32_t next = 0;
    if (!NextScheduled(next)) {
        // With nothing due and nothing scheduled, a real pump would sleep for good, so the fake
        // throws instead of hanging.
        throw std::logic_error("the game waits for an event, but no test action is scheduled");
    }
    now_ = next;
    RunDue();
}

bool FakePlatform::FileExists(const std::string& path) {
    auto found = files.find(path);
    return found != files.end() && found->second;
}

void FakePlatform::PlayWave(const std::string& path, bool wait) {
    sounds.push_back({GetTickCount(), path, wait});
    if (wait) {
        // Presenting before onSound lets the hook see the frame that stands on screen during the
        // cue; the clock then moves by the listed length, or not at all if none is listed.
        Present(); // the game stands still while the cue plays
    }
    if (onSound) {
        onSound(path, wait);
    }
    if (wait) {
        auto found = waveLengthMs.find(path);
        if (found != waveLengthMs.end()) {
            now_ += static_cast<std::uint32_t>(found->second);
        }
    }
}

void FakePlatform::MusicSetFile(const std::string& path) {
    musicFile_ = path;
    music.push_back("file " + path);
}

void FakePlatform::MusicOpen() {
    music.emplace_back("open");
    musicOpen_ = FileExists(musicFile_);
    musicPlaying_ = false;
}

void FakePlatform::MusicPlay() {
    music.emplace_back("play");
    musicPlaying_ = musicOpen_;
}

void FakePlatform::MusicStop() {
    music.emplace_back("stop");
    musicPlaying_ = false;
}

void FakePlatform::MusicClose() {
    music.emplace_back("close");
    musicOpen_ = false;
    musicPlaying_ = false;
}

void FakePlatform::MsgBox(const std::string& text, const std::string& title) {
    // Boxes present first, keeping the playfield on the screen while the box is open.
    Present();
    dialogs.push_back({GetTickCount(), "msgbox", text, title});
    if (onDialog) {
        onDialog(text, title);
    }
}

std::string FakePlatform::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    Present();
    dialogs.push_back({GetTickCount(), "input", prompt, title});
    if (onDialog) {
        onDialog(prompt, title);
    }
    // Answers are used in order; an exhausted queue returns empty text, which means cancelled.
    // defaultText is ignored.
    if (inputAnswers.empty()) {
        return {};
    }
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    (void)defaultText;
    return answer;
}

std::string FakePlatform::GetSetting(const std::string& app, const std::string& section,
                                     const std::string& key, const std::string& defaultValue) {
    auto found = store.find(app + "/" + section + "/" + key);
    return found == store.end() ? defaultValue : found->second;
}

void FakePlatform::SaveSetting(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& value) {
    const std::string path = app + "/" + section + "/" + key;
    store[path] = value;
    storeWrites.push_back(path);
    // settingsUpdate_ is a stack of open updates, so a write made at any nesting depth is not
    // counted as outside.
    if (settingsUpdate_.empty()) {
        ++storeWritesOutsideUpdates;
    }
}

void FakePlatform::UpdateSettings(const std::string& app, const std::function<void()>& change) {
    settingsUpdate_.push_back(app);
    change();
    settingsUpdate_.pop_back();
    // The app is logged once per update after change returns, so nested updates are logged before
    // the one around them.
    settingsUpdates.push_back(app);
}

float FakePlatform::Rnd() {
    if (!rnd.empty()) {
        const float r = rnd.front();
        rnd.pop_front();
        return r;
    }
    // After the scripted values run out, an LCG step keeps bits 8 to 31; 24 bits fit a float
    // exactly, so the result never rounds to 1.
    randomSeed = randomSeed * 1103515245u + 12345u;
    return static_cast<float>((randomSeed >> 8) & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

std::string FakePlatform::FormatNumber(std::int64_t value) {
    return GroupThousands(value, thousandsSeparator);
}

} // namespace zibo
