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

// The folder of the running executable as the file system names it: the bytes of its path,
// which need not be text in any encoding ("" for the root folder).
std::string ProgramFolder();

// Tells the player, on standard error and in their language, that the game goes on silent, and
// why.
void SayPlayingWithoutSound(const std::string& why);

struct LoadedModule {
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<Gamepads> pads;
};

// Starts loading the module now; done runs on the loading thread once it is loaded. Without the
// module everything is silent and no pad is seen.
std::future<LoadedModule> LoadSoundModule(std::function<void()> done);

} // namespace zibo
