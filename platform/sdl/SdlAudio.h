#pragma once
// Sound cues and music through SDL2_mixer. Without a usable audio device everything here is
// silent and returns at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/SoundSystem.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zibo {

class SdlAudio final : public SoundSystem {
  public:
    // Opens the audio device SDL picks (SDL_AUDIODRIVER chooses the driver). When there is no
    // device, or it refuses to open, the object stays silent.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Available() const override { return available_; }
    std::uint32_t PlayCue(const std::string& path, bool wait) override;
    bool CuePlaying() const override;
    std::uint32_t CueMsLeft() const override;
    void MusicSetFile(const std::string& path) override { musicFile_ = path; }
    void MusicOpen() override;
    void MusicPlay() override;
    void MusicStop() override;
    void MusicClose() override;
    bool MusicPlaying() const override;
    void OnMusicFinished(std::function<void()> done) override;
    bool Idle() const override;
    void Suspend() override;
    bool Suspended() override;

  private:
    using Clock = std::chrono::steady_clock;

    // The helpers below expect the lock to be held (or no other thread to be about).
    bool OpenDevice();
    void CloseDevice();
    // Opens the device again after a Suspend; false when it cannot be had any more.
    bool Resume();
    bool Quiet() const;
    void StopCue();
    void CloseMusic();
    void MakeBeep();
    // Playing time of a chunk in the device's format, in milliseconds.
    std::uint32_t LengthMs(const Mix_Chunk* chunk) const;
    void WaitForCueEnd(Clock::time_point end) const;

    // The mixer is used from the game's thread and, to close the device, from a thread of its
    // own: one at a time.
    mutable std::mutex mutex_;
    std::thread closer_;
    bool available_ = false; // a device opened at the start
    bool open_ = false;      // the device is open now
    int rate_ = 0;
    int frameBytes_ = 0;
    Mix_Chunk* cue_ = nullptr;
    Mix_Chunk* beep_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    Clock::time_point cueEnd_{};
    std::function<void()> musicFinished_;
};

} // namespace zibo
