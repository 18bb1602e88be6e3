/*
 * A scripted platform: callers queue timed actions with At, hold keys, resize or minimise the
 * window and preload dialog answers, random values and settings, while the fake logs presents,
 * captions, sounds, music commands and dialogs in public lists. Its clock is simulated: now_ moves
 * by pumpStepMs per DoEvents and by the known length of waited cues. Handlers run from DoEvents
 * for due actions and paints, and directly from PressKey, UserResize and CloseWindow.
 */
#include "platform/FakePlatform.h"

#include <cmath>

namespace zibo {

FakePlatform::FakePlatform() {
    rect_.width = 7695 + 0.0;
    rect_.height = 5040 + 0.0;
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

// Only a restore (minimised, then not) acts: the playfield takes the current client size with
// black new pixels, and the resize handler is handed to Soon instead of being called here.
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

// Client pixels are the outer size less the frame, divided by twipsPerPixel and rounded; for
// example 7695 twips with a 135-twip frame at 15 twips per pixel gives 504.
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
    presents.push_back(GetTickCount());
}

void FakePlatform::SetCaption(const std::string& text) {
    caption_ = text;
    captions.push_back(text);
    captionTimes.push_back(GetTickCount());
}

// The unload handler runs on the first close only; later calls return at once.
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

// 0xFF80 sets the whole high byte, kKeyDownBit among it; a key never held, or released, gives 0.
std::int16_t FakePlatform::GetKeyState(int keyCode) {
    auto found = keys_.find(keyCode);
    return found != keys_.end() && found->second ? static_cast<std::int16_t>(0xFF80) : 0;
}

void FakePlatform::DoEvents() {
    ++pumps;
    if (onPump) {
        onPump();
    }
    // Run every scripted action that is due; an action may schedule more.
    for (std::size_t i = 0; i < scheduled_.size();) {
        // Due when now_ is at or past the time by signed wrapped difference: now_ 5 against
        // 0xFFFFFFF0 gives 21, so an action set just before the wrap still runs.
        if (static_cast<std::int32_t>(now_ - scheduled_[i].at) >= 0) {
            // The action is moved out and erased before it runs, so one that schedules more only
            // appends; i stays put, and appended actions that are already due run in this same
            // loop.
            auto action = std::move(scheduled_[i].action);
            scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
            action();
        } else {
            ++i;
        }
    }
    // At most one paint per pump; the flag is cleared before Form_Paint, so an expose raised
    // during it is left for the next pump.
    if (exposed_ && handlers_ != nullptr && !closed_) {
        exposed_ = false;
        ++paints;
        handlers_->Form_Paint();
    }
    now_ += static_cast<std::uint32_t>(pumpStepMs);
}

bool FakePlatform::FileExists(const std::string& path) {
    auto found = files.find(path);
    return found != files.end() && found->second;
}

// A waited cue advances the clock by its listed length, standing for the blocking play; a cue with
// no listed length takes no time.
void FakePlatform::PlayWave(const std::string& path, bool wait) {
    sounds.push_back({GetTickCount(), path, wait});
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
    dialogs.push_back({GetTickCount(), "msgbox", text, title});
    if (onDialog) {
        onDialog(text, title);
    }
}

// Answers are used in queue order; an empty queue returns empty text, which the Boxes contract
// reads as a cancel. defaultText is not used.
std::string FakePlatform::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    dialogs.push_back({GetTickCount(), "input", prompt, title});
    if (onDialog) {
        onDialog(prompt, title);
    }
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
}

// Scripted values in rnd come first; then a linear congruential step keeps bits 8 to 31, and those
// 24 bits scale exactly into a float, so the largest result is 1 - 2^-24.
float FakePlatform::Rnd() {
    if (!rnd.empty()) {
        const float r = rnd.front();
        rnd.pop_front();
        return r;
    }
    randomSeed = randomSeed * 1103515245u + 12345u;
    return static_cast<float>((randomSeed >> 8) & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

std::string FakePlatform::FormatNumber(std::int64_t value) {
    return GroupThousands(value, thousandsSeparator);
}

} // namespace zibo
