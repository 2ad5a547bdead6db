/*
 * Holds the values common to analytics events, together with the rules they must meet. Describe is
 * handed either a RecordWriter with a const record or a RecordReader with a mutable one, so a
 * single list of members fixes the names, order and checks for both directions. A broken rule
 * raises RecordError.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analytics/events/event_enums.hpp"

namespace od::analytics {

struct ABTestData {
    bool isForNewUser = false;
    std::int64_t testId = 0;
    std::string testName;
    std::string testVariant;

    static void Describe(auto& self, auto& member) {
        member("is_for_new_user", self.isForNewUser);
        // A test stored under the key "k" with testId -1 fails with the path
        // "ab_test_obj.k.test_id".
        member("test_id", self.testId, AtLeast(0));
        member("test_name", self.testName);
        member("test_variant", self.testVariant);
    }
};

/// The top level of every event: the device, the install and the session.
struct GlobalData {
    // A list of pairs is written as one object, keyed by the first of each pair and in list order.
    std::vector<std::pair<std::string, ABTestData>> abTestObj;
    std::string userId;
    std::int64_t sessionId = 0;
    std::string eventUuid;
    std::string appName;
    std::string appId;
    sdk::MarketName marketName = sdk::MarketName::Unknown;
    /// Unix seconds.
    std::string eventTs;
    std::int64_t globalSchemaVersion = 1;
    bool isAdmin = false;
    std::string osName;
    std::string deviceLanguage;
    std::string idfaGpsAdid;
    std::string idfv;
    std::int64_t appVersion = 0;
    sdk::GameType gameType = sdk::GameType::HyperCasual;
    std::string serverRegion;
    /// In seconds.
    std::int64_t sessionTime = 0;

    static void Describe(auto& self, auto& member) {
        constexpr Rule kRandomUuid{.format = Rule::Format::Version4Uuid};
        member("ab_test_obj", self.abTestObj);
        // The default empty text breaks this rule, so the id must be set before the record is
        // written.
        member("user_id", self.userId, kRandomUuid);
        member("session_id", self.sessionId);
        member("event_uuid", self.eventUuid, kRandomUuid);
        member("app_name", self.appName, Length(1));
        member("app_id", self.appId, Length(1));
        member("market_name", self.marketName);
        // Exactly ten characters, so a count of milliseconds with thirteen digits is refused. Only
        // the length is checked.
        member("event_ts", self.eventTs, Length(10, 10));
        member("global_schema_version", self.globalSchemaVersion);
        member("is_admin", self.isAdmin);
        member("os_name", self.osName, Length(1, 10));
        member("device_language", self.deviceLanguage, Length(2, 2));
        // Looser than the rule for user_id: a UUID of any version fits.
        member("idfa_gps_adid", self.idfaGpsAdid, Rule{.format = Rule::Format::Uuid});
        member("idfv", self.idfv);
        member("app_version", self.appVersion);
        member("game_type", self.gameType);
        member("server_region", self.serverRegion);
        member("session_time", self.sessionTime, AtLeast(0));
    }
};

// Inherits Describe, so its JSON is the same as that of its base.
struct GlobalLiteData : GlobalData {};

}  // namespace od::analytics
