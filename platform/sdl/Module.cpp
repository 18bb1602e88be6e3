// The module's entry points: the platform loads libzibo_sdl.so and asks it for the sound and
// for the gamepads, both on its loading thread.

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGamepads.h"

extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    return new zibo::SdlAudio();
}

extern "C" __attribute__((visibility("default"))) zibo::Gamepads* zibo_create_gamepads() {
    return new zibo::SdlGamepads();
}
