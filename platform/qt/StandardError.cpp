/*
 * Writes a sentence to standard error, prefixed with the program's short name.
 */
#include "platform/qt/StandardError.h"

#include <cerrno>
#include <cstdio>

namespace zibo {

void SayOnStandardError(const std::string& sentence) {
    // glibc's program_invocation_short_name is the started name without its folder.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, sentence.c_str());
}

} // namespace zibo
