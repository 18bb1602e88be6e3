#pragma once
// The gamepads behind the platform, as keys: the D-pad and the left stick hold the arrow keys,
// Start presses P and Back presses Escape. The real ones (SDL2's game-controller layer) live in
// the sound's module, libzibo_sdl.so, and come with it; until it has loaded, or without it, no
// gamepad is seen.

#include <cstdint>
#include <string>
#include <vector>

namespace zibo {

class Gamepads {
  public:
    virtual ~Gamepads() = default;

    // Reads every pad: the pads plugged in or pulled out, then what their buttons and sticks
    // have done since the last read. Returns the key codes of the buttons pressed meanwhile,
    // in order. With no pad connected this costs next to nothing unless lookForNew asks the
    // system for pads just plugged in.
    virtual std::vector<int> Read(bool lookForNew) = 0;
    // Whether a pad held the arrow key's direction at the last read (false for other keys).
    virtual bool Holds(int keyCode) const = 0;
    // The pads connected at the last read.
    virtual int Connected() const = 0;
    // Their device files, which tell when a pad has something to read; a pad without one (or
    // whose file cannot be opened) is read only when the platform reads anyway.
    virtual std::vector<std::string> DeviceFiles() const = 0;
    // Grows by one whenever a pad is connected or let go, so that the platform knows when to
    // look at the device files again.
    virtual std::uint32_t Generation() const = 0;
};

// No pads at all.
class NoGamepads final : public Gamepads {
  public:
    std::vector<int> Read(bool) override { return {}; }
    bool Holds(int) const override { return false; }
    int Connected() const override { return 0; }
    std::vector<std::string> DeviceFiles() const override { return {}; }
    std::uint32_t Generation() const override { return 0; }
};

// The module's entry point for the pads, beside the sound's.
using CreateGamepadsFunction = Gamepads* (*)();
inline constexpr const char* kCreateGamepads = "zibo_create_gamepads";

} // namespace zibo
