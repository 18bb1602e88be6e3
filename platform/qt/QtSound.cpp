#include "platform/qt/QtSound.h"

#include "platform/qt/SoundModule.h"

#include <QCoreApplication>
#include <chrono>

namespace zibo {

namespace {
// The device rests only after a pause in the sound long enough that the game is not eating its
// way along a corridor: a close takes a few of its buffers, and a cue wanted meanwhile waits
// for it.
constexpr int kQuietMs = 2000;
} // namespace

QtSound::QtSound(Files& files, std::function<void(std::uint32_t)> hold)
    : files_(files), hold_(std::move(hold)) {
    idle_.setSingleShot(true);
    QObject::connect(&idle_, &QTimer::timeout, this, [this] {
        if (system_->Idle()) {
            system_->Suspend();
        } else {
            Used();
        }
    });
}

void QtSound::StartLoading() {
    if (!system_ && !loading_.valid()) {
        loading_ = LoadSoundModule([this] {
            QMetaObject::invokeMethod(
                this, [this] { Loaded(); }, Qt::QueuedConnection);
        });
    }
}

QtSound::~QtSound() {
    if (loading_.valid()) {
        loading_.wait();
    }
}

SoundSystem& QtSound::System() {
    if (!system_) {
        StartLoading();
        LoadedModule loaded = loading_.get();
        system_ = std::move(loaded.sound);
        if (takePads_) {
            takePads_(std::move(loaded.pads));
        }
        // A track that plays to its end is told on the mixer's thread: the device may rest then.
        system_->OnMusicFinished([this] {
            QMetaObject::invokeMethod(
                this, [this] { Used(); }, Qt::QueuedConnection);
        });
        // Said once, from the module's own thread, when no device could be had.
        system_->OnSilent([](const std::string& why) {
            SayPlayingWithoutSound(
                FillIn(QCoreApplication::translate("Errors", "no sound device could be opened (%1)")
                           .toStdString(),
                       {why}));
        });
        for (auto& call : waiting_) {
            call(*system_);
        }
        waiting_.clear();
        Used(); // the device rests until the first sound too
    }
    return *system_;
}

void QtSound::Loaded() {
    if (loading_.valid()) {
        System();
    }
}

void QtSound::PlayWave(const std::string& path, bool wait) {
    const std::uint32_t holdMs = System().PlayCue(NativePath(path, files_.AppPath()), wait);
    if (wait) {
        // The game is held for the cue's own length, whether or not a device plays it.
        hold_(holdMs); // the picture stands still while the cue holds the game
    }
    Used();
}

void QtSound::MusicSetFile(const std::string& path) {
    const std::string file = path.empty() ? std::string() : NativePath(path, files_.AppPath());
    Music([file](SoundSystem& s) { s.MusicSetFile(file); });
}
void QtSound::MusicOpen() {
    Music([](SoundSystem& s) { s.MusicOpen(); });
}
void QtSound::MusicPlay() {
    Music([](SoundSystem& s) { s.MusicPlay(); });
}
void QtSound::MusicStop() {
    Music([](SoundSystem& s) { s.MusicStop(); });
}
void QtSound::MusicClose() {
    Music([](SoundSystem& s) { s.MusicClose(); });
}

void QtSound::Music(std::function<void(SoundSystem&)> call) {
    if (!system_ && (!loading_.valid() ||
                     loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        waiting_.push_back(std::move(call));
        return;
    }
    call(System());
    Used();
}

bool QtSound::MusicPlaying() {
    return System().MusicPlaying();
}

void QtSound::Used() {
    if (!system_ || !system_->Available() || system_->Suspended() || system_->MusicPlaying()) {
        idle_.stop();
        return;
    }
    idle_.start(static_cast<int>(system_->CueMsLeft()) + kQuietMs);
}

} // namespace zibo
