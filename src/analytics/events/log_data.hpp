/*
 * Describes the general "log" event and the messages it can carry. LogData puts its label and an
 * optional message record into one object, and the message's own Describe fills the nested object.
 * The Rule constants choose how a message member is treated: whether it may be absent on reading,
 * and whether an enumeration travels as a number.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "analytics/events/event_enums.hpp"

namespace od::analytics {

/// A message that says nothing.
struct MessageData {
    static void Describe(auto& /*self*/, auto& /*member*/) {}
};

/// An event of a kind that has no record of its own: a label, and any record as its message.
template <class Message = MessageData>
struct LogData {
    // Makes LogData an EventRecord, so event_name and event_schema_version are written ahead of
    // the members below.
    static constexpr EventType kEvent{"log", UserDataKind::Lite};

    LogData() = default;
    // Leaves the message empty, so the JSON has no "message" member at all. Passing a MessageData
    // to the other constructor writes "message":{} instead.
    explicit LogData(std::string type) : logType(std::move(type)) {}
    LogData(std::string type, Message content) : logType(std::move(type)), message(std::move(content)) {}

    std::string logType;
    std::optional<Message> message;

    static void Describe(auto& self, auto& member) {
        member("log_type", self.logType);
        member("message", self.message);
    }
};

// The back end expects the advert type as a number inside a message, though as a text everywhere else.
inline constexpr Rule kPlain{.isPlain = true};
// The number skips the table of texts: an advert type of value 1 is written as 1, not as
// "interstitial".
inline constexpr Rule kNumbered{.isNumbered = true};
// Being plain matters only to the reader, which leaves a missing member at its default. The writer
// puts the member out regardless.
inline constexpr Rule kPlainNumbered{.isPlain = true, .isNumbered = true};

struct AdErrorMessageData {
    std::string adErrorName;
    std::int64_t adErrorCode = 0;
    // An empty optional is left out of the JSON, and a missing one is reset to empty on reading.
    std::optional<std::string> network;
    sdk::AdType adType = sdk::AdType::Banner;
    std::string adName;
    std::optional<std::string> placementId;

    static void Describe(auto& self, auto& member) {
        member("ad_error_name", self.adErrorName);
        member("ad_error_code", self.adErrorCode);
        member("network", self.network);
        member("ad_type", self.adType, kNumbered);
        member("ad_name", self.adName);
        member("placement_id", self.placementId);
    }
};

struct ErrorMessageData {
    std::string errorType;
    std::optional<std::string> errorSubtype;
    std::int64_t errorCode = 0;
    std::optional<std::string> errorDetail;
    std::string screenName;

    static void Describe(auto& self, auto& member) {
        member("error_type", self.errorType);
        member("error_subtype", self.errorSubtype);
        member("error_code", self.errorCode);
        member("error_detail", self.errorDetail);
        member("screen_name", self.screenName);
    }
};

struct ReinstallMessageData {
    bool playBeforeReclaim = false;
    std::optional<std::string> redundantUserId;

    static void Describe(auto& self, auto& member) {
        member("play_before_reclaim", self.playBeforeReclaim);
        // Has no format rule, unlike user_id in GlobalData, so any text is accepted.
        member("redundant_user_id", self.redundantUserId);
    }
};

struct AudioAdMissedOpportunityMessageData {
    std::string adName;
    sdk::AdType adType = sdk::AdType::Banner;
    std::string network;
    std::string placementId;
    std::string screenName;
    std::string reason;

    static void Describe(auto& self, auto& member) {
        member("ad_name", self.adName, kPlain);
        member("ad_type", self.adType, kPlainNumbered);
        // A plain string rather than an optional: an empty network is still written, as "".
        member("network", self.network, kPlain);
        member("placement_id", self.placementId, kPlain);
        member("screen_name", self.screenName, kPlain);
        member("reason", self.reason, kPlain);
    }
};

struct AdImpressionReadyMessageData {
    std::string adName;
    sdk::AdType adType = sdk::AdType::Banner;
    double cpm = 0;
    std::string cpmCurrency;
    std::string network;
    std::string placementId;
    std::string screenName;

    static void Describe(auto& self, auto& member) {
        member("ad_name", self.adName, kPlain);
        member("ad_type", self.adType, kPlainNumbered);
        // The default bounds still apply, so infinity or NaN throws; within a LogData the path is
        // "message.cpm".
        member("cpm", self.cpm, kPlain);
        member("cpm_currency", self.cpmCurrency, kPlain);
        member("network", self.network, kPlain);
        member("placement_id", self.placementId, kPlain);
        member("screen_name", self.screenName, kPlain);
    }
};

}  // namespace od::analytics
