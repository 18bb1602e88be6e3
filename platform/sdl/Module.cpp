// The module's entry point: the platform loads libzibo_sdl.so and asks it for the sound.

#include <SDL.h>

#include "platform/sdl/SdlAudio.h"

// Called on the platform's loading thread, which uses SDL for nothing else: what SDL keeps for
// the thread (its last error) goes with it.
extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    auto* sound = new zibo::SdlAudio();
    SDL_TLSCleanup();
    return sound;
}
