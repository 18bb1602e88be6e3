#pragma once
// The platform's sound: the module that plays it, loaded while the window is laid out, and the
// rest the audio device takes between sounds.

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/SoundSystem.h"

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

  private:
    // On the game's thread once the module has been loaded: the calls that waited are made.
    void Loaded();
    // After every use of the sound: once nothing has sounded for a while, the device rests.
    void Used();

    std::future<std::unique_ptr<SoundSystem>> loading_;
    std::unique_ptr<SoundSystem> system_;
    std::vector<std::function<void(SoundSystem&)>> waiting_;
    QTimer idle_;
};

} // namespace zibo
