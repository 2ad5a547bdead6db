/*
 * Declares the values that outlive a run as static members, one struct for each saved group.
 * SetInitialValues seeds a group from the older preference keys, so those keys must stay as they
 * are or the old values are not found.
 */
#pragma once

#include <string>

#include "engine/storage/preferences.hpp"
#include "sdk/core/save/save_class.hpp"

/// What the analytics client keeps. Earlier versions kept the same values in the preferences.
namespace od::analytics {

struct QorvmetricsSave {
    static inline std::string Username;

    static void SetInitialValues() { Username = Use<Preferences>().GetString("QORVMETRICS_USERNAME"); }
    OD_SAVE_CLASS("Qorvane.Qorvmetrics.Core.QorvmetricsSave", Synced, Username);
};

// SessionHelper takes a SessionCount of 0 to mean that no session has been counted yet, and then
// starts from the launch count.
struct SessionHelperSave {
    static inline int SessionCount = 0;

    static void SetInitialValues() { SessionCount = Use<Preferences>().GetInt("QORVMETRICS_SESSIONCOUNT"); }
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Modules.QorvmetricsModule.Qorvmetrics.Runtime.Utilities.SessionHelperSave",
                  Synced, SessionCount);
};

struct AppUtilsSave {
    static inline int AppLaunchCount = 0;

    static void SetInitialValues() { AppLaunchCount = Use<Preferences>().GetInt("QORVMETRICS_LAUNCHCOUNT"); }
    OD_SAVE_CLASS("Qorvane.Qorvmetrics.Utilities.AppUtilsSave", Synced, AppLaunchCount);
};

// The one group here marked Local; the others are Synced.
struct QorvmetricsAdapterSave {
    static constexpr std::string_view kSignUpPrefKey = "Qorvmetrics_IsSignedUpKey";

    static inline bool IsSignedUp = false;

    static void SetInitialValues() { IsSignedUp = Use<Preferences>().GetBool(kSignUpPrefKey); }
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Modules.QorvmetricsModule.SDKAdapters.QorvmetricsAdapterSave", Local,
                  IsSignedUp);
};

}  // namespace od::analytics
