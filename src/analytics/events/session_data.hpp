/*
 * Defines the session event's record and the nested records of the player's outside ids. Each
 * record names its fields through a static Describe, which hands the visitor a key, the value and,
 * for some fields, a limit. SessionData passes its Identifications on as one member, which in turn
 * passes lists of the two identification records. The adapter fills most fields, and
 * Qorvmetrics::SendSessionEvent overwrites the address, system version and permissions before the
 * event is built.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/events/event_enums.hpp"

namespace od::analytics {

// An identification is named after one of these, in lower case.
OD_ENUM(AppTrackingPlatform, Appsflyer = 0, Adjust = 1, Unknown = 2);
OD_ENUM(AdMediationPlatform, ApplovinMax = 0, IronSource = 1, Unknown = 2);

/// The player's id with an outside service.
struct Identification {
    std::string name;
    std::string id;

    static void Describe(auto& self, auto& member) {
        member("name", self.name);
        member("id", self.id);
    }
};

/// The same, with the campaign that brought the player.
struct TrackingIdentification : Identification {
    std::string networkName;
    std::string campaignName;
    std::string adSetName;
    std::string adName;
    // Stays true when the adapter has no conversion data and fills in only the name and id.
    bool isOrganic = true;

    static void Describe(auto& self, auto& member) {
        // The derived record itself is passed as self, so the base's keys land beside the
        // campaign's, not in a nested object.
        Identification::Describe(self, member);
        member("network_name", self.networkName);
        member("campaign_name", self.campaignName);
        member("ad_set_name", self.adSetName);
        member("ad_name", self.adName);
        member("is_organic", self.isOrganic);
    }
};

struct Identifications {
    std::optional<std::vector<TrackingIdentification>> attributionId;
    std::optional<std::string> facebookId;
    std::optional<std::string> firebaseInstallationUuid;
    std::optional<std::string> gameAnalyticsId;
    std::optional<std::vector<Identification>> mediationId;
    std::optional<std::string> storeLoginId;

    static void Describe(auto& self, auto& member) {
        member("attribution_id", self.attributionId);
        // The lower bound of 0 matters: a player who is not on Facebook gets an empty string here,
        // not a missing value.
        member("facebook_id", self.facebookId, Length(0, 256));
        member("firebase_installation_uuid", self.firebaseInstallationUuid, Length(0, 256));
        member("game_analyst_id", self.gameAnalyticsId, Length(0, 256));
        member("mediation_id", self.mediationId);
        member("store_login_id", self.storeLoginId, Length(0, 256));
    }
};

struct SessionData {
    // Full makes GenerateEvent add the full user-data record, not the lite one.
    static constexpr EventType kEvent{"session", UserDataKind::Full};

    std::string clientIp;
    Identifications identifications;
    bool isNotificationLogin = false;
    // Empty unless isNotificationLogin is set. After a direct deep link it holds the referrer's id
    // instead of a notification's data.
    std::string notificationId;
    std::string country;
    std::string osVersion;
    bool notificationsEnabled = false;
    bool isGdprCountry = false;
    /// Whether data may be shared.
    bool gdpr = false;
    sdk::ATTStatus attStatus = sdk::ATTStatus::NotDetermined;
    std::optional<std::string> username;
    std::optional<std::string> installSource;

    static void Describe(auto& self, auto& member) {
        member("client_ip", self.clientIp, Rule{.format = Rule::Format::IpAddress});
        member("identifications", self.identifications);
        member("is_notification_login", self.isNotificationLogin);
        member("notification_id", self.notificationId, Length(0, 512));
        // Exactly two characters, so an empty country does not pass. SendSessionEvent puts the
        // locale's in its place first.
        member("country", self.country, Length(2, 2));
        member("os_version", self.osVersion, Length(2, 100));
        member("notifications_enabled", self.notificationsEnabled);
        member("is_gdpr_country", self.isGdprCountry);
        member("gdpr", self.gdpr);
        member("att_status", self.attStatus);
        // May be missing but not empty, which is why the adapter falls back to the user id.
        member("username", self.username, Length(1, 256));
        member("install_source", self.installSource, Length(0, 50));
    }
};

}  // namespace od::analytics
