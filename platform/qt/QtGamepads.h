#pragma once
// The platform's gamepads: read whenever the platform pumps events, and able to wake a waiting
// event loop when a pad has something to say, at no cost while none has. A pad's device file
// becomes readable when the pad is touched, and the device folder changes when an input device
// is plugged in or pulled out; nothing else wakes the loop, so with no pad nothing does until
// one is plugged in.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Gamepads.h"

namespace zibo {

class QtGamepads : public QObject {
  public:
    // A pad that talks all the time (a stick held, or one that never quite rests) wakes the
    // loop at most once in this many milliseconds, about 30 times a second; so does the timer
    // that reads a pad with no device file while the game waits.
    static constexpr int kCalmMs = 34;

    QtGamepads();
    ~QtGamepads() override;
    QtGamepads(const QtGamepads&) = delete;
    QtGamepads& operator=(const QtGamepads&) = delete;

    // Takes the pads from the sound's module. What the pads did before is dropped.
    void Attach(std::unique_ptr<Gamepads> pads);
    // What runs when a pad has woken the event loop, whichever loop is running: it reads the
    // pads.
    void OnActivity(std::function<void()> read) { onActivity_ = std::move(read); }

    // Reads the pads; returns the key codes of the buttons pressed since the last read.
    std::vector<int> Read();
    // Whether a pad held the arrow key's direction at the last read.
    bool Holds(int keyCode) const { return pads_ != nullptr && pads_->Holds(keyCode); }
    // Whether the pads' device files may wake the event loop (they may unless told otherwise):
    // between the frames of play the platform reads the pads in every pump anyway.
    void Watch(bool on);
    // Whether a pad is connected that has no device file to wake the loop: it is read on a
    // timer while the game waits.
    bool NeedsPolling() const { return unwatched_; }

  private:
    struct File {
        int fd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    void WatchFiles();
    void CloseFiles();
    void WatchFolder();
    // Reads away what the device files hold (their content is SDL's to read); true when one
    // held something or went away.
    bool Drain();
    void Enable(bool on);
    void Woken();
    void Calmed();
    void FolderChanged();
    void Settle();
    void Activity();

    std::unique_ptr<Gamepads> pads_;
    std::function<void()> onActivity_;
    std::vector<File> files_;
    std::uint32_t generation_ = 0;
    bool unwatched_ = false;
    bool watch_ = true;
    bool calming_ = false;
    QTimer calm_;
    // The device folder, through inotify.
    int folderFd_ = -1;
    bool inputWatched_ = false;
    std::unique_ptr<QSocketNotifier> folder_;
    QTimer settle_;
    int settleMs_ = 0;
    bool lookForNew_ = false;
};

} // namespace zibo
