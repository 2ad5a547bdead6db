#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "services/event_parameters.hpp"

namespace od::services {

OD_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);
OD_ENUM(AdEventAction, Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived);
OD_ENUM(AdEventType, Banner, Interstitial, RewardedVideo);
OD_ENUM(AdEventError, Undefined, Unknown, Offline, NoFill, InternalError);

/// The analytics service that is made for games: it knows levels and adverts.
class GameplayAnalytics {
public:
    struct PlatformSettings {
        std::string name;
        std::string gameKey;
        std::string secretKey;
        /// The version that events are reported under.
        std::string build;
    };
    struct Settings {
        std::vector<PlatformSettings> platforms;
        /// Report the game's plain version instead of the platform's `build`.
        bool usePlayerSettingsBuildNumber = true;
    };
    struct AdEvent {
        AdEventAction action = AdEventAction::Undefined;
        AdEventType type = AdEventType::Banner;
        std::string placement;
        std::string adUnit;
        std::optional<AdEventError> error;
    };

    virtual ~GameplayAnalytics() = default;

    /// The service's own settings, to be changed before `Initialize`.
    virtual Settings& GetSettings() = 0;
    virtual void Initialize() = 0;
    /// Events are dropped while this is off.
    virtual void SetEventSubmissionEnabled(bool enabled) = 0;
    virtual void SetCustomId(const std::string& userId) = 0;

    virtual void NewDesignEvent(const std::string& id, std::optional<float> value, const EventParameters& fields) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void NewAdEvent(const AdEvent& event) = 0;
};

}  // namespace od::services
