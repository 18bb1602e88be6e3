#pragma once
// Loading the sound module (libzibo_sdl.so, beside the executable) on a thread of its own.

#include <future>
#include <memory>
#include <string>

#include "platform/SoundSystem.h"

namespace zibo {

// The folder of the running executable as the file system names it: the bytes of its path,
// which need not be text in any encoding ("" for the root folder).
std::string ProgramFolder();

// Starts loading the module now; done runs on the loading thread once it is loaded.
std::future<std::unique_ptr<SoundSystem>> LoadSoundModule(std::function<void()> done);

} // namespace zibo
