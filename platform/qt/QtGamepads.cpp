#include "platform/qt/QtGamepads.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zibo {

namespace {

// Where the kernel puts the pads' device files; the folder itself appears with the first input
// device, so where it is missing its parent is watched for it.
const char* const kInputFolder = "/dev/input";
const char* const kDeviceFolder = "/dev";
constexpr std::uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO;

// A pad plugged in is named by the kernel at once but handed to users only once udev has set it
// up, which takes from a few milliseconds to a second or so: after every change in the folder
// the pads are looked for a few times, 50 ms after it, then ever further apart up to this.
constexpr int kFirstLookMs = 50;
constexpr int kLastLookMs = 1600;

// Reads a non-blocking descriptor dry. Returns 1 when it held something, 0 when it held nothing
// and -1 when it has gone (a pad pulled out).
int ReadDry(int fd) {
    char buffer[1024];
    int held = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            held = 1;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return held;
        } else {
            return -1;
        }
    }
}

} // namespace

QtGamepads::QtGamepads() {
    calm_.setSingleShot(true);
    connect(&calm_, &QTimer::timeout, this, [this] { Calmed(); });
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, [this] { Settle(); });
}

QtGamepads::~QtGamepads() {
    CloseFiles();
    folder_.reset();
    if (folderFd_ >= 0) {
        ::close(folderFd_);
    }
}

void QtGamepads::Attach(std::unique_ptr<Gamepads> pads) {
    pads_ = std::move(pads);
    pads_->Read(false); // presses from before the game could see them count for nothing
    generation_ = pads_->Generation();
    WatchFiles();
    WatchFolder();
}

std::vector<int> QtGamepads::Read() {
    if (!pads_) {
        return {};
    }
    Drain();
    std::vector<int> pressed = pads_->Read(lookForNew_);
    lookForNew_ = false;
    if (pads_->Generation() != generation_) {
        generation_ = pads_->Generation();
        WatchFiles();
    }
    return pressed;
}

void QtGamepads::Watch(bool on) {
    watch_ = on;
    if (!on) {
        // Nor does the timer of a pad that keeps talking.
        calm_.stop();
        calming_ = false;
    }
    Enable(on && !calming_);
}

void QtGamepads::Enable(bool on) {
    for (File& file : files_) {
        file.notifier->setEnabled(on);
    }
}

void QtGamepads::CloseFiles() {
    for (File& file : files_) {
        file.notifier.reset();
        ::close(file.fd);
    }
    files_.clear();
}

void QtGamepads::WatchFiles() {
    // Opened afresh whenever the pads change: a file name may now stand for another pad.
    CloseFiles();
    for (const std::string& path : pads_->DeviceFiles()) {
        File file;
        file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file.fd < 0) {
            continue;
        }
        file.notifier = std::make_unique<QSocketNotifier>(file.fd, QSocketNotifier::Read);
        file.notifier->setEnabled(watch_ && !calming_);
        connect(file.notifier.get(), &QSocketNotifier::activated, this, [this] { Woken(); });
        files_.push_back(std::move(file));
    }
    unwatched_ = pads_->Connected() > static_cast<int>(files_.size());
}

bool QtGamepads::Drain() {
    bool held = false;
    for (std::size_t i = 0; i < files_.size();) {
        const int state = ReadDry(files_[i].fd);
        held = held || state != 0;
        if (state < 0) {
            // Pulled out: SDL lets go of the pad once it notices, and the pads are watched
            // afresh then.
            files_[i].notifier.reset();
            ::close(files_[i].fd);
            files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return held;
}

void QtGamepads::Activity() {
    if (onActivity_) {
        onActivity_();
    }
}

void QtGamepads::Woken() {
    Drain();
    // The files wake nobody for a while; what the pads say meanwhile is read on the timer, at
    // most once every kCalmMs for as long as they keep talking. The first wait is twice as
    // long, so that a pad that speaks just after each wait cannot wake the loop more often.
    calming_ = true;
    Enable(false);
    calm_.start(2 * kCalmMs);
    Activity();
}

void QtGamepads::Calmed() {
    if (Drain()) {
        calm_.start(kCalmMs);
        Activity();
        return;
    }
    calming_ = false;
    Enable(watch_);
}

void QtGamepads::WatchFolder() {
    folderFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (folderFd_ < 0) {
        return; // pads plugged in later are not seen; those there already still play
    }
    inputWatched_ = inotify_add_watch(folderFd_, kInputFolder, kFolderEvents) >= 0;
    if (!inputWatched_) {
        inotify_add_watch(folderFd_, kDeviceFolder, IN_CREATE | IN_MOVED_TO);
    }
    folder_ = std::make_unique<QSocketNotifier>(folderFd_, QSocketNotifier::Read);
    connect(folder_.get(), &QSocketNotifier::activated, this, [this] { FolderChanged(); });
}

void QtGamepads::FolderChanged() {
    ReadDry(folderFd_);
    if (!inputWatched_) {
        inputWatched_ = inotify_add_watch(folderFd_, kInputFolder, kFolderEvents) >= 0;
    }
    settleMs_ = kFirstLookMs;
    settle_.start(settleMs_);
}

void QtGamepads::Settle() {
    lookForNew_ = true;
    Activity();
    settleMs_ *= 2;
    if (settleMs_ <= kLastLookMs) {
        settle_.start(settleMs_);
    }
}

} // namespace zibo
