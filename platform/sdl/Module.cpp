// The module's entry point: the platform loads libzibo_sdl.so and asks it for the sound.

#include "platform/sdl/SdlAudio.h"

extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    return new zibo::SdlAudio();
}
