#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od::sdk {

/// Each key may describe, in JSON, one A/B test that the player takes part in.
struct ABRemoteConfigs {
    OD_REMOTE_KEY(std::string, ABTestConfig1);
    OD_REMOTE_KEY(std::string, ABTestConfig2);
    OD_REMOTE_KEY(std::string, ABTestConfig3);
    OD_REMOTE_KEY(std::string, ABTestConfig4);
    OD_REMOTE_KEY(std::string, ABTestConfig5);
    OD_REMOTE_KEY(std::string, ABTestConfig6);
    OD_REMOTE_KEY(std::string, ABTestConfig7);
    OD_REMOTE_KEY(std::string, ABTestConfig8);
    OD_REMOTE_KEY(std::string, ABTestConfig9);
    OD_REMOTE_KEY(std::string, ABTestConfig10);
};

struct StoreRemoteConfigs {
    /// An `IAPInfo` in JSON.
    OD_REMOTE_KEY(std::string, IAPInfoConfig);
};

}  // namespace od::sdk
