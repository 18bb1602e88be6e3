// Loading the sound module: a module of another build beside the program is not used; the game
// goes on silent and says why.

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

#include "platform/qt/SoundModule.h"

namespace zibo {
namespace {

TEST(SoundModuleTest, AModuleOfAnotherBuildLeavesTheGameSilentAndSaysWhy) {
    struct Case {
        const char* what;
        std::string path;
        std::string told;
    };
    const std::string unversioned =
        std::string(ZIBO_TEST_MODULES_DIR) + "/libzibo_sdl_unversioned.so";
    const std::string other = std::string(ZIBO_TEST_MODULES_DIR) + "/libzibo_sdl_other_version.so";
    const std::string missing = std::string(ZIBO_TEST_MODULES_DIR) + "/libzibo_sdl_missing.so";
    // Each line begins with the name the program was started by, as on a terminal.
    const std::string prefix = std::string(program_invocation_short_name) + ": ";
    const Case cases[] = {
        {"built before modules had a version", unversioned,
         prefix + "playing without sound: the sound module " + unversioned +
             " belongs to another version of the game\n"},
        {"built with another version", other,
         prefix + "playing without sound: the sound module " + other +
             " belongs to another version of the game\n"},
        {"missing", missing, prefix + "playing without sound: " + missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        const LoadedModule loaded = LoadSoundModuleFrom(c.path);
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_NE(loaded.sound, nullptr);
        ASSERT_NE(loaded.pads, nullptr);
        EXPECT_NE(dynamic_cast<SilentSoundSystem*>(loaded.sound.get()), nullptr);
        EXPECT_NE(dynamic_cast<NoGamepads*>(loaded.pads.get()), nullptr);
        EXPECT_FALSE(loaded.sound->Available());
        EXPECT_EQ(told.substr(0, c.told.size()), c.told);
    }
}

} // namespace
} // namespace zibo
