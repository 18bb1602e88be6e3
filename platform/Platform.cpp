/*
 * String helpers for the platform layer: path separators, thousands grouping and numbered
 * placeholders.
 */
#include "platform/Platform.h"

#include <algorithm>

namespace zibo {

std::string NativePath(const std::string& path, const std::string& folder) {
    // The folder is kept as it is only when the path is longer and a backslash follows it: folder
    // "/opt/g" turns "/opt/g\Support\a.wav" into "/opt/g/Support/a.wav".
    const bool inFolder = path.size() > folder.size() && path[folder.size()] == '\\' &&
                          path.compare(0, folder.size(), folder) == 0;
    std::string native = path;
    std::replace(native.begin() + static_cast<std::ptrdiff_t>(inFolder ? folder.size() : 0),
                 native.end(), '\\', '/');
    return native;
}

std::string GroupThousands(std::int64_t value, const std::string& separator) {
    const bool negative = value < 0;
    // The magnitude is built as unsigned from -(value + 1) + 1, so the most negative int64 needs
    // no negation that overflows.
    const std::string digits = std::to_string(negative ? -(value + 1) + 1ULL : value + 0ULL);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before a digit when a multiple of three digits remain: 1234567 has n 7,
        // so separators go before indexes 1 and 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // Only one digit is read, so %10 is %1 followed by 0; an index beyond the values is
            // copied as plain text.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace zibo
