#pragma once
// How much a test's process reads: the bound on work that a test counts instead of timing it.

#include <cstdint>
#include <fstream>
#include <string>

namespace zibo {

// The bytes this process has read so far, every thread's, from files and pipes alike.
inline std::int64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

} // namespace zibo
