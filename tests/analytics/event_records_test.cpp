/*
 * Checks the JSON text of the analytics records: their keys and order, the rules on their values,
 * reading them back, and joining them under the global data. Most checks go through Written and
 * ReadBack, which turn a RecordError into its message, so good and bad records are compared as
 * plain strings. The constants are valid records, and With changes one member of a copy, so a
 * failure can be traced to that member. EventBuilder is tested last, on records whose keys
 * overlap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "analytics/app_utils.hpp"
#include "analytics/events/event_builder.hpp"
#include "analytics/events/event_data.hpp"
#include "analytics/events/global_data.hpp"
#include "analytics/events/log_data.hpp"
#include "analytics/events/record_union.hpp"
#include "analytics/events/session_data.hpp"
#include "analytics/events/user_data.hpp"

namespace od::analytics {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The record's text, or what is wrong with it.
std::string Written(AnalyticData record) {
    try {
        return record.ToJson();
    } catch (const RecordError& error) {
        return error.what();
    }
}

// Parses the text and writes the record out again, so a round trip can be compared without
// equality on records. Errors in parsing are caught here, errors in writing inside Written.
template <class Record>
std::string ReadBack(std::string_view text) {
    try {
        return Written(analytics::FromJson<Record>(text));
    } catch (const RecordError& error) {
        return error.what();
    }
}

// Value is deduced from the member pointer alone; type_identity_t keeps the last argument out of
// it, so literals and braced lists convert to the member's type. The record is taken by value,
// which leaves the shared constants untouched.
template <class Record, class Value>
Record With(Record record, Value Record::*member, std::type_identity_t<Value> value) {
    record.*member = value;
    return record;
}

const AdImpressionData kImpression{"level_end", sdk::AdType::Rewarded, "", 0, "usd", "net", ""};
const SessionData kSession{.clientIp = "0.0.0.0", .country = "de", .osVersion = "12"};
// The user id has upper-case digits and must pass, so letter case cannot be what fails the user id
// in the rule test.
const GlobalData kGlobal{.userId = "0F8FAD5B-D9CB-469F-A165-70867728950E",
                         .eventUuid = "7c9e6679-7425-40de-944b-e07fc1f90ae7",
                         .appName = "game",
                         .appId = "id",
                         .marketName = sdk::MarketName::SamsungGalaxyAppsStore,
                         .eventTs = "1000000000",
                         .osName = "linux",
                         .deviceLanguage = "en",
                         .idfaGpsAdid = "00000000-0000-0000-0000-000000000000"};

TEST(AnalyticsRecords, KeepTheirKeysInOrderAndLeaveOutWhatIsEmpty) {
    // No diff type is given, yet "sink" is written alongside the amount of -5. A reason step of 0
    // counts as a value and stays.
    EXPECT_EQ(Written(DiffData{.itemId = "gold",
                               .itemType = "Consumable",
                               .itemAmount = -5,
                               .reason = "store",
                               .reasonAction = "buy",
                               .reasonStep = 0,
                               .lastValue = 7}),
              R"({"event_name":"diff","event_schema_version":1,"diff_type":"sink","item_id":"gold",)"
              R"("item_type":"Consumable","item_amount":-5,"reason":"store","reason_action":"buy","reason_step":0,)"
              R"("last_value":7})");
    // An empty placement is still written for this record, and a whole number in a floating-point
    // member keeps its ".0".
    EXPECT_THAT(Written(kImpression), HasSubstr(R"("ad_type":"rewarded","placement_id":"","cpm":0.0,)"));
    // Inside a log message the ad type is a number, while the impression above writes it as a
    // word.
    EXPECT_THAT(Written(LogData("ad_error", AdErrorMessageData{.adType = sdk::AdType::Rewarded})),
                EndsWith(R"("message":{"ad_error_name":"","ad_error_code":0,"ad_type":3,"ad_name":""}})"));
    // Without a message type the "message" key is left out altogether.
    EXPECT_THAT(Written(LogData<>("bare")), EndsWith(R"("log_type":"bare"})"));
    // The float must come out as 0.1 and not as the longer digits it has once widened to double.
    EXPECT_THAT(Written(HyperCasualLevelData{{0, 1, ProgressType::Finish}, "a", 0.1f}),
                EndsWith(R"("progress_type":"finish","level_id":"a","level_time":0.1})"));
    EXPECT_THAT(Written(kGlobal), HasSubstr(R"("market_name":"samsung_galaxy_app_store")"));
}

TEST(AnalyticsRecords, NameTheFirstMemberThatBreaksItsRule) {
    // Each pair holds a record with a broken member and the end of the expected message: the type,
    // then the path to the member, with map keys and list indexes in it, as in
    // ab_test_obj.t.test_id or items[1].item_type. NAN needs its own case because a plain "less
    // than zero" test lets it through. The bad user id differs from kGlobal's, apart from letter
    // case, in one digit: 169f in place of 469F.
    const std::pair<std::string, std::string> cases[] = {
        {Written(With(kImpression, &AdImpressionData::cpm, -0.5)), "double - path: cpm"},
        {Written(With(kImpression, &AdImpressionData::cpm, NAN)), "double - path: cpm"},
        {Written(With(kImpression, &AdImpressionData::adName, std::string(101, 'a'))), "string - path: ad_name"},
        {Written(With(kImpression, &AdImpressionData::cpmCurrency, "€")), "string - path: cpm_currency"},
        {Written(With(kSession, &SessionData::clientIp, "")), "ipv4 or ipv6 - path: client_ip"},
        {Written(With(kGlobal, &GlobalData::userId, "0f8fad5b-d9cb-169f-a165-70867728950e")), "string - path: user_id"},
        {Written(With(kGlobal, &GlobalData::abTestObj, {{"t", {.testId = -1}}})), "long - path: ab_test_obj.t.test_id"},
        {Written(ConsentData{.attStatus = sdk::ATTStatus::NotAvailable}), "AttStatus - path: att_status"},
        {Written(BundleJoinData{"", "t", "n", "", {{{1, 0, "gold"}, {1, 1, ""}}}}),
         "string - path: items[1].item_type"},
        {Written(UserData{.networkReachability = NetworkReach(3)}), "NetworkReachability"},
    };
    for (const auto& [text, problem] : cases) EXPECT_EQ(text, "Cannot marshal type " + problem);

    // Three characters in nine bytes pass, while a single "€", three bytes long, fails above: the
    // length is counted in characters and not in bytes.
    EXPECT_THAT(Written(With(kImpression, &AdImpressionData::cpmCurrency, "€€€")), StartsWith("{"));
    EXPECT_THAT(Written(With(kSession, &SessionData::clientIp, "2001:db8::1")), StartsWith("{"));
    // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD and the record is still
    // written.
    EXPECT_THAT(Written(ClickData{"bad \xFF byte", "b"}), HasSubstr("bad \uFFFD byte"));
}

TEST(AnalyticsRecords, AreReadBackUnderTheSameRules) {
    SessionData session = kSession;
    session.identifications.attributionId = {{{"appsflyer", "7"}, "net", "", "", "", false}};
    EXPECT_EQ(ReadBack<SessionData>(Written(session)), Written(session));
    const GlobalData global = With(kGlobal, &GlobalData::abTestObj, {{"b", {true, 2, "n", "v"}}, {"a", {}}});
    // The lite record reads the text of the full one and must give back the same text, so the two
    // have to keep the same keys in the same order.
    EXPECT_EQ(ReadBack<GlobalLiteData>(Written(global)), Written(global));
    // A null name and absent error fields are accepted here, unlike the absent button_name of a
    // click below.
    EXPECT_THAT(ReadBack<AdImpressionReadyMessageData>(R"({"ad_name": null, "ad_type": 1})"),
                HasSubstr(R"("ad_type":1)"));

    // Left open after the colon, so that each case supplies the screen name and the rest of the
    // object.
    const std::string head = R"({"event_name": "click", "event_schema_version": 1, "screen_name": )";
    EXPECT_EQ(ReadBack<ClickData>(head + R"("", "button_name": "b"})"),
              "Cannot unmarshal type string - path: screen_name");
    EXPECT_THAT(ReadBack<ClickData>(head + R"("s"})"), EndsWith("missing - path: button_name"));

    // One text for each kind of JSON value, with the record as the object. Both 2.5 and 3 are
    // there because an integer must not come back as 3.0.
    for (const std::string& text : {Written(kImpression), std::string("null"), std::string(R"([1,"a"])"),
                                    std::string("true"), std::string("2.5"), std::string("3"), std::string(R"("e")")}) {
        EXPECT_EQ(RecordUnion<AdImpressionData>::FromJson(text).ToJson(), text);
    }
}

// User data that also writes screen_name and items, two keys that BundleJoinData has too, to show
// how EventBuilder settles the clash.
struct Overlap : UserData {
    std::string screenName = "from user data";
    std::vector<Identification> items{{"first", "1"}};

    static void Describe(auto& self, auto& member) {
        // The base's members come first; the two added ones then go through the same visitor.
        UserData::Describe(self, member);
        member("screen_name", self.screenName);
        member("items", self.items);
    }
};

TEST(AnalyticsRecords, AreJoinedUnderTheGlobalData) {
    const BundleJoinData bundle{"id", "t", "n", "from event", {{{1, 0, "gold"}, {2, 1, "life"}}}};
    const Overlap user{{"app", 1, NetworkReach::Carrier}};
    EventBuilder builder(kGlobal);
    // With global data alone there is no event to send, so the result is empty.
    EXPECT_EQ(builder.ToJson(), std::nullopt);

    // The bundle is added on both sides of the user data, yet "from user data" replaces "from
    // event", so the order of calls does not decide. Lists are merged by position: the first item
    // gains the name and id, the second stays as it was. The app name and version move up beside
    // the global keys, and the reachability stays in event_data.
    const std::string text = builder.AddEventData(bundle).AddEventData(user).AddEventData(bundle).ToJson().value();
    EXPECT_THAT(text, StartsWith(R"({"ab_test_obj":{},"user_id":)"));
    EXPECT_THAT(text,
                EndsWith(R"("session_time":0,"user_data_app_name":"app","user_data_version":1,)"
                         R"("event_name":"bundle_join","event_schema_version":1,"event_data":{"bundle_id":"id",)"
                         R"("bundle_type":"t","bundle_name":"n","screen_name":"from user data","items":[)"
                         R"({"item_amount":1,"item_id":0,"item_type":"gold","name":"first","id":"1"},)"
                         R"({"item_amount":2,"item_id":1,"item_type":"life"}],"network_reachability":"carrier"}})"));
}

TEST(AnalyticsRecords, CarryTwoLetterCodes) {
    EXPECT_EQ(TwoLetterCode("DE"), "de");
    EXPECT_EQ(TwoLetterCode("deu"), "de");
    // One character but two bytes long, so a check of the byte length alone would let it pass as a
    // code.
    EXPECT_EQ(TwoLetterCode("é"), "zz");
    // These codes are in upper case, unlike those of TwoLetterCode.
    EXPECT_EQ(LanguageHelper::Get2LetterISOCode(41), "TW");
    EXPECT_EQ(LanguageHelper::Get2LetterISOCode(42), "EN");
}

}  // namespace
}  // namespace od::analytics
