#include "platform/qt/SoundModule.h"

#include <QCoreApplication>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/qt/StandardError.h"

namespace zibo {

std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) {
        return ".";
    }
    path.resize(static_cast<std::size_t>(n));
    // A program replaced while it runs reads as "/folder/zibo (deleted)": the folder stays.
    return path.substr(0, path.rfind('/'));
}

void SayPlayingWithoutSound(const std::string& why) {
    SayOnStandardError(FillIn(
        QCoreApplication::translate("Errors", "playing without sound: %1").toStdString(), {why}));
}

namespace {

LoadedModule Load() {
    // The module stays loaded for the life of the program: its code runs until the end.
    const std::string path = ProgramFolder() + "/" + kSoundModule;
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    const auto create =
        module == nullptr
            ? nullptr
            : reinterpret_cast<CreateSoundSystemFunction>(dlsym(module, kCreateSoundSystem));
    if (create == nullptr) {
        const char* why = dlerror();
        const std::string reason =
            why != nullptr
                ? std::string(why)
                : QCoreApplication::translate("Errors", "the sound module has no entry point")
                      .toStdString();
        SayPlayingWithoutSound(reason);
        return {std::make_unique<SilentSoundSystem>(), std::make_unique<NoGamepads>()};
    }
    // The pads first: the sound's own thread sets SDL's audio up as soon as it starts, and
    // SDL's set-up is not made for two threads at once.
    LoadedModule loaded;
    const auto createPads =
        reinterpret_cast<CreateGamepadsFunction>(dlsym(module, kCreateGamepads));
    loaded.pads.reset(createPads != nullptr ? createPads() : new NoGamepads());
    loaded.sound.reset(create());
    return loaded;
}

} // namespace

std::future<LoadedModule> LoadSoundModule(std::function<void()> done) {
    return std::async(std::launch::async, [done = std::move(done)] {
        LoadedModule loaded = Load();
        if (done) {
            done();
        }
        return loaded;
    });
}

} // namespace zibo
