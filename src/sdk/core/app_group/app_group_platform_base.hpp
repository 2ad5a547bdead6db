#pragma once

#include <optional>
#include <string>
#include <vector>

namespace od::sdk {

/// Texts by key, shared between the applications of one group.
class AppGroupPlatformBase {
public:
    virtual ~AppGroupPlatformBase() = default;

    virtual void Initialize() = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    /// False when the value could not be stored.
    virtual bool SetValue(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace od::sdk
