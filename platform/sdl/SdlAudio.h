#pragma once
// Sound cues and music through SDL2_mixer. Without a usable audio device everything here is
// silent and returns at once.

#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zibo {

class SdlAudio {
  public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Available() const { return open_; }

    // Plays a WAV file read from disk now. wait: until it has ended. Starting a cue stops the
    // cue still playing. A file that cannot be played gives a short beep when not waiting.
    void PlayCue(const std::string& path, bool wait);

    void MusicSetFile(const std::string& path) { musicFile_ = path; }
    void MusicOpen();
    void MusicPlay();
    void MusicStop();
    void MusicClose();
    bool MusicPlaying() const;

  private:
    void StopCue();

    bool open_ = false;
    Mix_Chunk* cue_ = nullptr;
    Mix_Chunk* beep_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
};

} // namespace zibo
