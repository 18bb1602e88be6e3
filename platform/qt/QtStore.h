/*
 * Hands each settings call to the SettingsStore for its application, made on first use under the
 * user's config folder and kept for the rest of the run, so later calls reuse its cached read and
 * any values it could not save.
 */
#pragma once
// The per-user settings store: one file per application, $XDG_CONFIG_HOME/<app>/<app>.conf.

#include <map>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace zibo {

class SettingsStore;

class QtStore final : public Store {
  public:
    QtStore();
    ~QtStore() override;

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void UpdateSettings(const std::string& app, const std::function<void()>& change) override;

  private:
    SettingsStore& Of(const std::string& app);

    // Keyed by application name. The map owns each store and never drops one, so the reference Of
    // returns stays good while this object lives.
    std::map<std::string, std::unique_ptr<SettingsStore>> stores_;
};

} // namespace zibo
