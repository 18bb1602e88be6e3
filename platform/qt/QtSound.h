#pragma once
// The platform's sound: the module that plays it, loaded once the window has been painted, and
// the rest the audio device takes between sounds. The gamepads come with the module.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/SoundModule.h"
#include "platform/sound/Gamepads.h"
#include "platform/sound/SoundSystem.h"

namespace zibo {

class QtSound final : public QObject, public Audio {
  public:
    // The game's paths are found in the program folder of files; hold(ms) holds the game for a
    // waiting cue's length (0 when nothing is heard), with the picture on the screen.
    QtSound(Files& files, std::function<void(std::uint32_t)> hold);
    ~QtSound() override;

    void PlayWave(const std::string& path, bool wait) override;
    void MusicSetFile(const std::string& path) override;
    void MusicOpen() override;
    void MusicPlay() override;
    void MusicStop() override;
    void MusicClose() override;
    bool MusicPlaying() override;

    // Starts loading the sound module, on a thread of its own, if that has not begun: once the
    // window has been shown, so that loading it takes nothing from the window's first paint.
    void StartLoading();

    // The sound system, once the module has been loaded (waiting for it if need be).
    SoundSystem& System();
    // Who takes the gamepads, on the game's thread, once the module has been loaded.
    void OnGamepads(std::function<void(std::unique_ptr<Gamepads>)> take) {
        takePads_ = std::move(take);
    }

  private:
    // A call to the music player: made now, or, while the module is still loading, as soon as
    // it has been loaded (the intro starts a moment after the panel shows, never before).
    void Music(std::function<void(SoundSystem&)> call);
    // On the game's thread once the module has been loaded: the calls that waited are made.
    void Loaded();
    // After every use of the sound: once nothing has sounded for a while, the device rests.
    void Used();

    Files& files_;
    std::function<void(std::uint32_t)> hold_;
    std::future<LoadedModule> loading_;
    std::unique_ptr<SoundSystem> system_;
    std::function<void(std::unique_ptr<Gamepads>)> takePads_;
    std::vector<std::function<void(SoundSystem&)>> waiting_;
    QTimer idle_;
};

} // namespace zibo
