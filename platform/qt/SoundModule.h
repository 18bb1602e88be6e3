#pragma once
// Loading the sound module (libzibo_sdl.so, beside the executable) on a thread of its own: the
// sound cues and the music, and the gamepads.

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/sound/Gamepads.h"
#include "platform/sound/SoundSystem.h"

namespace zibo {

// Tells the player, on standard error and in their language, that the game goes on silent, and
// why.
void SayPlayingWithoutSound(const std::string& why);

struct LoadedModule {
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<Gamepads> pads;
};

// Loads the module at the path, on the calling thread. A module that cannot be loaded, has no
// entry point or was built with another version of the sound services is not used: the player
// is told why, and everything is silent.
LoadedModule LoadSoundModuleFrom(const std::string& path);

// Starts loading the module beside the executable now; done runs on the loading thread once it is
// loaded. Without the module everything is silent and no pad is seen.
std::future<LoadedModule> LoadSoundModule(std::function<void()> done);

} // namespace zibo
