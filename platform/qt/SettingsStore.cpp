#include "platform/qt/SettingsStore.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/Platform.h"

namespace zibo {

namespace {

using Key = std::pair<std::string, std::string>;

// ---------------------------------------------------------------------------------------------
// Text: UTF-8 in, UTF-8 out, whatever the file holds.

// Appends bytes from the file as text, each malformed UTF-8 sequence as U+FFFD.
void AppendUtf8(std::string& out, std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (QByteArrayView(bytes.data(), size).isValidUtf8()) {
        out.append(bytes);
    } else {
        out += QString::fromUtf8(bytes.data(), size).toStdString();
    }
}

// Appends one character by its number; a number that is none stands for U+FFFD.
void AppendCharacter(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = 0xFFFD;
    }
    out += QString::fromUcs4(&c, 1).toStdString();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string LowerHex(unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

// ---------------------------------------------------------------------------------------------
// The INI format as QSettings writes it.
//
// A logical line runs to a line end outside double quotes (a backslash takes the character after
// it along, line ends included) or to a ';' outside quotes, which starts a comment. Section
// names and keys are percent-escaped ("Top%20Scores"); values escape control characters and
// quotes with backslashes, and are quoted when they hold ';', ',' or '=' or begin or end with a
// blank. A value that begins with '@' is stored with a second '@' in front, because QSettings
// reads "@Type(...)" as a serialised value; here such values are only ever text.

constexpr std::size_t kNone = std::string::npos;

bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsLineSpecial(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t equals = kNone;  // the first '=' outside quotes
    bool openQuote = false;      // ran into the end of the file inside quotes
    bool danglingEscape = false; // the file ends with the backslash of an escape
};

bool NextLine(std::string_view d, std::size_t& pos, Line& line) {
    const std::size_t n = d.size();
    std::size_t start = pos;
    while (start < n && IsLineBlank(d[start])) {
        ++start;
    }
    line = Line{};
    bool quoted = false;
    std::size_t i = start;
    while (i < n) {
        const char c = d[i];
        if (!IsLineSpecial(c)) {
            ++i;
        } else if (c == '=') {
            if (!quoted && line.equals == kNone) {
                line.equals = i;
            }
            ++i;
        } else if (c == '\n' || c == '\r') {
            if (!quoted) {
                break;
            }
            ++i;
        } else if (c == '\\') {
            if (++i == n) {
                line.danglingEscape = true;
                break;
            }
            const char escaped = d[i++];
            if (i < n && ((escaped == '\n' && d[i] == '\r') || (escaped == '\r' && d[i] == '\n'))) {
                ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
            ++i;
        } else if (i == start) { // ';' opening a comment line: skip it
            while (i < n && d[i] != '\n' && d[i] != '\r') {
                ++i;
            }
            while (i < n && IsLineBlank(d[i])) {
                ++i;
            }
            start = i;
        } else if (!quoted) { // ';' ending the line: a comment follows
            break;
        } else {
            ++i;
        }
    }
    line.start = start;
    line.end = i;
    line.openQuote = quoted && i == n;
    pos = i;
    return i > start;
}

// Where the physical line holding a logical line's end ends, past its line break.
std::size_t AfterLine(std::string_view d, std::size_t end) {
    std::size_t j = end;
    while (j < d.size() && d[j] != '\n' && d[j] != '\r') {
        ++j; // a comment after the line
    }
    if (j < d.size()) {
        const char c = d[j++];
        if (j < d.size() && (d[j] == '\n' || d[j] == '\r') && d[j] != c) {
            ++j;
        }
    }
    return j;
}

// "Top%20Scores" -> "Top Scores": '\\' stands for '/', and "%XX" and "%UXXXX" for UTF-16 code
// units.
std::string UnescapeName(std::string_view raw) {
    QString name;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '%') {
            const bool wide = i + 1 < raw.size() && raw[i + 1] == 'U';
            const std::size_t first = i + (wide ? 2 : 1);
            const std::size_t digits = wide ? 4 : 2;
            char16_t unit = 0;
            bool ok = first + digits <= raw.size();
            for (std::size_t k = 0; ok && k < digits; ++k) {
                const int h = HexDigit(raw[first + k]);
                ok = h >= 0;
                unit = static_cast<char16_t>(unit * 16 + h);
            }
            if (ok) {
                name += QChar(unit);
                i = first + digits;
                continue;
            }
        }
        if (raw[i] == '\\') {
            name += QChar(u'/');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < raw.size() && raw[j] != '%' && raw[j] != '\\') {
            ++j;
        }
        name += QString::fromUtf8(raw.data() + i, static_cast<qsizetype>(j - i));
        i = j;
    }
    return name.toStdString();
}

// "Top Scores" -> "Top%20Scores". Every character but letters, digits, '_', '-' and '.' is
// escaped, '/' too ("%2F"), so that a name never holds a character the line reader acts on.
std::string EscapeName(std::string_view name) {
    std::string out;
    for (const QChar c : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.') {
            out += static_cast<char>(u);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, u <= 0xFF ? "%%%02X" : "%%U%04X", unsigned(u));
            out += buffer;
        }
    }
    return out;
}

bool IsGeneral(std::string_view name) {
    static constexpr std::string_view kGeneral = "general";
    return name.size() == kGeneral.size() &&
           std::equal(name.begin(), name.end(), kGeneral.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

std::string_view TrimWhitespace(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The section a header line names: "[General]" and keys before any header are section "".
std::string SectionOfHeader(std::string_view line) {
    const std::size_t close = line.find(']');
    const std::string_view raw = TrimWhitespace(line.substr(1, close == kNone ? kNone : close - 1));
    if (raw.empty() || IsGeneral(raw)) {
        return {};
    }
    if (raw[0] == '%' && IsGeneral(raw.substr(1))) {
        return std::string(raw.substr(1));
    }
    return UnescapeName(raw);
}

std::string HeaderOfSection(const std::string& section) {
    if (section.empty()) {
        return "[General]";
    }
    return IsGeneral(section) ? "[%" + section + "]" : "[" + EscapeName(section) + "]";
}

// The escapes of one letter: the letter and the character it stands for. The last two only
// ever occur in files written by hand.
constexpr std::pair<char, char> kEscapes[] = {{'a', '\a'},  {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                              {'r', '\r'},  {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                              {'\\', '\\'}, {'?', '?'},  {'\'', '\''}};

// The character an escape letter stands for; 0 when it is no such letter.
char Unescaped(char letter) {
    for (const auto& [l, c] : kEscapes) {
        if (l == letter) {
            return c;
        }
    }
    return 0;
}

// The letter that escapes the character when it is written; 0 when it has none.
char EscapeLetter(char c) {
    for (std::size_t i = 0; i < std::size(kEscapes) - 2; ++i) {
        if (kEscapes[i].second == c) {
            return kEscapes[i].first;
        }
    }
    return 0;
}

// A stored value as plain text: escapes resolved, quotes removed, and the blanks around an
// unquoted value dropped. Bare commas make a list, which is read back as its items joined by
// ", ". "@@" at the start stands for "@"; anything else that starts with '@' is that text.
std::string DecodeValue(std::string_view raw) {
    std::vector<std::string> items;
    std::string text;
    bool list = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    std::size_t keep = 0; // trailing blanks are dropped only after this many bytes
    std::size_t i = 0;
    const std::size_t n = raw.size();
    auto skipBlanks = [&] {
        while (i < n && (raw[i] == ' ' || raw[i] == '\t')) {
            ++i;
        }
        keep = text.size();
    };
    auto chop = [&] {
        while (!quoted && text.size() > keep && (text.back() == ' ' || text.back() == '\t')) {
            text.pop_back();
        }
    };
    skipBlanks();
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == n) {
                chopAtEnd = false;
                break;
            }
            const char e = raw[i++];
            const bool hex = e == 'x' && i < n && HexDigit(raw[i]) >= 0;
            if (const char named = Unescaped(e)) {
                text += named;
            } else if (hex || (e >= '0' && e <= '7')) { // "\x1f", "\0", "\101": by number
                const std::uint32_t base = hex ? 16 : 8;
                std::uint32_t value = hex ? 0 : static_cast<std::uint32_t>(e - '0');
                for (int digit; i < n && (digit = HexDigit(raw[i])) >= 0 &&
                                static_cast<std::uint32_t>(digit) < base;
                     ++i) {
                    value = std::min<std::uint32_t>(value * base + digit, 0x110000);
                }
                AppendCharacter(text, value);
                chopAtEnd = i < n;
            } else if ((e == '\n' || e == '\r') && i < n && (raw[i] == '\n' || raw[i] == '\r') &&
                       raw[i] != e) {
                ++i; // a line continued over "\r\n" or "\n\r"
            }        // any other escaped character stands for nothing
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
            }
        } else if (c == ',' && !inQuotes) {
            chop();
            list = true;
            items.push_back(std::move(text));
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            std::size_t j = i + 1;
            while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') {
                ++j;
            }
            AppendUtf8(text, raw.substr(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd) {
        chop();
    }
    // Of the forms QSettings gives values that begin with '@', two stand for text: "@@..."
    // and "@String(...)" (which it writes for text holding a NUL).
    auto plain = [](std::string& s) {
        static constexpr std::string_view kString = "@String(";
        if (s.size() >= 2 && s[0] == '@' && s[1] == '@') {
            s.erase(0, 1);
        } else if (s.size() > kString.size() && s.compare(0, kString.size(), kString) == 0 &&
                   s.back() == ')') {
            s.pop_back();
            s.erase(0, kString.size());
        }
    };
    if (!list) {
        plain(text);
        return text;
    }
    items.push_back(std::move(text));
    std::string joined;
    for (std::size_t k = 0; k < items.size(); ++k) {
        plain(items[k]);
        joined += (k == 0 ? "" : ", ") + items[k];
    }
    return joined;
}

// A text as a stored value, escaped so that it reads back exactly.
std::string EncodeValue(const std::string& value) {
    const std::string text = !value.empty() && value[0] == '@' ? "@" + value : value;
    std::string out;
    out.reserve(text.size() + 2);
    bool quote = false;
    bool escapeHexDigit = false; // a hex digit right after a numeric escape would join it
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ';' || c == ',' || c == '=') {
            quote = true;
        }
        if (escapeHexDigit && HexDigit(ch) >= 0) {
            out += "\\x" + LowerHex(c);
            continue;
        }
        escapeHexDigit = false;
        if (const char letter = EscapeLetter(ch)) {
            out += '\\';
            out += letter;
            continue;
        }
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        default:
            if (c < 0x20) {
                out += "\\x" + LowerHex(c);
                escapeHexDigit = true;
            } else {
                out += ch;
            }
        }
    }
    if (quote || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
        return '"' + out + '"';
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Files

std::string Errno(int error) {
    return std::strerror(error);
}

// Why the store could not be used, in the player's language (the English text is marked with
// QT_TRANSLATE_NOOP), with the values, paths among them, put in as they are.
std::string Reason(const char* english, std::initializer_list<std::string_view> values = {}) {
    return FillIn(QCoreApplication::translate("Errors", english).toStdString(), values);
}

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

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == kNone) {
        return ".";
    }
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string BaseOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == kNone ? file : file.substr(slash + 1);
}

// Creates the folder and any missing folders above it.
bool MakeFolders(const std::string& folder, std::string& error) {
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return true;
    }
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create the folder %1: %2"),
                           {part, Errno(errno)});
            return false;
        }
        if (slash == kNone) {
            break;
        }
    }
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create the folder %1: %2"),
                       {folder, Errno(ENOTDIR)});
        return false;
    }
    return true;
}

// The store's lock: a regular file next to it, held with flock and removed when released, so
// that a program that ends without releasing it leaves no lock behind that counts. A program
// waiting for it takes a new one if the old one was removed as it took it.
class LockFile {
  public:
    ~LockFile() {
        if (fd_ >= 0) {
            ::unlink(path_.c_str());
            ::close(fd_);
        }
    }
    bool Take(const std::string& path, std::string& error) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(SettingsStore::kLockWaitMs);
        const std::string notRegular =
            Reason(QT_TRANSLATE_NOOP("Errors", "its lock file %1 is not a regular file"), {path});
        for (;;) {
            struct stat st;
            if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
                error = notRegular;
                return false;
            }
            Fd fd(::open(path.c_str(),
                         O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
            if (fd.get() < 0) {
                error =
                    errno == ELOOP || errno == EISDIR || errno == ENXIO
                        ? notRegular
                        : Reason(QT_TRANSLATE_NOOP("Errors", "cannot create its lock file %1: %2"),
                                 {path, Errno(errno)});
                return false;
            }
            if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
                error = notRegular;
                return false;
            }
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
                struct stat now;
                if (::stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev &&
                    now.st_ino == st.st_ino) {
                    path_ = path;
                    fd_ = fd.release();
                    return true;
                }
                // Removed by its holder as we took it: take the one that is there now.
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot lock its lock file %1: %2"),
                               {path, Errno(errno)});
                return false;
            }
            if (Clock::now() >= deadline) {
                error = Reason(QT_TRANSLATE_NOOP("Errors",
                                                 "another program has held its lock file %1 for "
                                                 "%2 seconds"),
                               {path, std::to_string(SettingsStore::kLockWaitMs / 1000)});
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

  private:
    std::string path_;
    int fd_ = -1;
};

// Leftovers of saves that were cut short: they are removed under the lock, when no save can be
// writing one.
void RemoveTemporaries(const std::string& target) {
    const std::string prefix = BaseOf(SettingsStore::TemporaryPrefix(target));
    DIR* dir = ::opendir(FolderOf(target).c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        struct stat st;
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the whole text to a new file next to target that then takes target's place.
bool ReplaceFile(const std::string& target, std::string_view text, std::string& error) {
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    std::random_device seed;
    std::mt19937 random(seed());
    std::string temporary;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        temporary = SettingsStore::TemporaryPrefix(target);
        for (int k = 0; k < 6; ++k) {
            temporary += kLetters[random() % (sizeof kLetters - 1)];
        }
        raw = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) {
            break;
        }
    }
    if (raw < 0) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot create a temporary file in %1: %2"),
                       {FolderOf(target), Errno(errno)});
        return false;
    }
    Fd fd(raw);
    if (exists) {
        ::fchmod(fd.get(), old.st_mode & 07777); // the file keeps its permissions
    }
    if (!WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0 || ::close(fd.release()) != 0) {
        error =
            Reason(QT_TRANSLATE_NOOP("Errors", "cannot write %1: %2"), {temporary, Errno(errno)});
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "cannot replace it: %1"), {Errno(errno)});
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// What the file held when it was last read.

struct SettingsStore::Snapshot {
    bool exists = false;
    bool readable = true; // false: what the file holds cannot be taken, nor replaced
    std::string error;
    FileId id;
    std::string bytes;
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    std::map<Key, Range> values; // the last line of a key counts
    // Where keys new to a section go: after the last line of its first stretch.
    std::map<std::string, std::size_t> sectionEnds;
    // The file's last line, when it runs into the end of the file.
    std::optional<Key> lastKey;
    bool endsInQuotes = false;
    bool endsInEscape = false;

    void Parse();
    std::string WithChanges(const std::vector<std::pair<Key, std::string>>& changes) const;
};

void SettingsStore::Snapshot::Parse() {
    const std::string_view d = bytes;
    std::size_t pos = d.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::string section;
    bool firstStretch = true;
    sectionEnds[section] = pos;
    std::size_t lines = 0;
    Line line;
    while (NextLine(d, pos, line)) {
        if (++lines > kMaxLines) {
            readable = false;
            error = Reason(QT_TRANSLATE_NOOP("Errors", "it holds more than %1 lines"),
                           {std::to_string(kMaxLines)});
            values.clear();
            return;
        }
        const std::size_t after = AfterLine(d, line.end);
        lastKey.reset();
        endsInQuotes = line.openQuote;
        endsInEscape = line.danglingEscape;
        if (d[line.start] == '[') {
            section = SectionOfHeader(d.substr(line.start, line.end - line.start));
            firstStretch = sectionEnds.emplace(section, after).second;
            continue;
        }
        if (line.equals != kNone) {
            const std::string_view name =
                TrimWhitespace(d.substr(line.start, line.equals - line.start));
            if (!name.empty()) {
                Key key{section, UnescapeName(name)};
                values[key] = {line.equals + 1, line.end};
                lastKey = std::move(key);
            }
        }
        if (firstStretch) {
            sectionEnds[section] = after;
        }
    }
}

std::string SettingsStore::Snapshot::WithChanges(
    const std::vector<std::pair<Key, std::string>>& changes) const {
    struct Edit {
        std::size_t at;
        int order; // at one place: the end of a line running into the file's end, then new keys
        std::size_t erase;
        std::string text;
    };
    std::vector<Edit> edits;
    std::vector<std::string> newSections;
    std::map<std::string, std::string> newSectionLines;
    bool lastReplaced = false;
    for (const auto& [key, value] : changes) {
        const std::string line = EscapeName(key.second) + "=" + EncodeValue(value) + "\n";
        if (const auto found = values.find(key); found != values.end()) {
            const Range r = found->second;
            edits.push_back({r.begin, 1, r.end - r.begin, EncodeValue(value)});
            lastReplaced = lastReplaced || key == lastKey;
        } else if (const auto end = sectionEnds.find(key.first); end != sectionEnds.end()) {
            edits.push_back({end->second, 2, 0, line});
        } else {
            if (!newSectionLines.count(key.first)) {
                newSections.push_back(key.first);
            }
            newSectionLines[key.first] += line;
        }
    }
    // A last line that runs into the end of the file would run on into what follows: it is
    // ended as it was read (the escaped character is a blank, which stands for nothing).
    if (!lastReplaced && (endsInEscape || endsInQuotes)) {
        std::string end = endsInEscape ? " " : "";
        edits.push_back({bytes.size(), 0, 0, end + (endsInQuotes ? "\"" : "")});
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });

    std::string out;
    out.reserve(bytes.size() + 64 * changes.size());
    auto endLine = [&out] {
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') {
            out += '\n';
        }
    };
    std::size_t done = 0;
    for (const Edit& e : edits) {
        out.append(bytes, done, e.at - done);
        if (e.order == 2) {
            endLine();
        }
        out += e.text;
        done = e.at + e.erase;
    }
    out.append(bytes, done, kNone);
    for (const std::string& section : newSections) {
        if (!out.empty()) {
            endLine();
            out += '\n';
        }
        out += HeaderOfSection(section) + "\n" + newSectionLines[section];
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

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
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR
                   ? s
                   : unreadable(
                         Reason(QT_TRANSLATE_NOOP("Errors", "cannot read it: %1"), {Errno(errno)}));
    }
    const std::string notRegular = Reason(QT_TRANSLATE_NOOP("Errors", "it is not a regular file"));
    if (!S_ISREG(st.st_mode)) {
        return unreadable(notRegular);
    }
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT
                   ? s
                   : unreadable(
                         Reason(QT_TRANSLATE_NOOP("Errors", "cannot read it: %1"), {Errno(errno)}));
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return unreadable(notRegular);
    }
    const std::string tooLarge = Reason(QT_TRANSLATE_NOOP("Errors", "it is larger than %1 MB"),
                                        {std::to_string(SettingsStore::kMaxBytes >> 20)});
    if (st.st_size > SettingsStore::kMaxBytes) {
        return unreadable(tooLarge);
    }
    s->bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == s->bytes.size()) {
            if (have > static_cast<std::size_t>(SettingsStore::kMaxBytes)) {
                return unreadable(tooLarge); // it grew as it was read
            }
            s->bytes.resize(have * 2);
        }
        const ssize_t n = ::read(fd.get(), s->bytes.data() + have, s->bytes.size() - have);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return unreadable(
                Reason(QT_TRANSLATE_NOOP("Errors", "cannot read it: %1"), {Errno(errno)}));
        }
        if (n == 0) {
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    s->bytes.resize(have);
    s->exists = true;
    s->id = FileId::Of(st);
    s->Parse();
    return s;
}

} // namespace

SettingsStore::SettingsStore(std::string file) : file_(std::move(file)) {}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::TemporaryPrefix(const std::string& file) {
    return file + ".saving-";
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
    const std::shared_ptr<const Snapshot> s = Current();
    const auto found = s->values.find(k);
    if (found == s->values.end()) {
        return defaultValue;
    }
    return DecodeValue(std::string_view(s->bytes).substr(found->second.begin,
                                                         found->second.end - found->second.begin));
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
    LockFile lock;
    if (MakeFolders(FolderOf(file_), error)) {
        lock.Take(file_ + ".lock", error);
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
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, said.c_str());
    for (const auto& [key, value] : changes_) {
        unsaved_[key] = value; // for this run
    }
}

bool SettingsStore::Save(const Snapshot& base, std::string& error) {
    // A link to the store is kept: the file it leads to is replaced.
    std::string target = file_;
    struct stat st;
    if (::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(file_.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    if (base.exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = Reason(QT_TRANSLATE_NOOP("Errors", "it cannot be written: %1"), {Errno(errno)});
        return false;
    }
    RemoveTemporaries(target);
    return ReplaceFile(target, base.WithChanges(changes_), error);
}

} // namespace zibo
