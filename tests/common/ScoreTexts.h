#pragma once

// Stored score texts and the score each reads as: only a whole number in the 32-bit range, in
// plain digits with at most a leading minus, counts; anything else reads as zero. Shared by the
// test of the reading on its own and the test of the settings store's round trip.

#include <climits>
#include <cstdint>
#include <string>

namespace zibo::test {

struct ScoreText {
    std::string text;
    std::int32_t value;
};

inline const ScoreText kScoreTexts[] = {
    {"0", 0},
    {"10", 10},
    {"42", 42},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"-40", -40},
    {"0000000000000000012", 12},
    {"", 0},
    {" ", 0},
    {" 12", 0},
    {"12 ", 0},
    {"\t12", 0},
    {"12\n", 0},
    {"12\r\n", 0},
    {"1,234", 0},
    {"1.234", 0},
    {"1.5", 0},
    {"1e3", 0},
    {"+5", 0},
    {"-", 0},
    {"--5", 0},
    {"0x10", 0},
    {"0x1F", 0},
    {"12abc", 0},
    {"abc", 0},
    {"2147483648", 0},
    {"-2147483649", 0},
    {"99999999999999999999999999999", 0},
    {"\xEF\xBC\x91\xEF\xBC\x92", 0}, // full-width digits
    {std::string("12\0"
                 "3",
                 4),
     0},
};

} // namespace zibo::test
