#pragma once

#include "services/cloud_sync/cloud_sync.hpp"

namespace od::services {

/// A folder stands for the cloud, so data folders that share it stay in step. Of two changes to one entry, the one that
/// is uploaded later wins; a record counts as replaced when its owner changes.
class LocalCloudSync : public CloudSync {
public:
    explicit LocalCloudSync(std::filesystem::path cloudFolder) : _cloudFolder(std::move(cloudFolder)) {}

    /// Accepts any token but an empty one.
    Routine LogIn(std::string appId, std::string token) override;
    bool HasUser() const override { return _hasUser; }
    std::shared_ptr<SyncedDatabase> Open(const std::filesystem::path& file, std::string_view key) override;

private:
    std::filesystem::path _cloudFolder;
    bool _hasUser = false;
};

}  // namespace od::services
