#include "platform/qt/IniCodec.h"

// Qt's conversions between UTF-8 and UTF-16 are the ones QSettings uses: a damaged file's
// malformed sequences read the same here as there.
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace zibo::ini {

namespace {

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
// Logical lines.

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

} // namespace

// ---------------------------------------------------------------------------------------------
// Names and values.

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
    // Appended piece by piece: GCC 12 warns wrongly of overlapping copies in "[%" + section.
    std::string header = "[";
    header += IsGeneral(section) ? "%" : "";
    header += IsGeneral(section) ? section : EscapeName(section);
    header += ']';
    return header;
}

namespace {

// Reads one stored value from left to right into its items: the text of each, escapes
// resolved, quotes removed and the blanks around the unquoted parts dropped.
class ValueReader {
  public:
    explicit ValueReader(std::string_view raw) : raw_(raw) {}

    // Every item of the value: one for plain text, more where bare commas make a list.
    std::vector<std::string> Items() && {
        SkipBlanks();
        while (i_ < raw_.size()) {
            const char c = raw_[i_];
            if (c == '\\') {
                ReadEscape();
            } else if (c == '"') {
                ReadQuote();
            } else if (c == ',' && !inQuotes_) {
                EndItem();
            } else {
                ReadRun();
            }
        }
        if (chopAtEnd_) {
            ChopBlanks();
        }
        items_.push_back(std::move(text_));
        return std::move(items_);
    }

  private:
    bool AtEnd() const { return i_ == raw_.size(); }

    void SkipBlanks() {
        while (!AtEnd() && (raw_[i_] == ' ' || raw_[i_] == '\t')) {
            ++i_;
        }
        keep_ = text_.size();
    }

    // Trailing blanks of an unquoted item, but none that an escape or a quote wrote.
    void ChopBlanks() {
        while (!quoted_ && text_.size() > keep_ && (text_.back() == ' ' || text_.back() == '\t')) {
            text_.pop_back();
        }
    }

    // A backslash and what it stands for: a named character ("\n"), a character by number, a
    // line continued, or nothing.
    void ReadEscape() {
        if (++i_ == raw_.size()) {
            chopAtEnd_ = false; // a lone backslash at the end keeps the blanks before it
            return;
        }
        const char e = raw_[i_++];
        if (const char named = Unescaped(e)) {
            text_ += named;
        } else if ((e == 'x' && !AtEnd() && HexDigit(raw_[i_]) >= 0) || (e >= '0' && e <= '7')) {
            ReadNumber(e);
        } else if ((e == '\n' || e == '\r') && !AtEnd() && (raw_[i_] == '\n' || raw_[i_] == '\r') &&
                   raw_[i_] != e) {
            ++i_; // a line continued over "\r\n" or "\n\r"
        }         // any other escaped character stands for nothing
        keep_ = text_.size();
    }

    // "\x1f", "\0", "\101": a character by its number, after the escape's letter or first digit.
    void ReadNumber(char first) {
        const bool hex = first == 'x';
        const std::uint32_t base = hex ? 16 : 8;
        std::uint32_t value = hex ? 0 : static_cast<std::uint32_t>(first - '0');
        for (int digit; !AtEnd() && (digit = HexDigit(raw_[i_])) >= 0 &&
                        static_cast<std::uint32_t>(digit) < base;
             ++i_) {
            value = std::min<std::uint32_t>(value * base + digit, 0x110000);
        }
        AppendCharacter(text_, value);
        chopAtEnd_ = !AtEnd();
    }

    void ReadQuote() {
        ++i_;
        quoted_ = true;
        inQuotes_ = !inQuotes_;
        if (!inQuotes_) {
            SkipBlanks();
        }
    }

    // A bare comma: the item so far is one of a list.
    void EndItem() {
        ChopBlanks();
        items_.push_back(std::move(text_));
        text_.clear();
        quoted_ = false;
        ++i_;
        SkipBlanks();
    }

    // Plain bytes up to the next escape, quote or comma.
    void ReadRun() {
        std::size_t j = i_ + 1;
        while (j < raw_.size() && raw_[j] != '\\' && raw_[j] != '"' && raw_[j] != ',') {
            ++j;
        }
        AppendUtf8(text_, raw_.substr(i_, j - i_));
        i_ = j;
    }

    std::string_view raw_;
    std::size_t i_ = 0;
    std::vector<std::string> items_;
    std::string text_;
    bool inQuotes_ = false;
    bool quoted_ = false;
    bool chopAtEnd_ = true;
    std::size_t keep_ = 0; // trailing blanks are dropped only after this many bytes
};

// Of the forms QSettings gives values that begin with '@', two stand for text: "@@..." and
// "@String(...)" (which it writes for text holding a NUL).
std::string PlainText(std::string item) {
    static constexpr std::string_view kString = "@String(";
    if (item.size() >= 2 && item[0] == '@' && item[1] == '@') {
        item.erase(0, 1);
    } else if (item.size() > kString.size() && item.compare(0, kString.size(), kString) == 0 &&
               item.back() == ')') {
        item.pop_back();
        item.erase(0, kString.size());
    }
    return item;
}

} // namespace

// A stored value as plain text: escapes resolved, quotes removed, and the blanks around an
// unquoted value dropped. Bare commas make a list, which is read back as its items joined by
// ", ". "@@" at the start stands for "@"; anything else that starts with '@' is that text.
std::string DecodeValue(std::string_view raw) {
    std::string joined;
    bool first = true;
    for (std::string& item : ValueReader(raw).Items()) {
        joined += (first ? "" : ", ") + PlainText(std::move(item));
        first = false;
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
// A whole file.

bool Document::Parse(std::string text, std::size_t maxLines) {
    *this = Document{};
    bytes = std::move(text);
    const std::string_view d = bytes;
    std::size_t pos = d.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::string section;
    bool firstStretch = true;
    sectionEnds[section] = pos;
    std::size_t lines = 0;
    Line line;
    while (NextLine(d, pos, line)) {
        if (++lines > maxLines) {
            *this = Document{};
            return false;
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
    return true;
}

std::optional<std::string> Document::Value(const Key& key) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return DecodeValue(std::string_view(bytes).substr(found->second.begin,
                                                      found->second.end - found->second.begin));
}

std::string Document::WithChanges(const Changes& changes) const {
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

} // namespace zibo::ini
