#pragma once
// Sound cues and music through SDL2_mixer. Without a usable audio device everything here is
// silent and returns at once.

#include <cstdint>
#include <string>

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

    bool Available() const { return open_; }

    // Plays a WAV file read from disk now; starting a cue stops the cue still playing.
    // wait: returns when the sound has ended, without handling any window event; a file that
    // cannot be played is not heard. !wait: returns at once; a file that cannot be played gives
    // a short beep instead.
    void PlayCue(const std::string& path, bool wait);
    // Whether a cue (or the beep) is still sounding.
    bool CuePlaying() const;

    void MusicSetFile(const std::string& path) { musicFile_ = path; }
    void MusicOpen();
    void MusicPlay();
    void MusicStop();
    void MusicClose();
    bool MusicPlaying() const;

  private:
    void StopCue();
    void MakeBeep();
    // Playing time of a chunk in the device's format, in milliseconds.
    std::uint32_t LengthMs(const Mix_Chunk* chunk) const;
    void WaitForCueEnd(std::uint32_t lengthMs) const;

    bool open_ = false;
    int rate_ = 0;
    int frameBytes_ = 0;
    Mix_Chunk* cue_ = nullptr;
    Mix_Chunk* beep_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
};

} // namespace zibo
