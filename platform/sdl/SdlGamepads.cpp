#include "platform/sdl/SdlGamepads.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>

#include "platform/Platform.h"

namespace zibo {

namespace {

constexpr std::size_t Arrow(int keyCode) {
    return static_cast<std::size_t>(keyCode - vk::Left);
}

bool IsArrow(int keyCode) {
    return keyCode >= vk::Left && keyCode <= vk::Down;
}

// The key a button presses, or 0 for a button that is no key.
int KeyOfButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_START:
        return vk::P;
    case SDL_CONTROLLER_BUTTON_BACK:
        return vk::Escape;
    default:
        return 0;
    }
}

} // namespace

SdlGamepads::SdlGamepads() {
    // Reading pads starts SDL's event queue, which would catch Ctrl+C and kill as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Pads are read through the kernel's event devices, which speak only when a button or a
    // stick moves. SDL's own HID drivers read raw reports that many pads send hundreds of times
    // a second even when nobody touches them, and would keep the game awake. (An environment
    // variable SDL_JOYSTICK_HIDAPI=1 still turns them on.)
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    ready_ = true;
    TakePadsPluggedIn();
}

SdlGamepads::~SdlGamepads() {
    if (!ready_) {
        return;
    }
    for (SDL_GameController* pad : pads_) {
        SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<int> SdlGamepads::Read(bool lookForNew) {
    std::vector<int> pressed;
    if (!ready_ || (pads_.empty() && !lookForNew && SDL_NumJoysticks() == 0)) {
        return pressed;
    }
    SDL_PumpEvents();
    // The queue holds what happened since the last read, in order: the presses are taken from
    // it, everything else (the pads' own reports of their state, which is read below) dropped.
    SDL_Event events[64];
    int count = 0;
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < count; ++i) {
            if (events[i].type == SDL_CONTROLLERBUTTONDOWN) {
                if (const int key = KeyOfButton(events[i].cbutton.button); key != 0) {
                    pressed.push_back(key);
                }
            }
        }
    }
    LetGoOfPadsPulledOut();
    TakePadsPluggedIn();
    TakeDirections();
    return pressed;
}

void SdlGamepads::LetGoOfPadsPulledOut() {
    const auto gone = std::remove_if(pads_.begin(), pads_.end(), [](SDL_GameController* pad) {
        if (SDL_GameControllerGetAttached(pad)) {
            return false;
        }
        SDL_GameControllerClose(pad);
        return true;
    });
    if (gone != pads_.end()) {
        pads_.erase(gone, pads_.end());
        ++generation_;
    }
}

void SdlGamepads::TakePadsPluggedIn() {
    const int joysticks = SDL_NumJoysticks();
    for (int index = 0; index < joysticks; ++index) {
        if (!SDL_IsGameController(index)) {
            continue; // a joystick SDL has no gamepad mapping for
        }
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        const bool known = std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
        });
        if (known) {
            continue;
        }
        if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
            pads_.push_back(pad);
            ++generation_;
        }
    }
}

void SdlGamepads::TakeDirections() {
    held_.reset();
    for (SDL_GameController* pad : pads_) {
        const auto button = [pad](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad, b) != 0;
        };
        held_[Arrow(vk::Left)] = held_[Arrow(vk::Left)] || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        held_[Arrow(vk::Up)] = held_[Arrow(vk::Up)] || button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        held_[Arrow(vk::Right)] =
            held_[Arrow(vk::Right)] || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        held_[Arrow(vk::Down)] = held_[Arrow(vk::Down)] || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        // The stick holds one direction at a time, the one it is pushed furthest; a push
        // exactly along a diagonal counts as across.
        const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        const bool across = std::abs(x) >= std::abs(y);
        if (std::max(std::abs(x), std::abs(y)) > kStickDeadZone) {
            held_.set(Arrow(across ? (x < 0 ? vk::Left : vk::Right) : (y < 0 ? vk::Up : vk::Down)));
        }
    }
}

bool SdlGamepads::Holds(int keyCode) const {
    return IsArrow(keyCode) && held_.test(Arrow(keyCode));
}

std::vector<std::string> SdlGamepads::DeviceFiles() const {
    std::vector<std::string> files;
    for (SDL_GameController* pad : pads_) {
        if (const char* path = SDL_GameControllerPath(pad)) {
            files.emplace_back(path);
        }
    }
    return files;
}

} // namespace zibo
