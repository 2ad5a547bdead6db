/*
 * Plain data and enumerations passed between an audio advert platform, the manager that listens to
 * it and the analytics calls that record the outcome.
 */
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"

namespace od::sdk {

/// The banner that goes with the sound.
OD_ENUM(AudioAdBannerSize, None = 0, Medium = 1, Large = 2);
// The manager logs the name of each result except `Finished`, in snake case, as the reason for a
// missed opportunity, so renaming one changes what analytics receives.
OD_ENUM(AudioAdRequestResult, Unknown = 0, Finished = 1, NoAdAvailable = 2, SkippableRequestBelowVolumeThreshold = 3,
        Failed = 4, FrequencyCapReached = 5);
OD_ENUM(AudioAdPlaybackResult, Unknown = 0, Finished = 1, Skipped = 2, Stopped = 3, Canceled = 4, Failed = 5);
OD_ENUM(AudioAdPauseReason, Unknown = 0, PhoneVolumeLowered = 1, PhoneMuted = 2, PauseMethodCalled = 3,
        AppInBackground = 4, TimeScaleSetToZero = 5);

struct AudioAdInfo {
    float EstimatedRevenue = 0;
    float EstimatedCpm = 0;
    DateTime ExpiryTime = {};
    AudioClip AudioAssetClip = {};
    /// Seconds.
    float AudioAssetDuration = 0;
};

struct GeoAvailability {
    bool AdsAvailable = false;
    std::string Geo = {};
    float EstimatedRevenue = 0;
    float EstimatedCpm = 0;
};

}  // namespace od::sdk
