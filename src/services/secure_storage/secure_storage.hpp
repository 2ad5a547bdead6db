#pragma once

#include <map>
#include <string>

namespace od::services {

/// The phone's store of short texts that take part in its cloud backup and so survive a reinstall. Failures throw.
class SecureStorage {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~SecureStorage() = default;

    /// The installed storage, or else the local one.
    static SecureStorage& Current();

    virtual const Values& All() const = 0;
    virtual void Set(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual void RequestBackup() = 0;
};

}  // namespace od::services
