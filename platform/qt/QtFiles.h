#pragma once
// The program's folder, its files and links to the web, on this system.

#include <string>

#include "platform/Platform.h"

namespace zibo {

// The folder of the running executable as the file system names it: the bytes of its path,
// which need not be text in any encoding ("" for the root folder).
std::string ProgramFolder();

class QtFiles final : public Files {
  public:
    // The folder of the running executable, as bytes.
    std::string AppPath() override;
    // A regular file at the game's path (a path below the program's folder).
    bool FileExists(const std::string& path) override;
    // Hands the address to the desktop's web browser.
    void OpenUrl(const std::string& url) override;

  private:
    std::string appPath_;
};

} // namespace zibo
