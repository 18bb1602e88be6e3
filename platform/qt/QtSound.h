#pragma once
// The platform's sound: the module that plays it, loaded once the window has been painted, and
// the rest the audio device takes between sounds. The gamepads come with the module.

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Gamepads.h"
#include "platform/SoundSystem.h"
#include "platform/qt/SoundModule.h"

namespace zibo {

class QtSound : public QObject {
  public:
    QtSound();
    ~QtSound() override;

    // Starts loading the sound module, on a thread of its own, if that has not begun: once the
    // window has been shown, so that loading it takes nothing from the window's first paint.
    void StartLoading();

    // The sound system, once the module has been loaded (waiting for it if need be).
    SoundSystem& System();
    // Plays a cue file (a native path).
    void PlayCue(const std::string& path, bool wait);
    // A call to the music player: made now, or, while the module is still loading, as soon as
    // it has been loaded (the intro starts a moment after the panel shows, never before).
    void Music(std::function<void(SoundSystem&)> call);
    bool MusicPlaying();
    // Who takes the gamepads, on the game's thread, once the module has been loaded.
    void OnGamepads(std::function<void(std::unique_ptr<Gamepads>)> take) {
        takePads_ = std::move(take);
    }

  private:
    // On the game's thread once the module has been loaded: the calls that waited are made.
    void Loaded();
    // After every use of the sound: once nothing has sounded for a while, the device rests.
    void Used();

    std::future<LoadedModule> loading_;
    std::unique_ptr<SoundSystem> system_;
    std::function<void(std::unique_ptr<Gamepads>)> takePads_;
    std::vector<std::function<void(SoundSystem&)>> waiting_;
    QTimer idle_;
};

} // namespace zibo
