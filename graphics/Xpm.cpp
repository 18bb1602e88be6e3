#include "graphics/Xpm.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

namespace zibo {

namespace {

bool ParseColourSpec(const std::string& spec, Colour& out) {
    // spec looks like "c #RRGGBB" or "c None", possibly with other visuals before it.
    std::istringstream words(spec);
    std::string key;
    std::string value;
    while (words >> key >> value) {
        if (key != "c") {
            continue;
        }
        if (value == "None" || value == "none") {
            out = kWhite;
            return true;
        }
        if (value.size() == 7 && value[0] == '#') {
            unsigned int rgb = 0;
            if (std::sscanf(value.c_str() + 1, "%6x", &rgb) == 1) {
                out = rgb & 0x00FFFFFFu;
                return true;
            }
        }
        return false;
    }
    return false;
}

} // namespace

Image ParseXpm(const char* const* xpm) {
    int w = 0;
    int h = 0;
    int ncolours = 0;
    int cpp = 0;
    if (xpm == nullptr || std::sscanf(xpm[0], "%d %d %d %d", &w, &h, &ncolours, &cpp) != 4 ||
        w <= 0 || h <= 0 || ncolours <= 0 || cpp <= 0) {
        return {};
    }
    std::map<std::string, Colour> palette;
    for (int i = 0; i < ncolours; ++i) {
        const char* line = xpm[1 + i];
        if (std::strlen(line) < static_cast<std::size_t>(cpp)) {
            return {};
        }
        Colour c = kBlack;
        if (!ParseColourSpec(std::string(line + cpp), c)) {
            return {};
        }
        palette[std::string(line, static_cast<std::size_t>(cpp))] = c;
    }
    Image image(w, h, kBlack);
    for (int y = 0; y < h; ++y) {
        const char* row = xpm[1 + ncolours + y];
        if (std::strlen(row) < static_cast<std::size_t>(w * cpp)) {
            return {};
        }
        for (int x = 0; x < w; ++x) {
            auto found = palette.find(std::string(row + x * cpp, static_cast<std::size_t>(cpp)));
            if (found == palette.end()) {
                return {};
            }
            image.At(x, y) = found->second;
        }
    }
    return image;
}

} // namespace zibo
