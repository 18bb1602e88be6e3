/*
 * Finds the running executable's folder through /proc/self/exe and keeps it after the first call
 * to AppPath; FileExists resolves a game path with NativePath below that folder and accepts only
 * regular files.
 */
#include "platform/qt/QtFiles.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace zibo {

std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    // A link that fills the whole buffer may have been cut short, so it counts as a failure, and
    // the current folder stands in.
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) {
        return ".";
    }
    path.resize(static_cast<std::size_t>(n));
    // A program replaced while it runs reads as "/folder/zibo (deleted)": the folder stays.
    return path.substr(0, path.rfind('/'));
}

std::string QtFiles::AppPath() {
    if (appPath_.empty()) {
        appPath_ = ProgramFolder();
    }
    return appPath_;
}

bool QtFiles::FileExists(const std::string& path) {
    struct stat st;
    return ::stat(NativePath(path, AppPath()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void QtFiles::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace zibo
