#pragma once
// The sound cues and the music player behind the platform. The real one (SDL2_mixer) lives in a
// module of its own, libzibo_sdl.so beside the executable, which the platform loads on a thread
// of its own while the window is being laid out: the audio libraries take longer to load than
// all of the toolkit. Without the module, or without a usable audio device, everything is silent
// and returns at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zibo {

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;

    // Whether a device opened at the start; otherwise everything is silent.
    virtual bool Available() const = 0;

    // Plays a WAV file read from disk now; starting a cue stops the cue still playing. Never
    // waits. Returns how long the game is to be held for a waiting cue: the cue's own length in
    // milliseconds, or 0 when the file cannot be played (nothing is heard, nothing held).
    // !wait: a file that cannot be played gives a short beep instead (and 0 is returned).
    virtual std::uint32_t PlayCue(const std::string& path, bool wait) = 0;
    // Whether a cue (or the beep) is still sounding.
    virtual bool CuePlaying() const = 0;
    // Milliseconds until the cue that is sounding has ended; 0 when none is.
    virtual std::uint32_t CueMsLeft() const = 0;

    // The music player: the file, then open, play, stop, close.
    virtual void MusicSetFile(const std::string& path) = 0;
    virtual void MusicOpen() = 0;
    virtual void MusicPlay() = 0;
    virtual void MusicStop() = 0;
    virtual void MusicClose() = 0;
    virtual bool MusicPlaying() const = 0;
    // Called on the mixer's own thread when a track has played to its end.
    virtual void OnMusicFinished(std::function<void()> done) = 0;

    // While nothing sounds, the device can be closed so that the mixer stops waking up to mix
    // silence; the next cue or track opens it again before it starts, so nothing of it is
    // lost. Suspend closes it on a thread of its own (closing waits for the device to play out
    // its buffers) and does nothing while a cue sounds or a track plays; Suspended tells
    // whether it is closed, once a close under way has finished.
    virtual bool Idle() const = 0;
    virtual void Suspend() = 0;
    virtual bool Suspended() = 0;
};

// No device: every sound is skipped and nothing waits.
class SilentSoundSystem final : public SoundSystem {
  public:
    bool Available() const override { return false; }
    std::uint32_t PlayCue(const std::string&, bool) override { return 0; }
    bool CuePlaying() const override { return false; }
    std::uint32_t CueMsLeft() const override { return 0; }
    void MusicSetFile(const std::string&) override {}
    void MusicOpen() override {}
    void MusicPlay() override {}
    void MusicStop() override {}
    void MusicClose() override {}
    bool MusicPlaying() const override { return false; }
    void OnMusicFinished(std::function<void()>) override {}
    bool Idle() const override { return false; }
    void Suspend() override {}
    bool Suspended() override { return false; }
};

// The module's one entry point, by this name.
using CreateSoundSystemFunction = SoundSystem* (*)();
inline constexpr const char* kCreateSoundSystem = "zibo_create_sound_system";
inline constexpr const char* kSoundModule = "libzibo_sdl.so";

} // namespace zibo
