#pragma once
// The INI format as QSettings writes it, text in and text out; no file is touched here.
//
// A logical line runs to a line end outside double quotes (a backslash takes the character after
// it along, line ends included) or to a ';' outside quotes, which starts a comment. Section
// names and keys are percent-escaped ("Top%20Scores"); values escape control characters and
// quotes with backslashes, and are quoted when they hold ';', ',' or '=' or begin or end with a
// blank. A value that begins with '@' is stored with a second '@' in front, because QSettings
// reads "@Type(...)" as a serialised value; here such values are only ever text.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zibo::ini {

using Key = std::pair<std::string, std::string>; // section, key
// New values, one per key, in the order they go into the file.
using Changes = std::vector<std::pair<Key, std::string>>;

// "Top Scores" <-> "Top%20Scores".
std::string EscapeName(std::string_view name);
std::string UnescapeName(std::string_view raw);
// "Top Scores" <-> "[Top%20Scores]"; section "" is "[General]".
std::string HeaderOfSection(const std::string& section);
std::string SectionOfHeader(std::string_view line);
// A text as a stored value, and a stored value (what follows the '=') as plain text.
std::string EncodeValue(const std::string& value);
std::string DecodeValue(std::string_view raw);

// A whole file's text, read in one pass however large its values are.
class Document {
  public:
    // False, and no values, when the text holds more than maxLines logical lines.
    bool Parse(std::string text, std::size_t maxLines);
    // The key's value as plain text; the last line of a key counts.
    std::optional<std::string> Value(const Key& key) const;
    // The text with the changes made: a key's value is replaced where it stands, a new key goes
    // after the last line of its section's first stretch, a new section at the end; every other
    // byte stays as it was.
    std::string WithChanges(const Changes& changes) const;

  private:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    std::string bytes;
    std::map<Key, Range> values;
    // Where keys new to a section go: after the last line of its first stretch.
    std::map<std::string, std::size_t> sectionEnds;
    // The file's last line, when it runs into the end of the file.
    std::optional<Key> lastKey;
    bool endsInQuotes = false;
    bool endsInEscape = false;
};

} // namespace zibo::ini
