/*
 * Declares settings whose values can be supplied remotely, each with a default in the code. The
 * factor lists hold defaults that never rise from one entry to the next.
 */
#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od::sdk {

struct MarketingSDKRemoteConfigs {
    /// Seconds.
    OD_REMOTE_KEY(int, InterstitialCooldown, 30);
    OD_REMOTE_KEY(std::string, ExperimentID);
    OD_REMOTE_KEY(std::vector<float>, BannerConversionValueFactors, 0.2, 0.15, 0.1, 0.09, 0.08, 0.07, 0.07, 0.06, 0.05,
                  0.05, 0.04, 0.04, 0.03, 0.03, 0.03, 0.03, 0.02, 0.02, 0.02, 0.02, 0.02, 0.01);
    OD_REMOTE_KEY(std::vector<float>, InterstitialConversionValueFactors, 3, 2.85, 2.71, 2.57, 2.44, 2.32, 2.21, 2.1,
                  1.99, 1.89, 1.8, 1.71, 1.62, 1.54, 1.46, 1.39, 1.32, 1.25, 1.19, 1.13, 1.08, 1.02);
    // Has 25 defaults where the two lists above have 22, so an index valid here can lie past their
    // ends.
    OD_REMOTE_KEY(std::vector<float>, RewardedConversionValueFactors, 3.5, 3.33, 3.16, 3, 2.85, 2.71, 2.57, 2.44, 2.32,
                  2.21, 2.1, 1.99, 1.89, 1.8, 1.71, 1.62, 1.54, 1.46, 1.39, 1.32, 1.25, 1.19, 1.13, 1.08, 1.02);
};

}  // namespace od::sdk
