#pragma once

#include "sdk/core/app_group/app_group_platform_base.hpp"

namespace od::sdk {

/// Shares nothing: keeps the values in this game's own preferences.
class DummyAppGroupPlatform final : public AppGroupPlatformBase {
public:
    void Initialize() override {}
    /// The stored list begins with a comma, so the first key is always the empty text.
    std::vector<std::string> GetKeys() const override;
    bool SetValue(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetValue(const std::string& key) const override;
    bool HasKey(const std::string& key) const;
    void Remove(const std::string& key) override;
    void RemoveAll() override;
};

}  // namespace od::sdk
