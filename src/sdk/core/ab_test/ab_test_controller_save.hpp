#pragma once

#include <string>

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct ABTestControllerSave {
    /// Empty for a player outside the test.
    static inline std::string CurrentCohort;
    /// The game's version when the cohort was set.
    static inline std::string PlayerVersion;
    static inline bool IsFirstAppLaunch = true;

    static void SetInitialValues();

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.ABTest.ABTestControllerSave", Synced, CurrentCohort, PlayerVersion,
                  IsFirstAppLaunch);
};

}  // namespace od::sdk
