#include "platform/qt/QtNumbers.h"

#include <QLocale>
#include <chrono>

namespace zibo {

QtNumbers::QtNumbers() : random_(std::random_device{}()) {}

void QtNumbers::Randomize() {
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

float QtNumbers::Rnd() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

std::string QtNumbers::FormatNumber(std::int64_t value) {
    // "###,###,###,##0": groups of three with the user's thousands separator, whatever the
    // locale's own grouping rules would do with short numbers.
    return GroupThousands(value, QLocale::system().groupSeparator().toStdString());
}

} // namespace zibo
