#include "platform/qt/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/qt/IniCodec.h"
#include "platform/qt/StandardError.h"

namespace zibo {

namespace {

std::string Errno(int error) {
    return std::strerror(error);
}

// Why the store could not be used, in the player's language (the English text is marked with
// QT_TRANSLATE_NOOP), with the values, paths among them, put in as they are.
std::string Reason(const char* english, std::initializer_list<std::string_view> values = {}) {
    return FillIn(QCoreApplication::translate("Errors", english).toStdString(), values);
}

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : file.substr(0, slash);
}

// A path as Qt's file classes take it, for as long as this lives. They take names as UTF-16,
// which the bytes of a folder's name need not be (a home folder named in another encoding):
// then the nearest folder above that exists is given to them as /proc/self/fd/N.
class QtPath {
  public:
    explicit QtPath(const std::string& path) : name_(QFile::decodeName(path.c_str())) {
        if (QFile::encodeName(name_).toStdString() == path) {
            return;
        }
        std::string folder = path;
        do {
            folder = FolderOf(folder);
        } while (folder.size() > 1 && ::access(folder.c_str(), F_OK) != 0);
        fd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0) {
            name_ = QStringLiteral("/proc/self/fd/%1").arg(fd_) +
                    QFile::decodeName(path.substr(folder.size()).c_str());
        }
    }
    ~QtPath() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    QtPath(const QtPath&) = delete;
    QtPath& operator=(const QtPath&) = delete;
    const QString& operator*() const { return name_; }

  private:
    QString name_;
    int fd_ = -1;
};

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static FileId Of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileId& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

// Creates the folder and any missing folders above it.
bool MakeFolders(const std::string& folder, std::string& error) {
    const QtPath path(folder);
    if (QDir().mkpath(*path)) {
        return true;
    }
    const int why = QFileInfo::exists(*path) ? ENOTDIR : errno;
    error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create the folder %1: %2"),
                   {folder, Errno(why)});
    return false;
}

// The store's lock is the one QSettings takes, so the versions of the game that stored through
// QSettings and this one never write at once. The versions that took it with flock alone wait
// for it too, since QLockFile holds an flock on its file; their lock files name no owner, and
// QLockFile counts a file stale when its owner has ended or, naming none, it is older than its
// stale time. It removes a stale file only under an flock of its own, so never one still held:
// a second is safe, and longer than any program takes between creating the file and locking it.
class SteadyLockClock final : public SettingsStore::LockClock {
  public:
    std::int64_t NowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SettingsStore::LockClock* gLockClock = nullptr; // a test's

SettingsStore::LockClock& LockClockInUse() {
    static SteadyLockClock steady;
    return gLockClock != nullptr ? *gLockClock : steady;
}

bool TakeLock(QLockFile& lock, const std::string& path, std::string& error) {
    SettingsStore::LockClock& clock = LockClockInUse();
    const std::int64_t deadline = clock.NowMs() + SettingsStore::kLockWaitMs;
    lock.setStaleLockTime(1000);
    for (;;) {
        // QLockFile reads a lock file it cannot take, through a link too: a pipe would hang it.
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            error = Reason(QT_TRANSLATE_NOOP("Errors", "its lock file %1 is not a regular file"),
                           {path});
            return false;
        }
        if (lock.tryLock(0)) {
            return true;
        }
        const int why = errno; // of the file's creation, when that failed
        if (lock.error() == QLockFile::PermissionError) {
            error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create its lock file %1: %2"),
                           {path, Errno(why != 0 ? why : EACCES)});
            return false;
        }
        if (lock.error() == QLockFile::UnknownError) {
            error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot lock its lock file %1: %2"),
                           {path, Errno(why)});
            return false;
        }
        if (clock.NowMs() >= deadline) {
            error =
                Reason(QT_TRANSLATE_NOOP("Errors", "another program has held its lock file %1 for "
                                                   "%2 seconds"),
                       {path, std::to_string(SettingsStore::kLockWaitMs / 1000)});
            return false;
        }
        clock.Pause(20);
    }
}

// Leftovers of saves that were cut short, removed under the lock, when no save can be writing
// one. QSaveFile names its file after the store and six random letters, and earlier versions
// of the game theirs ".saving-" and six letters or digits. A name all in lower case is left
// alone (a player's own "Zibo.conf.backup"); one leftover in 64 stays with it.
void RemoveTemporaries(const QString& target) {
    static const QRegularExpression leftover(
        QStringLiteral("^\\.(saving-[A-Za-z0-9]{6}|(?=.*[A-Z])[A-Za-z0-9]{6})$"));
    const QFileInfo store(target);
    const QString base = store.fileName();
    for (const QFileInfo& entry :
         store.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (entry.fileName().startsWith(base) &&
            leftover.match(entry.fileName().mid(base.size())).hasMatch()) {
            QFile::remove(entry.filePath());
        }
    }
}

} // namespace

// What the file held when it was last read.
struct SettingsStore::Snapshot {
    bool exists = false;
    bool readable = true; // false: what the file holds cannot be taken, nor replaced
    std::string error;
    FileId id;
    ini::Document doc;
};

namespace {

// Reads the store when it is a regular file of a sane size; never opens anything else.
std::shared_ptr<SettingsStore::Snapshot> Load(const std::string& file) {
    auto s = std::make_shared<SettingsStore::Snapshot>();
    auto unreadable = [&s](std::string why) {
        s->exists = true;
        s->readable = false;
        s->error = std::move(why);
        return s;
    };
    const auto cannotRead = [](const std::string& why) {
        return Reason(QT_TRANSLATE_NOOP("Errors", "cannot read it: %1"), {why});
    };
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? s : unreadable(cannotRead(Errno(errno)));
    }
    const std::string notRegular = Reason(QT_TRANSLATE_NOOP("Errors", "it is not a regular file"));
    if (!S_ISREG(st.st_mode)) {
        return unreadable(notRegular);
    }
    // QFile would open a pipe or a device and wait: the file is opened without waiting, and read
    // only when it is a regular one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? s : unreadable(cannotRead(Errno(errno)));
    }
    QFile in;
    in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return unreadable(notRegular);
    }
    const std::string tooLarge = Reason(QT_TRANSLATE_NOOP("Errors", "it is larger than %1 MB"),
                                        {std::to_string(SettingsStore::kMaxBytes >> 20)});
    if (st.st_size > SettingsStore::kMaxBytes) {
        return unreadable(tooLarge);
    }
    // Read in steps, not with readAll: a file that grows as it is read stops at the limit.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t have = 0;
    for (qint64 n; (n = in.read(bytes.data() + have, qint64(bytes.size() - have))) != 0;) {
        if (n < 0) {
            return unreadable(cannotRead(in.errorString().toStdString()));
        }
        have += static_cast<std::size_t>(n);
        if (have == bytes.size()) {
            if (have > static_cast<std::size_t>(SettingsStore::kMaxBytes)) {
                return unreadable(tooLarge); // it grew as it was read
            }
            bytes.resize(have * 2);
        }
    }
    bytes.resize(have);
    s->exists = true;
    s->id = FileId::Of(st);
    if (!s->doc.Parse(std::move(bytes), SettingsStore::kMaxLines)) {
        return unreadable(Reason(QT_TRANSLATE_NOOP("Errors", "it holds more than %1 lines"),
                                 {std::to_string(SettingsStore::kMaxLines)}));
    }
    return s;
}

} // namespace

SettingsStore::SettingsStore(std::string file) : file_(std::move(file)) {}

void SettingsStore::UseLockClock(LockClock* clock) {
    gLockClock = clock;
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::TemporaryPrefix(const std::string& file) {
    return file + ".";
}

std::shared_ptr<const SettingsStore::Snapshot> SettingsStore::Current() {
    if (inUpdate_) {
        return updateBase_;
    }
    // The file is read again only when it has changed: a save by another program puts a new
    // file in its place, and an edit changes its times.
    struct stat st;
    const bool there = ::stat(file_.c_str(), &st) == 0;
    if (cache_ && cache_->readable &&
        (there ? cache_->exists && FileId::Of(st) == cache_->id : !cache_->exists)) {
        return cache_;
    }
    cache_ = Load(file_);
    return cache_;
}

const std::string* SettingsStore::Pending(const Key& key) const {
    if (inUpdate_) {
        for (const auto& [changed, value] : changes_) {
            if (changed == key) {
                return &value;
            }
        }
    }
    const auto unsaved = unsaved_.find(key);
    return unsaved == unsaved_.end() ? nullptr : &unsaved->second;
}

std::string SettingsStore::Get(const std::string& section, const std::string& key,
                               const std::string& defaultValue) {
    const Key k{section, key};
    if (const std::string* value = Pending(k)) {
        return *value;
    }
    return Current()->doc.Value(k).value_or(defaultValue);
}

void SettingsStore::Set(const std::string& section, const std::string& key,
                        const std::string& value) {
    Update([&] {
        Key k{section, key};
        const auto same = [&k](const auto& change) { return change.first == k; };
        if (const auto it = std::find_if(changes_.begin(), changes_.end(), same);
            it != changes_.end()) {
            it->second = value; // one value per key: the last one set
        } else {
            changes_.emplace_back(std::move(k), value);
        }
    });
}

void SettingsStore::Update(const std::function<void()>& change) {
    if (inUpdate_) {
        change();
        return;
    }
    std::string error;
    const std::string lockFile = file_ + ".lock";
    const QtPath lockPath(lockFile);
    QLockFile lock(*lockPath);
    if (MakeFolders(FolderOf(file_), error)) {
        TakeLock(lock, lockFile, error);
    }
    // Read under the lock; without it, as it is: what is shown comes from the store all the same.
    updateBase_ = Load(file_);
    changes_.clear();
    inUpdate_ = true;
    struct Ending {
        SettingsStore& store;
        ~Ending() {
            store.inUpdate_ = false;
            store.updateBase_.reset();
            store.changes_.clear();
        }
    } ending{*this};
    change();
    if (changes_.empty()) {
        return;
    }
    if (error.empty() && !updateBase_->readable) {
        error = updateBase_->error;
    }
    if (error.empty() && Save(*updateBase_, error)) {
        for (const auto& changed : changes_) {
            unsaved_.erase(changed.first);
        }
        cache_.reset();
        return;
    }
    // The path's bytes as they are, whatever the player's language.
    const std::string said =
        FillIn(QCoreApplication::translate("Errors", "the settings could not be saved to %1: %2")
                   .toStdString(),
               {file_, error});
    SayOnStandardError(said);
    for (const auto& [key, value] : changes_) {
        unsaved_[key] = value; // for this run
    }
}

bool SettingsStore::Save(const Snapshot& base, std::string& error) {
    if (base.exists && ::faccessat(AT_FDCWD, file_.c_str(), W_OK, AT_EACCESS) != 0) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "it cannot be written: %1"), {Errno(errno)});
        return false;
    }
    // A link to the store stays a link: the file it leads to is replaced. (QSaveFile follows a
    // link by its name, which /proc/self/fd/N would mislead: it is followed here.)
    std::string target = file_;
    struct stat st;
    if (::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(file_.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const QtPath path(target);
    RemoveTemporaries(*path);
    QSaveFile out(*path);
    if (!out.open(QIODevice::WriteOnly)) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create a temporary file in %1: %2"),
                       {FolderOf(file_), out.errorString().toStdString()});
        return false;
    }
    const std::string text = base.doc.WithChanges(changes_);
    if (out.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot write %1: %2"),
                       {file_, out.errorString().toStdString()});
        return false;
    }
    // Written in full and synced before it takes the store's place, in one rename.
    if (!out.commit()) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot replace it: %1"),
                       {out.errorString().toStdString()});
        return false;
    }
    return true;
}

} // namespace zibo
