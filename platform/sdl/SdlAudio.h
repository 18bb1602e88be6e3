#pragma once
// Sound cues and music through SDL2_mixer. The device is opened, rested, and opened again when
// it is lost, on a thread of its own: a sound server that is slow to answer, or does not answer
// at all, holds up that thread only. The calls below say what is wanted and read back what is
// known, under a lock that thread never holds while SDL works.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/sound/SoundSystem.h"

namespace zibo {

class SdlAudio final : public SoundSystem {
  public:
    // Starts the device's thread, which opens the device SDL picks (SDL_AUDIODRIVER chooses the
    // driver). Returns at once.
    SdlAudio();
    // Closes the device, waiting a moment for it: a thread stuck on a sound server that does
    // not answer is left behind, and ends with the program.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Available() const override;
    std::uint32_t PlayCue(const std::string& path, bool wait) override;
    bool CuePlaying() const override;
    std::uint32_t CueMsLeft() const override;
    void MusicSetFile(const std::string& path) override;
    void MusicOpen() override;
    void MusicPlay() override;
    void MusicStop() override;
    void MusicClose() override;
    bool MusicPlaying() const override;
    void OnMusicFinished(std::function<void()> done) override;
    void OnSilent(std::function<void(const std::string& why)> tell) override;
    bool Idle() const override;
    void Suspend() override;
    bool Suspended() override;

    // Waits, however long it takes, until the device's thread has done all that was asked of
    // it; whether the device is open then. For the tests, which look at the mixer itself.
    bool Settle();

    // What the device's thread and the calls above share; it outlives this object as long as
    // the thread runs.
    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace zibo
