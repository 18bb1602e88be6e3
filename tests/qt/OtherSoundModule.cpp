// A sound module of another build, for the loader to refuse: built without a version (as every
// module was before the loader asked for one) or with another version than the program's.
// Were the loader to use it anyway, its entry points end the test program.

#include <cstdlib>

#include "platform/sound/Gamepads.h"
#include "platform/sound/SoundSystem.h"

#ifdef ZIBO_OTHER_VERSION
extern "C" __attribute__((visibility("default"))) int zibo_sound_module_version() {
    return zibo::kSoundModuleVersion + 1;
}
#endif

extern "C" __attribute__((visibility("default"))) zibo::SoundSystem* zibo_create_sound_system() {
    std::abort();
}

extern "C" __attribute__((visibility("default"))) zibo::Gamepads* zibo_create_gamepads() {
    std::abort();
}
