/*
 * Defines the records that analytics events are made of. Each event record pairs plain fields with
 * a constant kEvent, which holds the event's name and the kind of user data it goes with, and a
 * Describe that passes the fields to a visitor under their JSON names, some with limits. Since
 * EventBuilder merges records by those names, two records joined in one event overwrite each other
 * where a name is shared, such as "type" or "screen_name".
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/event_enums.hpp"

namespace od::analytics {

// The ad name, currency and network start empty, which is outside their limits, so whoever fills
// the record must set all three. The placement and the screen carry no limit.
struct AdImpressionData {
    static constexpr EventType kEvent{"ad_impression", UserDataKind::Lite};

    std::string adName;
    sdk::AdType adType = sdk::AdType::Banner;
    std::string placementId;
    double cpm = 0;
    std::string cpmCurrency;
    std::string network;
    std::string screenName;

    // Both parameters are templates, so one listing can serve a const record as well as one that
    // is being changed. A field left out here does not reach the visitor. The quoted name is what
    // the event carries, so a C++ field can be renamed without changing the JSON.
    static void Describe(auto& self, auto& member) {
        member("ad_name", self.adName, Length(1, 100));
        member("ad_type", self.adType);
        member("placement_id", self.placementId);
        member("cpm", self.cpm, AtLeast(0));
        // Exactly three characters, as in "USD".
        member("cpm_currency", self.cpmCurrency, Length(3, 3));
        member("network", self.network, Length(1, 256));
        member("screen_name", self.screenName);
    }
};

// Both names must be filled, as an empty one falls below Length(1).
struct ClickData {
    static constexpr EventType kEvent{"click", UserDataKind::Lite};

    std::string screenName;
    std::string buttonName;

    static void Describe(auto& self, auto& member) {
        member("screen_name", self.screenName, Length(1));
        member("button_name", self.buttonName, Length(1));
    }
};

// A consent event carries these names as they stand.
OD_ENUM(ConsentResult, accept = 0, reject = 1);
OD_ENUM(GameScreen, sign_up = 0, pre_rating_popup = 1);

// The defaults all fit the limits, so a field that was forgotten goes unnoticed. Action, type and
// screen are plain text, so a value of the enums above has to be turned into its name first.
struct ConsentData {
    static constexpr EventType kEvent{"consent", UserDataKind::Lite};

    bool isGdprCountry = false;
    /// Whether data may be shared.
    bool gdpr = false;
    bool notificationsEnabled = false;
    sdk::ATTStatus attStatus = sdk::ATTStatus::NotDetermined;
    std::string action;
    std::string type;
    std::string screen;

    static void Describe(auto& self, auto& member) {
        member("is_gdpr_country", self.isGdprCountry);
        member("gdpr", self.gdpr);
        member("notifications_enabled", self.notificationsEnabled);
        member("att_status", self.attStatus);
        member("action", self.action, Length(0, 256));
        member("type", self.type, Length(0, 256));
        member("screen", self.screen, Length(0, 256));
    }
};

/// A change of an item's amount.
struct DiffData {
    static constexpr EventType kEvent{"diff", UserDataKind::Full};

    DiffType diffType = DiffType::Sink;
    std::string itemId;
    std::string itemType;
    // Without a limit, so zero and negative amounts are accepted as they are.
    std::int64_t itemAmount = 0;
    std::string reason;
    std::string reasonAction;
    // Leave an optional field unset when there is nothing to tell; an empty string would fall
    // below the lower limit of 1.
    std::optional<std::string> reasonId;
    std::optional<std::int64_t> reasonStep;
    std::optional<std::string> reasonEventUuid;
    std::optional<std::string> transactionId;
    /// The amount after the change.
    std::int64_t lastValue = 0;

    static void Describe(auto& self, auto& member) {
        member("diff_type", self.diffType);
        member("item_id", self.itemId, Length(1, 50));
        member("item_type", self.itemType, Length(2, 50));
        member("item_amount", self.itemAmount);
        member("reason", self.reason, Length(1, 50));
        member("reason_action", self.reasonAction, Length(2, 50));
        member("reason_id", self.reasonId, Length(1, 50));
        member("reason_step", self.reasonStep);
        member("reason_event_uuid", self.reasonEventUuid, Length(1, 50));
        // An id shorter than 36 characters does not fit, so a short one of another form cannot be
        // put here.
        member("transaction_id", self.transactionId, Length(36, 256));
        member("last_value", self.lastValue);
    }
};

/// The player's state in a live event.
struct EventData {
    // The event's type has no length limit, unlike the three other texts, which may be empty but
    // not longer than 50. Of the numbers, the join count alone has a lower bound.
    static constexpr EventType kEvent{"event", UserDataKind::Full};

    std::int64_t eventId = 0;
    std::string eventType;
    std::string joinType;
    std::int64_t missionId = 0;
    std::string missionType;
    std::int64_t claimedMissions = 0;
    std::int64_t totalMissions = 0;
    std::string missionStatus;
    std::int64_t joinCount = 0;

    static void Describe(auto& self, auto& member) {
        member("event_id", self.eventId);
        member("event_type", self.eventType);
        member("join_type", self.joinType, Length(0, 50));
        member("mission_id", self.missionId);
        member("mission_type", self.missionType, Length(0, 50));
        member("claimed_missions", self.claimedMissions);
        member("total_missions", self.totalMissions);
        member("mission_status", self.missionStatus, Length(0, 50));
        member("join_count", self.joinCount, AtLeast(0));
    }
};

// Repeats the first three members of EventData under the same JSON names, but goes with the lite
// user data.
struct EventJoinData {
    static constexpr EventType kEvent{"event_join", UserDataKind::Lite};

    std::int64_t eventId = 0;
    std::string eventType;
    std::string joinType;

    static void Describe(auto& self, auto& member) {
        member("event_id", self.eventId);
        member("event_type", self.eventType);
        member("join_type", self.joinType, Length(0, 50));
    }
};

// Has no kEvent because it is not an event of its own: it is an element of the item lists in
// BundleJoinData and IAPData. Its item id is a number, while the one in DiffData is text.
struct IAPItemData {
    std::int64_t itemAmount = 0;
    std::int64_t itemId = 0;
    std::string itemType;

    static void Describe(auto& self, auto& member) {
        member("item_amount", self.itemAmount);
        member("item_id", self.itemId);
        member("item_type", self.itemType, Length(1, 50));
    }
};

/// A bundle was shown.
struct BundleJoinData {
    static constexpr EventType kEvent{"bundle_join", UserDataKind::Full};

    std::string bundleId;
    std::string bundleType;
    std::string bundleName;
    // Sent as "screen_name", unlike the screen of ConsentData, which is sent as "screen".
    std::string screen;
    // An unset list and an empty one are different values, so choose between them on purpose.
    std::optional<std::vector<IAPItemData>> items;

    static void Describe(auto& self, auto& member) {
        // The id may be empty, but the type and the name need at least one character.
        member("bundle_id", self.bundleId, Length(0, 128));
        member("bundle_type", self.bundleType, Length(1, 50));
        member("bundle_name", self.bundleName, Length(1, 200));
        member("screen_name", self.screen);
        member("items", self.items);
    }
};

/// A purchase.
struct IAPData {
    static constexpr EventType kEvent{"iap", UserDataKind::Full};

    std::string productName;
    std::string productId;
    std::string productType;
    double price = 0;
    // The local price and its currency are separate optionals and nothing here ties them together,
    // so the code that fills one has to see to the other.
    std::optional<double> localPrice;
    std::optional<std::string> localCurrency;
    std::string receiptInfo;
    std::optional<std::vector<IAPItemData>> items;
    // Has three states: unset says nothing about the receipt, which is not the same as false.
    std::optional<bool> duplicateReceipt;
    std::optional<std::string> screenName;

    static void Describe(auto& self, auto& member) {
        member("product_name", self.productName, Length(1, 128));
        member("product_id", self.productId, Length(1, 128));
        member("product_type", self.productType, Length(1, 50));
        member("price", self.price, AtLeast(0));
        member("local_price", self.localPrice, AtLeast(0));
        member("local_currency", self.localCurrency, Length(3, 3));
        // May be empty; a receipt of more than 2048 characters is over the limit.
        member("receipt_info", self.receiptInfo, Length(0, 2048));
        member("items", self.items);
        member("duplicate_receipt", self.duplicateReceipt);
        member("screen_name", self.screenName, Length(0, 128));
    }
};

/// What a level event's progress is measured in; the event carries the name as it stands.
OD_ENUM(LevelProgress, experience = 0);

// The defaults, from level 0 to level 1 with progress Start, already satisfy the limits. The two
// levels are checked separately, not against each other.
struct LevelData {
    static constexpr EventType kEvent{"level", UserDataKind::Lite};

    std::int64_t oldLevel = 0;
    std::int64_t newLevel = 1;
    ProgressType progressType = ProgressType::Start;
    std::optional<std::string> progressDetail;

    static void Describe(auto& self, auto& member) {
        member("old_level", self.oldLevel, AtLeast(0));
        member("new_level", self.newLevel, AtLeast(1));
        member("progress_type", self.progressType);
        member("progress_detail", self.progressDetail, Length(1, 50));
    }
};

// Inherits kEvent, so it too is sent as "level" with the lite user data.
struct HyperCasualLevelData : LevelData {
    std::string levelId;
    /// In seconds.
    std::optional<float> levelTime;

    static void Describe(auto& self, auto& member) {
        // This Describe hides the base's, so without the call the four level members would be
        // missing from the event.
        LevelData::Describe(self, member);
        member("level_id", self.levelId, Length(1));
        member("level_time", self.levelTime);
    }
};

// A sign-up without a referral can leave the token empty, since its lower limit is 0. The flag and
// the token are not checked against each other.
struct SignUpData {
    static constexpr EventType kEvent{"sign_up", UserDataKind::Lite};

    std::string clientIp;
    bool isReferred = false;
    std::string referenceToken;

    static void Describe(auto& self, auto& member) {
        member("client_ip", self.clientIp);
        member("is_referred", self.isReferred);
        member("reference_token", self.referenceToken, Length(0, 512));
    }
};

struct SocialData {
    static constexpr EventType kEvent{"social", UserDataKind::Full};

    std::string type;
    std::string action;
    std::string reason;
    // Unset and empty are both accepted here, as the lower limit is 0.
    std::optional<std::string> detail;

    static void Describe(auto& self, auto& member) {
        member("type", self.type, Length(0, 50));
        member("action", self.action, Length(0, 50));
        member("reason", self.reason, Length(0, 50));
        member("detail", self.detail, Length(0, 200));
    }
};

// No member has a limit, so empty names and a step of 0 pass as they are.
struct TutorialData {
    static constexpr EventType kEvent{"tutorial", UserDataKind::Full};

    std::int64_t step = 0;
    std::string stepName;
    std::string tutorialName;

    static void Describe(auto& self, auto& member) {
        member("step", self.step);
        member("step_name", self.stepName);
        member("tutorial_name", self.tutorialName);
    }
};

// The progression type must be filled, and the level may be 0 but not negative. The upgrade type
// starts as Bundle, so any other kind has to be set explicitly.
struct UpgradeData {
    static constexpr EventType kEvent{"upgrade", UserDataKind::Full};

    std::string progressionType;
    std::int64_t progressionId = 0;
    std::int64_t progressionLevel = 0;
    UpgradeType upgradeType = UpgradeType::Bundle;

    static void Describe(auto& self, auto& member) {
        member("progression_type", self.progressionType, Length(1, 50));
        member("progression_id", self.progressionId);
        member("progression_level", self.progressionLevel, AtLeast(0));
        member("upgrade_type", self.upgradeType);
    }
};

}  // namespace od::analytics
