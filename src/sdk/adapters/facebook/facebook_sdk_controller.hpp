#pragma once

#include <functional>
#include <vector>

#include "sdk/adapters/core_controller_base.hpp"

namespace od::sdk {

class FacebookSDKController final : public CoreControllerBase {
public:
    using Callback = std::function<void(bool success)>;

    /// After a failure of the SDK the next call tries again. Without an app id or client token the first callers hear
    /// false and later ones nothing.
    void Initialize(bool dataSharable, Callback onComplete);
    void DataSharableChanged(bool dataSharable);

private:
    void OnSDKAnswer(bool success);
    void ApplyDataSharing() const;
    void Finish(InitializeStatus status);

    std::vector<Callback> _waiting;
    bool _dataSharable = false;
};

}  // namespace od::sdk
