#include "platform/qt/SoundModule.h"

#include <QCoreApplication>
#include <cstdio>
#include <dlfcn.h>
#include <string>

#include "platform/Platform.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/StandardError.h"

namespace zibo {

void SayPlayingWithoutSound(const std::string& why) {
    SayOnStandardError(FillIn(
        QCoreApplication::translate("Errors", "playing without sound: %1").toStdString(), {why}));
}

namespace {

LoadedModule Silent(const std::string& why) {
    SayPlayingWithoutSound(why);
    return {std::make_unique<SilentSoundSystem>(), std::make_unique<NoGamepads>()};
}

} // namespace

LoadedModule LoadSoundModuleFrom(const std::string& path) {
    // The module stays loaded for the life of the program: its code runs until the end.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (module == nullptr) {
        const char* why = dlerror();
        return Silent(why != nullptr ? why : path);
    }
    // A module of another build would call into classes laid out otherwise: it is not used.
    const auto version =
        reinterpret_cast<SoundModuleVersionFunction>(dlsym(module, kSoundModuleVersionName));
    if (version == nullptr || version() != kSoundModuleVersion) {
        return Silent(
            FillIn(QCoreApplication::translate(
                       "Errors", "the sound module %1 belongs to another version of the game")
                       .toStdString(),
                   {path}));
    }
    const auto create =
        reinterpret_cast<CreateSoundSystemFunction>(dlsym(module, kCreateSoundSystem));
    if (create == nullptr) {
        const char* why = dlerror();
        return Silent(why != nullptr ? std::string(why)
                                     : QCoreApplication::translate(
                                           "Errors", "the sound module has no entry point")
                                           .toStdString());
    }
    const auto createPads =
        reinterpret_cast<CreateGamepadsFunction>(dlsym(module, kCreateGamepads));
    // The pads first: the sound's own thread sets SDL's audio up as soon as it starts, and
    // SDL's set-up is not made for two threads at once.
    LoadedModule loaded;
    loaded.pads.reset(createPads != nullptr ? createPads() : new NoGamepads());
    loaded.sound.reset(create());
    return loaded;
}

std::future<LoadedModule> LoadSoundModule(std::function<void()> done) {
    return std::async(std::launch::async, [done = std::move(done)] {
        LoadedModule loaded = LoadSoundModuleFrom(ProgramFolder() + "/" + kSoundModule);
        if (done) {
            done();
        }
        return loaded;
    });
}

} // namespace zibo
