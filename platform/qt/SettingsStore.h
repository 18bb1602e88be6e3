#pragma once
// The per-user settings store: one text file in the INI format that QSettings writes (so the
// tables that earlier versions of the game wrote stay readable, and theirs can read ours), read
// and written by the game itself.
//
// What the store holds is only ever read as plain text: there is no decoding of serialised
// values, nothing recursive, and reading is one pass over the file however large its values
// are. Only regular files are opened, never waiting on a pipe or a device; a file that is not
// one, or is absurdly large, is unavailable: reading gives the defaults and saving gives up.
// A save is a read-modify-write under the store's lock file: what other programs stored in the
// meantime is kept, as is every section and key that the save does not touch, byte for byte.
// The new file goes to a temporary file next to the store that replaces the store only when it
// is complete; a link to the store stays a link, and the file it leads to is replaced. A save that
// cannot be written says so on standard error.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zibo {

class SettingsStore {
  public:
    // The store's file, as the file system's bytes.
    explicit SettingsStore(std::string file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::string& File() const { return file_; }

    // The value as plain text, or the default when the key is missing or the store cannot be
    // read. Reads the file afresh when it has changed since it was last read.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& defaultValue);
    // Stores the value at once (inside Update: when the update ends).
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // Runs change as one read-modify-write: the store's lock is held from before the file is
    // read until what change Set is written, so no other program writes in between; Get reads
    // the file as it is now. The lock is waited for a few seconds at most; when it cannot be
    // had, or the file cannot be written, the values set are kept for this run only and the
    // reason goes to standard error.
    void Update(const std::function<void()>& change);

    // The temporary files of a save (QSaveFile's) are this name followed by six random letters.
    static std::string TemporaryPrefix(const std::string& file);
    // How long a save waits for another program's lock.
    static constexpr int kLockWaitMs = 3000;
    // The clock a save waits for another program's lock on: the steady clock, unless a test
    // puts one of its own in (UseLockClock; nullptr puts the steady clock back).
    class LockClock {
      public:
        virtual ~LockClock() = default;
        virtual std::int64_t NowMs() = 0;
        virtual void Pause(int ms) = 0; // between two tries
    };
    static void UseLockClock(LockClock* clock);
    // A larger store is not one the game wrote: it is not read.
    static constexpr std::int64_t kMaxBytes = 128LL << 20;
    // Nor is a store of more lines than this (each line's key is kept in memory).
    static constexpr std::size_t kMaxLines = 100000;

    struct Snapshot;

  private:
    using Key = std::pair<std::string, std::string>; // section, key

    std::shared_ptr<const Snapshot> Current();
    // The value set in the running update, or kept from a save that failed; nullptr if none.
    const std::string* Pending(const Key& key) const;
    bool Save(const Snapshot& base, std::string& error);

    std::string file_;
    std::shared_ptr<const Snapshot> cache_;
    bool inUpdate_ = false;
    std::shared_ptr<const Snapshot> updateBase_;
    // Values set in the running update, one per key, in the order first set.
    std::vector<std::pair<Key, std::string>> changes_;
    // Values whose save failed: this run reads them instead of the file's.
    std::map<Key, std::string> unsaved_;
};

} // namespace zibo
