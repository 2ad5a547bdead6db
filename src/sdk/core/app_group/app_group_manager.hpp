/*
 * Gives the rest of the SDK one place to read and write the app group's texts, by handing each
 * call straight to the platform it owns. It caches nothing, so results and failures are the
 * platform's own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/app_group/app_group_platform_base.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

class AppGroupManager final : public ManagerBase {
public:
    AppGroupManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;

    std::vector<std::string> GetKeys() const { return _platform->GetKeys(); }
    bool SetValue(const std::string& key, const std::string& value) { return _platform->SetValue(key, value); }
    std::optional<std::string> GetValue(const std::string& key) const { return _platform->GetValue(key); }
    void Remove(const std::string& key) { _platform->Remove(key); }
    void RemoveAll() { _platform->RemoveAll(); }

private:
    // Set once in the constructor and dereferenced without a check by all the methods above, so it
    // must not be null.
    std::unique_ptr<AppGroupPlatformBase> _platform;
};

}  // namespace od::sdk
