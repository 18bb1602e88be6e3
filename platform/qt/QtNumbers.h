#pragma once
// Random numbers and the user's way of writing numbers.

#include <random>

#include "platform/Platform.h"

namespace zibo {

class QtNumbers final : public Numbers {
  public:
    QtNumbers();
    // Seeds the generator from the clock.
    void Randomize() override;
    float Rnd() override;
    // Groups of three with the user's thousands separator.
    std::string FormatNumber(std::int64_t value) override;

  private:
    std::mt19937 random_;
};

} // namespace zibo
