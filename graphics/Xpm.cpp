#include "graphics/Xpm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zibo {

namespace {

// What "None" reads as until the picture is complete: no 24-bit colour has its top byte set, and
// the palette's mark for a missing key is another.
constexpr Colour kClear = 0x01000000u;

// The colour of a colour line after its pixel characters: "c #RRGGBB" or "c None", possibly
// with other visuals ("m", "g", "s") before it.
bool ParseColourSpec(std::string_view spec, Colour& out) {
    auto word = [&spec]() {
        const auto start = spec.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            spec = {};
            return std::string_view{};
        }
        spec.remove_prefix(start);
        const auto end = std::min(spec.find_first_of(" \t"), spec.size());
        const std::string_view w = spec.substr(0, end);
        spec.remove_prefix(end);
        return w;
    };
    for (std::string_view key = word(), value = word(); !value.empty();
         key = word(), value = word()) {
        if (key != "c") {
            continue;
        }
        if (value == "None" || value == "none") {
            out = kClear;
            return true;
        }
        if (value.size() != 7 || value[0] != '#') {
            return false;
        }
        Colour rgb = 0;
        for (const char ch : value.substr(1)) {
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
            if (digit < 0) {
                return false;
            }
            rgb = rgb << 4 | static_cast<Colour>(digit);
        }
        out = rgb;
        return true;
    }
    return false;
}

// The pixel characters' colours. One or two characters a pixel (every picture of the game) are
// looked up in a table indexed by the characters themselves; longer keys in a hash table.
class Palette {
  public:
    explicit Palette(int cpp) : cpp_(cpp) {
        if (cpp <= 2) {
            direct_.assign(std::size_t{1} << (8 * cpp), kAbsent);
        }
    }
    void Add(std::string_view key, Colour c) {
        if (cpp_ <= 2) {
            direct_[Index(key.data())] = c;
        } else {
            wide_[key] = c;
        }
    }
    bool Find(const char* key, Colour& c) const {
        if (cpp_ <= 2) {
            c = direct_[Index(key)];
            return c != kAbsent;
        }
        const auto found = wide_.find(std::string_view(key, static_cast<std::size_t>(cpp_)));
        if (found == wide_.end()) {
            return false;
        }
        c = found->second;
        return true;
    }

  private:
    static constexpr Colour kAbsent = 0xFF000000u; // no 24-bit colour has its top byte set
    std::size_t Index(const char* key) const {
        std::size_t i = 0;
        for (int k = 0; k < cpp_; ++k) {
            i = i << 8 | static_cast<unsigned char>(key[k]);
        }
        return i;
    }
    int cpp_;
    std::vector<Colour> direct_;
    std::unordered_map<std::string_view, Colour> wide_;
};

Image ParseWithClear(const char* const* xpm) {
    int w = 0;
    int h = 0;
    int ncolours = 0;
    int cpp = 0;
    if (xpm == nullptr || std::sscanf(xpm[0], "%d %d %d %d", &w, &h, &ncolours, &cpp) != 4 ||
        w <= 0 || h <= 0 || ncolours <= 0 || cpp <= 0 || cpp > 8) {
        return {};
    }
    Palette palette(cpp);
    for (int i = 0; i < ncolours; ++i) {
        const std::string_view line(xpm[1 + i]);
        if (line.size() < static_cast<std::size_t>(cpp)) {
            return {};
        }
        Colour c = kBlack;
        if (!ParseColourSpec(line.substr(static_cast<std::size_t>(cpp)), c)) {
            return {};
        }
        palette.Add(line.substr(0, static_cast<std::size_t>(cpp)), c);
    }
    Image image(w, h, kBlack);
    for (int y = 0; y < h; ++y) {
        const char* row = xpm[1 + ncolours + y];
        if (std::strlen(row) < static_cast<std::size_t>(w) * static_cast<std::size_t>(cpp)) {
            return {};
        }
        for (int x = 0; x < w; ++x) {
            if (!palette.Find(row + static_cast<std::ptrdiff_t>(x) * cpp, image.At(x, y))) {
                return {};
            }
        }
    }
    return image;
}

} // namespace

Image ParseXpm(const char* const* xpm) {
    Image image = ParseWithClear(xpm);
    std::replace(image.pixels.begin(), image.pixels.end(), kClear, kWhite);
    return image;
}

Image ParseXpmArgb(const char* const* xpm) {
    Image image = ParseWithClear(xpm);
    for (Colour& c : image.pixels) {
        c = c == kClear ? 0 : c | 0xFF000000u;
    }
    return image;
}

} // namespace zibo
