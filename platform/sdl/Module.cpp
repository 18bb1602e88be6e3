// The module's entry points: the platform loads libzibo_sdl.so, asks it which version of the
// sound services it was built with, and then for the sound and for the gamepads.

#include <SDL.h>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGamepads.h"

extern "C" __attribute__((visibility("default"))) int zibo_sound_module_version() {
    return zibo::kSoundModuleVersion;
}

// Both are called on the platform's loading thread, which uses SDL for nothing else: what SDL
// keeps for the thread (its last error) goes with it.
extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    auto* sound = new zibo::SdlAudio();
    SDL_TLSCleanup();
    return sound;
}

extern "C" __attribute__((visibility("default"))) zibo::Gamepads* zibo_create_gamepads() {
    auto* pads = new zibo::SdlGamepads();
    SDL_TLSCleanup();
    return pads;
}
