/*
 * Checks how remote values reach the fields of config structs, first on a bare
 * RemoteConfigRegistry and then through a running SDK. The early tests register a struct and
 * assign texts to its keys directly, reading the result back as text or from the static field. The
 * RemoteConfigTest cases go the whole way: Publish or an installed service supplies JSON,
 * CreateSdk starts the manager, and Fetched runs the engine until the wait for the service has
 * ended. Whatever is to shape the start, such as published values or module settings, is therefore
 * put in place before CreateSdk.
 */
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/remote_config/remote_config_manager_save.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/managers/iap/iap_info.hpp"
#include "services/remote_config/local_remote_config_service.hpp"
#include "support/log_capture.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

// The numbers have gaps, so a value cannot be mistaken for its position: Rotten is third in the
// list but is written as 5.
OD_ENUM(Ripeness, Green = 0, Ripe = 2, Rotten = 5);

// One key for each kind of value. The first test walks its table alongside Keys(), so a key added
// or moved here needs the same change there.
struct OrchardConfig {
    OD_REMOTE_KEY(bool, TestOpen, true);
    OD_REMOTE_KEY(int, TestTrees, 12);
    // Five thousand million does not fit in 32 bits, so a narrowing on the way would show at once.
    OD_REMOTE_KEY(std::int64_t, TestSeeds, 5'000'000'000);
    OD_REMOTE_KEY(float, TestShade, 30);
    OD_REMOTE_KEY(double, TestYield, 0.1);
    OD_REMOTE_KEY(std::string, TestName, "north");
    OD_REMOTE_KEY(Ripeness, TestRipeness, Ripeness::Ripe);
    OD_REMOTE_KEY(std::vector<bool>, TestGates, true, false);
    OD_REMOTE_KEY(std::vector<int>, TestRows, 3);
    OD_REMOTE_KEY(std::vector<float>, TestSlopes, 1.5, 2);
    // Declared without a default, which makes it an empty list whose text is empty.
    OD_REMOTE_KEY(std::vector<std::string>, TestKinds);
};

// The arguments after the name are the least value, the greatest value and the default. The range
// test picks these keys by index, so their order matters.
struct FencedConfig {
    OD_REMOTE_KEY_WITHIN(int, TestLadders, 1, 10, 3);
    OD_REMOTE_KEY_WITHIN(float, TestRest, 0.5f, 2, 1);
    // Widened to double, 0.01f becomes 0.00999999977..., so a message that says 0.01 shows that
    // the float kept its own precision.
    OD_REMOTE_KEY_WITHIN(float, TestDew, 0.01f, 1000, 1);
    OD_REMOTE_KEY_WITHIN(int, TestBaskets, 0, kNoMost, 100);
};

// A check refuses by throwing std::invalid_argument, the same type that Assign throws for a text
// it cannot read. "ab" has two characters and is refused; the default "rows" has four and passes.
void RefuseShortPlans(std::string_view text) {
    if (text.size() < 3) throw std::invalid_argument("too short");
}

struct CheckedConfig {
    OD_REMOTE_KEY_CHECKED(std::string, TestPlan, RefuseShortPlans, "rows");
};

// Takes a key name that OrchardConfig already has, with another default, so that 99 or 12 tells
// which declaration won.
struct ClashingConfig {
    OD_REMOTE_KEY(int, TestTrees, 99);
};

TEST(RemoteKeys, ReadAndWriteTheTextsOfTheService) {
    RemoteConfigRegistry registry;
    registry.Add<OrchardConfig>();
    struct Case {
        std::string_view name, initial, given, result;
        std::vector<std::string_view> refused;
    };
    // Numbers and list items lose the blanks around them, even a no-break space, while a plain
    // string keeps its own. 2147483648 is one more than an int holds, and 9007199254740993 is 2^53
    // + 1, which a double would round to ...992. The enum is given by name but written as its
    // number. A doubled underscore is an empty item: refused among ints, kept among strings.
    const std::vector<Case> cases{
        {"TestOpen", "1", "False", "0", {"maybe", "2", "", " "}},
        {"TestTrees", "12", " -7 ", "-7", {"abc", "", "1.5", "2147483648"}},
        {"TestSeeds", "5000000000", "9007199254740993", "9007199254740993", {"1e30"}},
        {"TestShade", "30", "0.5", "0.5", {"0,5", "nan", "inf", "1e60"}},
        {"TestYield", "0.1", "1e-3", "0.001", {"x"}},
        {"TestName", "north", " a_b ", " a_b ", {}},
        {"TestRipeness", "2", "Rotten", "5", {"Blue"}},
        {"TestGates", "1_0", "1_2_1", "1_0_1", {"1_yes"}},
        {"TestRows", "3", "2 _\t3\u00A0", "2_3", {"4__5"}},
        {"TestSlopes", "1.5_2", "", "", {"1_x"}},
        {"TestKinds", "", "a__ b", "a__b", {}},
    };
    // Stops the test on a mismatch, because the key pointer below advances once per case and would
    // run past the last key.
    ASSERT_EQ(registry.Keys().size(), cases.size());
    for (const RemoteKey* key = registry.Keys().data(); const Case& expected : cases) {
        EXPECT_EQ(key->Name(), expected.name);
        // The refused texts come before the look at the initial text, which so proves that a
        // refusal leaves the value as it was.
        for (const auto text : expected.refused) EXPECT_THROW(key->Assign(text), std::invalid_argument) << text;
        EXPECT_EQ(key->Text(), expected.initial);
        key->Assign(expected.given);
        EXPECT_EQ(key->Text(), expected.result);
        ++key;
    }
    EXPECT_EQ(OrchardConfig::TestRipeness, Ripeness::Rotten);
    // "a__ b" gives three items, the middle one empty.
    EXPECT_EQ(OrchardConfig::TestKinds.size(), 3);
}

// Unlike a text that cannot be read, a number out of range does not throw: it is logged and
// replaced by the default, not by the nearest end.
TEST(RemoteKeys, ANumberOutsideItsRangeIsNamedAndGivesWayToTheDefault) {
    const test::LogCapture log;
    RemoteConfigRegistry registry;
    registry.Add<FencedConfig>();
    // Each row has a text and its expected result for TestLadders, then for TestRest. The first
    // two rows hit the ends themselves, which are allowed. Then 0 and 11 both turn into 3, not
    // into 1 or 10. Since the second row leaves TestLadders at 1, the 3 after it must be the
    // default and not the value before.
    const std::pair<std::string_view, std::string_view> cases[][2] = {
        {{"10", "10"}, {"2", "2"}},
        {{"1", "1"}, {"0.5", "0.5"}},
        {{"0", "3"}, {"0.25", "1"}},
        {{"11", "3"}, {"2.5", "1"}},
    };
    for (const auto& row : cases) {
        for (std::size_t at = 0; at < 2; ++at) {
            registry.Keys()[at].Assign(row[at].first);
            EXPECT_EQ(registry.Keys()[at].Text(), row[at].second) << registry.Keys()[at].Name() << row[at].first;
        }
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TestLadders is 0, outside 1 to 10; using 3"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TestRest is 2.5, outside 0.5 to 2; using 1"));

    // The ends are shown as they are declared, a float's in its own precision and a count's open top as none.
    registry.Keys()[2].Assign("0.001");
    registry.Keys()[3].Assign("-1");
    EXPECT_EQ(registry.Keys()[2].Text(), "1");
    EXPECT_EQ(registry.Keys()[3].Text(), "100");
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TestDew is 0.001, outside 0.01 to 1000; using 1"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TestBaskets is -1, below 0; using 100"));
}

TEST(RemoteKeys, ACheckedTextRefusesWhatItsCheckRefusesAndKeepsItsValue) {
    RemoteConfigRegistry registry;
    registry.Add<CheckedConfig>();
    const RemoteKey& key = registry.Keys()[0];
    EXPECT_THROW(key.Assign("ab"), std::invalid_argument);
    EXPECT_EQ(CheckedConfig::TestPlan, "rows");
    key.Assign("terraces");
    EXPECT_EQ(CheckedConfig::TestPlan, "terraces");
}

class RemoteConfigTest : public test::SdkTest {
protected:
    RemoteConfigTest() { Use<RemoteConfigRegistry>().Add<OrchardConfig>(); }

    static RemoteConfigManager& Manager() { return *MarketingSDK::RemoteConfig(); }
    // True means that the wait is over, not that values arrived: it also turns true after a failed
    // fetch, as the throttled case shows.
    bool Fetched() {
        return RunUntil([] { return Manager().IsRemoteFetched(); });
    }
};

TEST_F(RemoteConfigTest, AppliesWhatFitsAndKeepsTheDefaultOfTheRest) {
    // Each entry takes its own path: an object given to a string key is stored as compact JSON,
    // null leaves the default, "abc" is an error for an int, and TestTres matches no key and is
    // only logged.
    Publish(R"({"TestOpen": false, "TestTrees": "abc", "TestShade": 0.25, "TestName": {"a": 1}, "TestRows": "4_5",
                "TestYield": null, "TestTres": 1})");
    CreateSdk();
    ASSERT_TRUE(Fetched());
    EXPECT_FALSE(OrchardConfig::TestOpen);
    EXPECT_EQ(OrchardConfig::TestShade, 0.25f);
    EXPECT_EQ(OrchardConfig::TestName, R"({"a":1})");
    EXPECT_EQ(OrchardConfig::TestRows, (std::vector{4, 5}));
    EXPECT_EQ(OrchardConfig::TestYield, 0.1);
    EXPECT_EQ(OrchardConfig::TestTrees, 12);
    EXPECT_EQ(log.TakeErrors(R"("TestTrees" value is not valid which coming from Firebase. Value : abc)"), 1);
    EXPECT_EQ(Logged("\"TestTres\""), 1);
}

TEST_F(RemoteConfigTest, EveryDefaultOfTheGameIsWithinItsRange) {
    for (const RemoteKey& key : Use<RemoteConfigRegistry>().Keys()) {
        if (!key.Range()) continue;
        const std::string before = key.Text();
        key.Assign(before);
        EXPECT_EQ(key.Text(), before) << key.Name();
    }
    // A default outside its range would be replaced by itself, leaving the text unchanged, so only
    // the log can give it away.
    EXPECT_EQ(Logged("outside"), 0);
    EXPECT_EQ(Logged("below"), 0);
}

TEST_F(RemoteConfigTest, AnEmptySwitchOrAnUnusableUnlockRuleIsNamedAndTheDefaultStays) {
    Publish(R"({"StoreAvailable": "", "WheelAvailable": "", "WheelUnlockConditionsJson": "",
                "TournamentUnlockConditionsJson": "0", "NoAdsUnlockConditionsJson": "{\"x\": [garbage"})");
    CreateSdk();
    ASSERT_TRUE(Fetched());
    for (const auto* key : {"StoreAvailable", "WheelAvailable", "WheelUnlockConditionsJson",
                            "TournamentUnlockConditionsJson", "NoAdsUnlockConditionsJson"}) {
        EXPECT_EQ(log.TakeErrors(fmt::format(R"("{}" value is not valid)", key)), 1) << key;
    }

    // Every switch and every rule of the game, not only those above.
    const std::vector<std::string_view> unusableRules{
        "", "null", "0", "-1", "2147483647", R"({"x": [garbage)", R"({"or": 3})", R"({"and": []})"};
    int switches = 0;
    int rules = 0;
    for (const RemoteKey& key : Use<RemoteConfigRegistry>().Keys()) {
        const std::string before = key.Text();
        if (key.Type() == RemoteKeyType::Bool) {
            ++switches;
            EXPECT_THROW(key.Assign(""), std::invalid_argument) << key.Name();
        } else if (key.Name().ends_with("UnlockConditionsJson")) {
            ++rules;
            for (const auto text : unusableRules) EXPECT_THROW(key.Assign(text), std::invalid_argument) << text;
            // An "or" of nothing is accepted although an "and" of nothing is refused above.
            key.Assign(R"({"or": []})");
            EXPECT_EQ(key.Text(), R"({"or": []})") << "a rule that never holds is the designer's to give";
            key.Assign(before);
        }
        EXPECT_EQ(key.Text(), before) << key.Name();
    }
    // The counts keep the loop from passing without having tested anything. A new key whose name
    // ends in UnlockConditionsJson has to raise the 12.
    EXPECT_GT(switches, 40);
    EXPECT_EQ(rules, 12);
}

TEST_F(RemoteConfigTest, IgnoresValuesThatArriveAfterLoading) {
    Publish(R"({"TestTrees": 1})");
    CreateSdk();
    std::vector<bool> inLoading;
    scope.Listen(Manager().OnRemoteFetched, [&](bool isInLoading, float) { inLoading.push_back(isInLoading); });
    ASSERT_TRUE(RunUntil([] { return Manager().IsInitialized(); }));
    // Loading is declared complete before the fetch ends, so the values come too late: the event
    // reports false and TestTrees stays 12 although 1 was published.
    Manager().SetLoadingCompleted();
    RunSeconds(13);
    EXPECT_EQ(OrchardConfig::TestTrees, 12);
    EXPECT_EQ(inLoading, std::vector{false});
    EXPECT_EQ(Logged("Loading completed flag not set"), 0);
}

TEST_F(RemoteConfigTest, AFailedFetchStillEndsTheWait) {
    // The service still carries TestTrees as 1 but reports its fetch as failed, so 12 at the end
    // shows that nothing of it was applied.
    struct Throttled : services::LocalRemoteConfigService {
        using LocalRemoteConfigService::LocalRemoteConfigService;
        services::FetchInfo LastFetch() const override {
            return {services::FetchStatus::Failure, services::FetchFailureReason::Throttled, {}, DateTime(2027, 3, 5)};
        }
    };
    engine.Install<services::RemoteConfigService, Throttled>(Data::Parse(R"({"TestTrees": 1})", "values"));
    CreateSdk();
    EXPECT_TRUE(Fetched());
    EXPECT_EQ(OrchardConfig::TestTrees, 12);
    EXPECT_EQ(log.TakeErrors("throttled until 2027-03-05"), 1);
}

TEST_F(RemoteConfigTest, WithoutTheModuleEveryKeyKeepsItsDefault) {
    Settings::Get().modules.clear();
    Publish(R"({"TestTrees": 1})");
    CreateSdk();
    // After 1.5 seconds the manager is initialized but still waiting. The next 11 seconds take it
    // past its time limit, which ends the wait and logs the warning, as nobody called
    // SetLoadingCompleted.
    RunSeconds(1.5);
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().IsRemoteFetched());
    RunSeconds(11);
    EXPECT_TRUE(Manager().IsRemoteFetched());
    EXPECT_EQ(OrchardConfig::TestTrees, 12);
    EXPECT_EQ(Logged("Loading completed flag not set"), 1);
}

TEST_F(RemoteConfigTest, ReportsAKeyThatTwoClassesDeclare) {
    Use<RemoteConfigRegistry>().Add<ClashingConfig>();
    CreateSdk();
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(log.TakeErrors("duplicate field named -> TestTrees"), 1);
    // The class registered first, in the fixture's constructor, keeps the key.
    EXPECT_EQ(OrchardConfig::TestTrees, 12);
}

TEST_F(RemoteConfigTest, ReadsAbTestsAndKeepsTheStoreConfiguration) {
    Publish(R"({"ABTestConfig1": {"test_id": 1}, "ABTestConfig2": "null", "IAPInfoConfig": {"statusMsg": "fresh"},
                "ABTestConfig10": {"is_for_new_user": true, "test_id": 7, "test_name": "n", "test_variant": "B"}})");
    CreateSdk();
    ASSERT_TRUE(Fetched());
    // The dash after the 1 keeps this from matching ABTestConfig10. That one is complete and
    // becomes the single entry of the list; the text "null" adds none.
    EXPECT_EQ(log.TakeErrors("-> ABTestConfig1-"), 1);
    ASSERT_EQ(Manager().UserAbConfigDataList().size(), 1);
    EXPECT_EQ(Manager().UserAbConfigDataList()[0].testVariant, "B");

    // GetIAPInfo reads this cached text, so breaking it gives an empty result and one error, until
    // a restart brings the published configuration back.
    RemoteConfigManagerSave::IAPStoreConfigCache = "{broken";
    EXPECT_FALSE(Manager().GetIAPInfo());
    EXPECT_EQ(log.TakeErrors("Invalid deserialization"), 1);
    RestartSdk();
    EXPECT_THAT(Manager().GetIAPInfo().value().ToJson(), testing::HasSubstr("fresh"));
}

}  // namespace
}  // namespace od::sdk
