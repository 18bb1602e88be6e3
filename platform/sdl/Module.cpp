// The module's entry points: the platform loads libzibo_sdl.so and asks it for the sound and
// for the gamepads, on a thread of its own that ends soon after. SDL keeps data of its own for
// every thread that calls it (the last error message), which it frees only for threads it has
// made itself: each entry point lets go of it before it returns.

#include <SDL.h>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGamepads.h"

extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    zibo::SoundSystem* sound = new zibo::SdlAudio();
    SDL_TLSCleanup();
    return sound;
}

extern "C" __attribute__((visibility("default"))) zibo::Gamepads* zibo_create_gamepads() {
    zibo::Gamepads* pads = new zibo::SdlGamepads();
    SDL_TLSCleanup();
    return pads;
}
