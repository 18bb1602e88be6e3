#include "platform/qt/QtFiles.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <sys/stat.h>

#include "platform/qt/SoundModule.h"

namespace zibo {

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
