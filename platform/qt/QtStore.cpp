#include "platform/qt/QtStore.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "platform/qt/SettingsStore.h"

namespace zibo {

namespace {

// Where the user's settings go: $XDG_CONFIG_HOME, or ~/.config when it is not set to an
// absolute path. Taken as bytes, like any path.
std::string UserConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return config;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config";
    }
    return QFile::encodeName(QDir::homePath()).toStdString() + "/.config";
}

} // namespace

QtStore::QtStore() = default;
QtStore::~QtStore() = default;

SettingsStore& QtStore::Of(const std::string& app) {
    std::unique_ptr<SettingsStore>& store = stores_[app];
    if (!store) {
        // Organisation and application share the name, where QSettings keeps a user's settings:
        // $XDG_CONFIG_HOME/Zibo/Zibo.conf. The table is the user's own; nothing is taken from a
        // system-wide file.
        store =
            std::make_unique<SettingsStore>(UserConfigFolder() + "/" + app + "/" + app + ".conf");
    }
    return *store;
}

std::string QtStore::GetSetting(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& defaultValue) {
    // Read afresh whenever another run may have written since.
    return Of(app).Get(section, key, defaultValue);
}

void QtStore::SaveSetting(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) {
    Of(app).Set(section, key, value);
}

void QtStore::UpdateSettings(const std::string& app, const std::function<void()>& change) {
    Of(app).Update(change);
}

} // namespace zibo
