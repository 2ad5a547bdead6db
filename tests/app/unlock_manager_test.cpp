#include "app/unlocks/unlock_manager.hpp"

#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

struct Feature final : IUnlockable {
    explicit Feature(std::string ruleText) : rule(std::move(ruleText)) {}
    bool Locked() const override { return unlocks == 0; }
    bool Available() const override { return available; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override {
        return UnlockConditionsToBeOrd::FromJson(rule);
    }
    void Unlock() override {
        // Runs before the count goes up, so whatever it triggers still sees the feature as locked.
        if (onUnlock) onUnlock();
        ++unlocks;
    }
    void Lock() override { unlocks = 0; }

    std::string rule;
    bool available = true;
    int unlocks = 0;
    Action onUnlock;
};

class UnlockManagerTest : public EngineTest {
protected:
    UnlockManagerTest() {
        root.Add<UnlockManager>([] { return 500; });
        // The days of a rule of type 2 are counted from this date.
        GlobalSaveData::FirstOpenDate = clock->UtcNow();
    }
    static void ConfirmProgress() { Send<ProgressEarnedGiven>({}, {}); }
};

TEST_F(UnlockManagerTest, ARuleHoldsWhenAllOfOneGroupDoes) {
    GlobalSaveData::Level.SetAmount(5);
    GlobalSaveData::Star.SetAmount(40);
    // A type may be a number, a number in quotes or a name. An unknown type fails only its own
    // group, so another group can still open the feature. An empty group holds, but a rule without
    // groups does not, nor does text that cannot be read.
    const std::pair<const char*, int> cases[] = {
        {R"({"or":[{"and":[{"type":"0","count":20}]},{"and":[{"type":"1","count":40}]}]})", 1},
        {R"({"or":[{"and":[{"type":"0","count":20},{"type":"1","count":40}]}]})", 0},
        {R"({"or":[{"and":[{"type":4,"count":500},{"type":100,"count":-1}]}]})", 1},
        {R"({"or":[{"and":[{"type":"77","count":1}]},{"and":[{"type":"Level","count":5}]}]})", 1},
        {R"({"or":[{"and":[{"type":"77","count":1}]}]})", 0},
        {R"({"or":[{"and":[]}]})", 1},
        {R"({"or":[]})", 0},
        {R"({"or":[{}]})", 0},
        {"garbage", 0},
    };
    for (const auto& [rule, unlocks] : cases) {
        Feature feature(rule);
        Send<AddUnlockable>(&feature);
        EXPECT_EQ(feature.unlocks, unlocks) << rule;
        // The manager was handed the address of a feature that dies at the end of this pass, so it
        // is made unavailable and progress is confirmed once more before then.
        feature.available = false;
        ConfirmProgress();
    }
}

TEST_F(UnlockManagerTest, WatchedFeaturesUnlockOnceWithProgressOrAtMidnight) {
    const char* const kOneFruit = R"({"or":[{"and":[{"type":"3","count":1}]}]})";
    Feature first(kOneFruit), second(kOneFruit), switchedOff(kOneFruit);
    Feature tomorrow(R"({"or":[{"and":[{"type":"2","count":1}]}]})");
    // Confirms progress again in the middle of the unlock, and each feature must still be unlocked
    // just once.
    first.onUnlock = &ConfirmProgress;
    switchedOff.available = false;
    for (Feature* feature : {&first, &second, &switchedOff, &tomorrow}) Send<AddUnlockable>(feature);
    // Available again, but it was not when added, so it is not watched and stays locked.
    switchedOff.available = true;

    GlobalSaveData::Fruit.SetAmount(1);
    ConfirmProgress();
    EXPECT_EQ(std::tuple(first.unlocks, second.unlocks, switchedOff.unlocks, tomorrow.unlocks), std::tuple(1, 1, 0, 0));

    // Locking it by hand does not bring it back under watch, so its count is still 0 after
    // midnight.
    first.Lock();
    // Fourteen hours are less than a full day, yet the rule asking for one day then holds, so days
    // are counted by date.
    clock->Advance(std::chrono::hours(14));
    Send<Midnight>();
    EXPECT_EQ(std::tuple(first.unlocks, tomorrow.unlocks), std::tuple(0, 1));
}

}  // namespace
}  // namespace od::test
