#pragma once
// Loading the sound module (libzibo_sdl.so, beside the executable) on a thread of its own.

#include <future>
#include <memory>

#include "platform/SoundSystem.h"

namespace zibo {

// Starts loading the module now; done runs on the loading thread once it is loaded.
std::future<std::unique_ptr<SoundSystem>> LoadSoundModule(std::function<void()> done);

} // namespace zibo
