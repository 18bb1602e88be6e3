#pragma once
// The sound cues and the music player behind the platform. The real one (SDL2_mixer) lives in a
// module of its own, libzibo_sdl.so beside the executable, which the platform loads on a thread
// of its own while the window is being laid out: the audio libraries take longer to load than
// all of the toolkit. Nothing here waits for the sound server: the device is opened, closed and
// opened again on a thread of the module's own, and the calls below only say what is wanted.
// Without the module, or without a usable audio device, everything is silent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zibo {

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;

    // False once it is known that no device can be had; otherwise everything is silent.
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
    // Called once, on a thread of the module's, when no device could be had: SDL's reason.
    virtual void OnSilent(std::function<void(const std::string& why)> tell) = 0;

    // While nothing sounds, the device can be closed so that the mixer stops waking up to mix
    // silence; the next cue or track opens it again before it starts, so nothing of it is
    // lost. Suspend asks for the close (closing waits for the device to play out its buffers)
    // and does nothing while a cue sounds or a track plays; Suspended tells whether it is
    // closed.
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
    void OnSilent(std::function<void(const std::string&)>) override {}
    bool Idle() const override { return false; }
    void Suspend() override {}
    bool Suspended() override { return false; }
};

// The module's entry point for the sound, by this name.
using CreateSoundSystemFunction = SoundSystem* (*)();
inline constexpr const char* kCreateSoundSystem = "zibo_create_sound_system";
inline constexpr const char* kSoundModule = "libzibo_sdl.so";

// The version of what the program and the module share: the classes of the sound system and of
// the gamepads, and the entry points. A module left beside a newer program (or an older one) by
// a partial update would call into classes laid out otherwise; the program asks the module for
// its number first and uses it only when the two agree. Raise the number whenever anything in
// this header or in Gamepads.h changes.
inline constexpr int kSoundModuleVersion = 1;
using SoundModuleVersionFunction = int (*)();
inline constexpr const char* kSoundModuleVersionName = "zibo_sound_module_version";

} // namespace zibo
