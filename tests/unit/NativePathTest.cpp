// Paths the game builds from the program's folder and its own names with backslashes.

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace zibo {
namespace {

TEST(NativePathTest, OnlyTheGamesOwnNamesHaveTheirBackslashesTurned) {
    struct Case {
        std::string folder;
        std::string name;
        std::string native;
    };
    const Case cases[] = {
        {"/opt/zibo", "\\Data1.dat", "/opt/zibo/Data1.dat"},
        {"/opt/zibo", "\\Support\\intro.mp3", "/opt/zibo/Support/intro.mp3"},
        // Whatever bytes the folder's name holds stay as they are.
        {"/tmp/back\\slash", "\\Data1.dat", "/tmp/back\\slash/Data1.dat"},
        {"/tmp/ends in\\", "\\Support\\1.mp3", "/tmp/ends in\\/Support/1.mp3"},
        {"/tmp/with blank", "\\Data2.dat", "/tmp/with blank/Data2.dat"},
        {"/tmp/-dash", "\\Data3.dat", "/tmp/-dash/Data3.dat"},
        {"/tmp/\xff\xfe not UTF-8", "\\Data4.dat", "/tmp/\xff\xfe not UTF-8/Data4.dat"},
        {"/tmp/\\\\", "\\Data5.dat", "/tmp/\\\\/Data5.dat"},
        // The root folder is the empty text.
        {"", "\\Data1.dat", "/Data1.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NativePath(c.folder + c.name, c.folder), c.native) << c.folder;
    }
    // A path that is not the folder followed by a name has all its backslashes turned.
    EXPECT_EQ(NativePath("/opt/zibo\\Data1.dat", "/opt/zib"), "/opt/zibo/Data1.dat");
    EXPECT_EQ(NativePath("/elsewhere\\x\\y", "/opt/zibo"), "/elsewhere/x/y");
    EXPECT_EQ(NativePath("", "/opt/zibo"), "");
}

} // namespace
} // namespace zibo
