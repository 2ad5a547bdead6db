#pragma once

#include <string>
#include <vector>

#include "sdk/adapters/core_controller_base.hpp"

namespace od::sdk {

class FirebaseSDKController final : public CoreControllerBase {
public:
    /// Calls `onReady` once Firebase is up, at once if it is already, and never if it cannot run on this device.
    void Initialize(bool dataSharable, Action onReady);

    // Empty until they arrive, a little after the start.
    const std::string& InstallationsId() const { return _installationsId; }
    const std::string& InstallationsToken() const { return _installationsToken; }

private:
    void InitializeFinished();
    void FetchInstallation();

    std::vector<Action> _waiting;
    std::string _installationsId;
    std::string _installationsToken;
};

}  // namespace od::sdk
