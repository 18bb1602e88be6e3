#pragma once
// Sound cues and music through SDL2_mixer. Without a usable audio device everything here is
// silent and returns at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zibo {

class SdlAudio {
  public:
    // Opens the audio device SDL picks (SDL_AUDIODRIVER chooses the driver). When there is no
    // device, or it refuses to open, the object stays silent.
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Available() const { return available_; }

    // Plays a WAV file read from disk now; starting a cue stops the cue still playing.
    // wait: returns when the sound has ended, without handling any window event; a file that
    // cannot be played is not heard. !wait: returns at once; a file that cannot be played gives
    // a short beep instead.
    void PlayCue(const std::string& path, bool wait);
    // Whether a cue (or the beep) is still sounding.
    bool CuePlaying() const;
    // Milliseconds until the cue that is sounding has ended; 0 when none is.
    std::uint32_t CueMsLeft() const;

    void MusicSetFile(const std::string& path) { musicFile_ = path; }
    void MusicOpen();
    void MusicPlay();
    void MusicStop();
    void MusicClose();
    bool MusicPlaying() const;
    // Called on the mixer's own thread when a track has played to its end.
    void OnMusicFinished(std::function<void()> done);

    // While nothing sounds, the device can be closed so that the mixer stops waking up to mix
    // silence; the next cue or track opens it again before it starts, so nothing of it is
    // lost. Suspend closes it on a thread of its own (closing waits for the device to play out
    // its buffers) and does nothing while a cue sounds or a track plays; Suspended tells
    // whether it is closed, once a close under way has finished.
    bool Idle() const;
    void Suspend();
    bool Suspended();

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
