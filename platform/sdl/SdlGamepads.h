#pragma once
// Gamepads through SDL2's game-controller layer: every pad SDL knows a mapping for, however
// many, plugged in or pulled out at any time.

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/Gamepads.h"

typedef struct _SDL_GameController SDL_GameController;

namespace zibo {

// The stick counts once it is pushed past about half of its travel.
inline constexpr int kStickDeadZone = 16384;

class SdlGamepads final : public Gamepads {
  public:
    // Starts SDL's joystick and game-controller layer and takes the pads already plugged in.
    // When SDL cannot read pads here, none is ever seen.
    SdlGamepads();
    ~SdlGamepads() override;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    std::vector<int> Read(bool lookForNew) override;
    bool Holds(int keyCode) const override;
    int Connected() const override { return static_cast<int>(pads_.size()); }
    std::vector<std::string> DeviceFiles() const override;
    std::uint32_t Generation() const override { return generation_; }

  private:
    void LetGoOfPadsPulledOut();
    void TakePadsPluggedIn();
    void TakeDirections();

    bool ready_ = false;
    std::vector<SDL_GameController*> pads_;
    std::bitset<4> held_; // by arrow key, from left (37) to down (40)
    std::uint32_t generation_ = 0;
};

} // namespace zibo
