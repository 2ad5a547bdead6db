/*
 * Follows chests from configuration through drawing, saving, opening and claiming, in a running
 * game steered by signals, taps and remote values. Generated chests wait in a saved list; opening
 * one pays its content and removes it, and claiming finishes the popup. Crash cases run earlier
 * games as separate processes on the same data folder and then launch the game again to see what
 * was kept. Progress events sit on top: gains move an event toward its target, reaching it yields
 * a chest, and opening that chest advances the event.
 */
#include <map>
#include <set>

#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/chests/chest_floating_buttons.hpp"
#include "features/chests/chest_manager.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

using enum ConsumableItemType;
using testing::Contains;
using testing::ElementsAre;

const DiffInfo kLevelEnd{DiffReason::level_end, DiffReasonAction::level_end_success};

/// Remote values whose JSON texts are written as plain JSON.
std::string Remote(std::string_view switches, const std::map<std::string, std::string>& texts = {}) {
    // Serializing the map escapes the inner JSON, so each value arrives as a string that itself
    // holds JSON.
    std::string json = ToJson(texts);
    // The switches go right after the opening brace. The comma is needed only when entries follow:
    // without texts, "{}" becomes "{" + switches + "}".
    if (!switches.empty()) json.insert(1, fmt::format("{}{}", switches, texts.empty() ? "" : ","));
    return json;
}

// Equal min and max fix the amount, so the gold received tells which chest was opened. Doubled
// braces are literal braces to the formatter.
std::string GoldChest(std::string_view id, int gold) {
    return fmt::format(R"({{"id":"{0}","slotRewards":[{{"rewards":[{{"min":{1},"max":{1},"weight":1}}]}}]}})", id,
                       gold);
}

class ChestsTest : public GameTest {
protected:
    void Start(const std::string& remote = "{}") {
        // Waiting for the menu ensures that signals and taps sent afterwards reach a game that has
        // finished starting.
        Launch({.remote = remote});
        WaitFor("MenuWindow");
    }
    /// Both events, unlocked at once; the level event's targets are 2 and 3.
    static std::string EventsRemote() {
        // A required count of 0 is met from the start. The list defines the targets by id, and the
        // queue sets the order in which they are used.
        const std::string always = R"({"or":[{"and":[{"type":"0","count":0}]}]})";
        return Remote(
            R"("LevelChestEventAvailable":true,"StarChestEventAvailable":true)",
            {{"LevelChestEventUnlockConditionsJson", always},
             {"StarChestEventUnlockConditionsJson", always},
             {"LevelChestEventListJson", R"({"infos":[{"id":"a","progressAmount":2},{"id":"b","progressAmount":3}]})"},
             {"LevelChestEventQueueJson", R"({"queue":["a","b"]})"}});
    }
    void StartWithEvents() { Start(EventsRemote()); }
    ChestManager& Chests() { return Find<ChestManager>(); }
    // Signals progress directly, without playing a level.
    void Earn(ProgressItemType type, int amount) { Send<ProgressEarned>({type, amount}, kLevelEnd); }
    // Opens without the popup. If no chest of this type is saved, value() throws and the test
    // fails there.
    int OpenForGold(ChestType type) {
        return Chests().OpenChest(type).value().chestData.chestRewardData.slots[0].amount;
    }
    void TapWhenOffered(const char* control) {
        // The assertion leaves only this helper; the calling test carries on, so later failures
        // may follow from this one.
        ASSERT_TRUE(RunUntil([&] { return CanTap(control); }, 15)) << control;
        Tap(control);
    }
    // The claim button is offered only after opening, so the order is fixed.
    void OpenAndClaim() {
        TapWhenOffered("openButton");
        TapWhenOffered("claimButton");
    }
};

TEST_F(ChestsTest, DrawingMergesLikeRewardsAndSkipsWhatHasNoWeight) {
    Start();
    // Slot one always gives 1 hammer, because its other option has weight 0. Slot three has only a
    // negative weight and gives nothing. Slot four adds 2 hammers to the first entry, which makes
    // 3 and leaves two slots in all.
    const auto config = FromJson<ChestConfig>(Data::Parse(R"({"slotRewards": [
        {"rewards": [{"itemType": 2, "min": 9, "max": 9, "weight": 0}, {"itemType": 3, "min": 1, "max": 1, "weight": 1}]},
        {"rewards": [{"itemType": 0, "min": 5, "max": 8, "weight": 1}]},
        {"rewards": [{"itemType": 4, "min": 1, "max": 1, "weight": -1}]},
        {"rewards": [{"itemType": 3, "min": 2, "max": 2, "weight": 7}]}]})",
                                                          "chest"));
    // The upper bound is exclusive when it differs from min, so 5 to 8 yields 5, 6 or 7. With an
    // even draw, 60 rounds miss one of them less than once in a billion runs.
    std::set<int> gold;
    for (int draw = 0; draw < 60; ++draw) {
        const auto chest = ChestGenerator::CalculateDiffedChestData(config.slotRewards, {}, ChestType::Small);
        const auto& slots = chest.chestData.chestRewardData.slots;
        ASSERT_THAT(slots, ElementsAre(ChestSlot(Hammer, 3), testing::Field(&ChestSlot::itemType, Gold)));
        gold.insert(slots[1].amount);
    }
    EXPECT_THAT(gold, ElementsAre(5, 6, 7));
}

TEST_F(ChestsTest, NoShippedChestCanMixLivesWithUnlimitedMinutes) {
    // Slots of one item are added up, which would turn lives into minutes.
    std::vector<ChestConfig> configs;
    // The three basic chests are single files, while the event chests sit in default lists inside
    // their files. Both kinds go through the same check.
    for (const std::string size : {"Small", "Medium", "Large"}) {
        configs.push_back(FromJson<ChestConfig>(Data::Load("chests/" + size + "Chest")));
    }
    for (const char* file : {"chests/LevelChest", "chests/StarChest"}) {
        std::ranges::copy(Data::Load(file)["defaultsListJson"].As<DefaultsList<ChestConfig>>().infos,
                          std::back_inserter(configs));
    }
    for (const ChestConfig& config : configs) {
        // Collects the ways in which one chest counts Health across all its slots and options,
        // whatever their weights. A chest without Health leaves the set empty and passes.
        std::set<CountType> livesCountedAs;
        for (const ChestSlotConfig& slot : config.slotRewards) {
            for (const auto& option : slot.rewards) {
                if (option.itemType == Health) livesCountedAs.insert(option.countType);
            }
        }
        EXPECT_LE(livesCountedAs.size(), 1u) << config.id;
    }
}

TEST_F(ChestsTest, QueuedChestsRepeatAndSurviveAQueueThatShrank) {
    // After "c" the queue continues at index 1, so "a" appears once and then "b" and "c"
    // alternate. The star queue gets an unknown id and a negative repeat index.
    Start(Remote("", {{"LevelChestListJson", fmt::format(R"({{"infos":[{},{},{}]}})", GoldChest("a", 1),
                                                         GoldChest("b", 2), GoldChest("c", 3))},
                      {"LevelChestQueueJson", R"({"queue":["a","b","c"],"repeatAfter":1})"},
                      {"StarChestQueueJson", R"({"queue":["unknown"],"repeatAfter":-7})"}}));
    for (int i = 0; i < 6; ++i) Send<GenerateGenericChest>(ChestType::Level, {});
    // Chests of one type are opened in the order they were generated: a, b, c, b, c, b.
    for (const int gold : {1, 2, 3, 2, 3, 2}) EXPECT_EQ(OpenForGold(ChestType::Level), gold);

    // An index far beyond three entries folds into the repeating part: (8 - 1) % 2 = 1, and 1 + 1
    // = 2 selects "c", worth 3 gold.
    ChestSaveData::levelChestIndex = 8;
    Send<GenerateGenericChest>(ChestType::Level, {});
    EXPECT_EQ(OpenForGold(ChestType::Level), 3);
    // Even with an unusable queue a chest with content must come out, and the stored index stays
    // at 0.
    Send<GenerateGenericChest>(ChestType::Star, {});
    EXPECT_GT(OpenForGold(ChestType::Star), 0);
    EXPECT_EQ(*ChestSaveData::starChestIndex, 0);
}

TEST_F(ChestsTest, SavedChestsKeepTheirStoredForm) {
    Start();
    // A generic chest is saved by its index alone, without content. A predefined one has to carry
    // its slots, since no configuration describes it.
    Send<GenerateGenericChest>(ChestType::Star, {DiffReason::star_chest, DiffReasonAction::none, "claim_count", 4});
    Send<GeneratePredefinedChest>({{{{{Hammer, 2}}}, ChestType::PredefinedGiftBox}, {}});
    // This type can only be predefined. The request is logged and adds no third entry to the saved
    // list.
    Send<GenerateGenericChest>(ChestType::PredefinedGiftBox1, {});
    EXPECT_EQ(log.TakeErrors("Chest type not supported : PredefinedGiftBox1"), 1);
    // The comparison is exact because existing saves must still load: renaming a key or
    // renumbering an enum value would change the meaning of chests players already hold. Absent
    // reasons are written as null.
    EXPECT_EQ(*ChestSaveData::savedChestJson,
              R"([{"chestIndex":0,"chestType":101,)"
              R"("diffInfo":{"diffReason":8,"diffReasonAction":0,"reasonId":"claim_count","reasonStep":4}},)"
              R"({"chestData":{"chestRewardData":{"slots":[{"rewardType":0,"amount":2,"countType":0,"itemType":3}]},)"
              R"("chestType":1000},"chestType":1000,)"
              R"("diffInfo":{"diffReason":0,"diffReasonAction":0,"reasonId":null,"reasonStep":null}}])");
}

TEST_F(ChestsTest, UnopenedChestsAreOfferedAfterACrashAndPayOnce) {
    {
        // The daily reward is fixed at 40 gold, so its payment can be told apart from that of the
        // drawn chest.
        const std::string gift = R"([{"chestType":1001,"chestRewardData":{"slots":[{"itemType":0,"amount":40}]}}])";
        const std::string remote =
            Remote(R"("WeeklyDailyRewardAvailable":true)", {{"WeeklyDailyRewardDataJson", gift}});
        GameProcess earlier(dataDir.Path(), {.remote = remote});
        earlier.WaitFor("MenuWindow");
        // Two chests are now waiting, this one and the gift claimed below. The process ends with
        // both unopened.
        earlier.SendSignal("GenerateGenericChest", "[0, {}]");
        earlier.Tap("dailyRewardButton");
        earlier.WaitFor("DailyRewardPopup");
        earlier.Tap("day1");
        earlier.RunFrames(2);
    }
    {
        // No remote values are passed from here on; the gift's content must come from the save.
        GameProcess second(dataDir.Path());
        second.WaitFor("OpeningChestPopup");
        second.RunSeconds(2);
        second.Tap("openButton");  // and the game dies before anything is shown
    }
    Launch();
    WaitFor("OpeningChestPopup");
    // The balance is already above the starting gold: the first chest was paid when it was opened,
    // although its rewards were never shown. Only the gift is left to open.
    const auto gold = GlobalSaveData::Gold.Amount();
    EXPECT_GT(gold, OrchardropRemoteConfig::StartingGold);
    OpenAndClaim();
    WaitFor("MenuWindow");
    // Exactly 40 more means the first chest was not paid a second time.
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), gold + 40);
    EXPECT_TRUE(Chests().SavedChests().empty());
}

TEST_F(ChestsTest, ThePopupClosesWithoutAChestAndCopesWithAnyNumberOfSlots) {
    Start();
    // No chest of this type is saved, so the popup opens, logs the error on the tap and has to
    // return to the menu by itself.
    Send<ChestToBeOpened>(ChestType::Large);
    TapWhenOffered("openButton");
    EXPECT_EQ(log.TakeErrors("No saved chest of type: Large found"), 1);
    WaitFor("MenuWindow");

    const auto gold = GlobalSaveData::Gold.Amount();
    std::vector<ChestType> claimed;
    scope.Listen<ChestClaimed>([&](ChestType type, const DiffInfo&) { claimed.push_back(type); });
    // One chest has no slots at all and the other has twelve of 1 gold each. The empty one pays
    // nothing, so the total gain is 12.
    for (const ChestData& chest :
         {ChestData{{}, ChestType::Small}, {{std::vector(12, ChestSlot(Gold, 1))}, ChestType::Star}}) {
        Send<GeneratePredefinedChest>({chest, {}});
        Send<ChestToBeOpened>(chest.chestType);
    }
    OpenAndClaim();
    OpenAndClaim();
    // An empty chest still counts as claimed, and the chests come up in the order they were
    // requested.
    EXPECT_THAT(claimed, ElementsAre(ChestType::Small, ChestType::Star));
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), gold + 12);
}

TEST_F(ChestsTest, AnEventEarnsAChestForEachGainAtItsTargetAndMovesOnWithEachOpening) {
    StartWithEvents();
    auto& event = Find<LevelChestEventManager>();
    // One of two levels is earned, hence "1/2" in the popup. The stars count only for the other
    // event.
    Earn(ProgressItemType::Level, 1);
    Earn(ProgressItemType::Star, 3);
    Send<EnqueueRunRewards>();
    RunSeconds(4);
    Tap("levelChestButton");
    WaitFor("LevelChestPopup");
    EXPECT_THAT(Texts(), Contains("1/2"));
    Tap("continueButton");

    // The first gain reaches 2 and yields a chest. Progress stays at the target until a chest is
    // opened, so the next gain yields another.
    Earn(ProgressItemType::Level, 1);
    Earn(ProgressItemType::Level, 1);
    EXPECT_TRUE(event.GetClaimable());
    EXPECT_EQ(Chests().SavedChests().size(), 2u);
    OpenAndClaim();
    // Opening resets the progress and moves to the next target, 3. The second opening runs past
    // the end of the queue and returns to the first target, 2.
    EXPECT_EQ(event.CurrentProgress(), 0);
    EXPECT_EQ(event.CurrentChestEventInfo().progressAmount, 3);
    OpenAndClaim();
    EXPECT_EQ(event.CurrentChestEventInfo().progressAmount, 2);
    EXPECT_EQ(Find<StarChestEventManager>().CurrentProgress(), 3);
}

/// A remote target of an event that would be met before anything is earned.
class EventTargetBelowOne : public ChestsTest, public testing::WithParamInterface<int> {};

// One bad entry rejects the whole list: the valid 3 in second place is dropped too, and the
// message names the path of the offending value.
TEST_P(EventTargetBelowOne, IsNamedAndTheBuiltInListStands) {
    const std::string always = R"({"or":[{"and":[{"type":"0","count":0}]}]})";
    Start(Remote(
        R"("LevelChestEventAvailable":true)",
        {{"LevelChestEventUnlockConditionsJson", always},
         {"LevelChestEventListJson",
          fmt::format(R"({{"infos":[{{"id":"a","progressAmount":{}}},{{"id":"b","progressAmount":3}}]}})", GetParam())},
         {"LevelChestEventQueueJson", R"({"queue":["a","b"]})"}}));
    // The built-in list's first target, rather than a bar of "0/0" and a chest for every level.
    EXPECT_EQ(Find<LevelChestEventManager>().CurrentChestEventInfo().progressAmount, 5);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Ignoring LevelChestEventListJson: $.infos[0].progressAmount: expected "
                                               "at least 1"));
}

// Covers zero, the nearest negative number and one close to the lower limit of a 32-bit int.
INSTANTIATE_TEST_SUITE_P(ChestsTest, EventTargetBelowOne, testing::Values(0, -1, -2147483647));

TEST_F(ChestsTest, AnEventChestOpenedJustBeforeACrashLeavesTheEventAtItsNextTarget) {
    {
        GameProcess earlier(dataDir.Path(), {.remote = EventsRemote()});
        earlier.WaitFor("MenuWindow");
        // Two levels meet the first target exactly, so one chest is offered.
        earlier.SendSignal("ProgressEarned", R"([{"ProgressItemType": 0, "Amount": 2}, {}])");
        for (const char* control : {"openButton", "claimButton"}) {
            // Polls every half second for at most 15 seconds, the same limit as TapWhenOffered,
            // but against a separate process.
            for (int wait = 0; wait < 30 && !earlier.CanTap(control); ++wait) earlier.RunSeconds(0.5);
            earlier.Tap(control);
        }
        earlier.RunFrames();
        // Killed one frame after the claim, so whatever the next launch finds was saved by then.
        earlier.Kill();
    }
    Start(EventsRemote());
    auto& event = Find<LevelChestEventManager>();
    EXPECT_EQ(event.CurrentEventStatus(), ChestEventStatus::Claimed);
    EXPECT_EQ(event.CurrentChestEventInfo().progressAmount, 3);
    // The gain of 1 is chosen on purpose: had the old progress of 2 survived, the sum would reach
    // 3 and yield a chest.
    Earn(ProgressItemType::Level, 1);
    EXPECT_FALSE(event.GetClaimable());
    EXPECT_TRUE(Chests().SavedChests().empty());
}

TEST_F(ChestsTest, AnEventThatIsSwitchedOffNeverUnlocksAndLocksAtItsNextClaim) {
    // Without remote values the event is off, so even 100 levels leave no progress and no button.
    Start();
    Earn(ProgressItemType::Level, 100);
    EXPECT_FALSE(CanTap("levelChestButton"));
    auto& event = Find<LevelChestEventManager>();
    EXPECT_EQ(event.CurrentProgress(), 0);

    // Unlocking by hand stands for an event switched off while a player is in it. The earned chest
    // can still be claimed, the index moves on to 1, and only then does the event lock and hide
    // its button.
    event.Unlock();
    Earn(ProgressItemType::Level, 100);
    OpenAndClaim();
    EXPECT_TRUE(event.Locked());
    EXPECT_EQ(event.CurrentEventIndex(), 1);
    EXPECT_FALSE(Find<LevelChestFloatingButton>().GetNode().IsActiveSelf());
}

TEST_F(ChestsTest, SeveralRewardsAtOncePlayInPriorityOrderAndLeaveTheMenuUsable) {
    StartWithEvents();
    RunSeconds(2);
    std::vector<std::string> played;
    scope.Listen<ChestOpened>([&] { played.emplace_back("chest"); });
    // Each finished animation is noted by kind, and opened chests go into the same list, so one
    // sequence shows how they interleave.
    scope.Listen<MenuRewardAnimationCompleted>([&](MenuRewardsControllerBase* controller) {
        if (controller->Kind() == MenuRewardKind::LevelChestProgress) played.emplace_back("level");
        if (controller->Kind() == MenuRewardKind::StarChestProgress) played.emplace_back("star");
        if (controller->Kind() == MenuRewardKind::Gold) played.emplace_back("gold");
        if (controller->Kind() == MenuRewardKind::SkipItTicket) played.emplace_back("ticket");
    });

    // Earned in the reverse of their order.
    EarnAndConfirm({{SkipItTicket, 1}}, kLevelEnd);
    EarnAndConfirm({{Gold, 30}}, {DiffReason::level_end, DiffReasonAction::level_end_failed});
    // One level stays below the target of 2, so the level event adds no chest of its own.
    Earn(ProgressItemType::Level, 1);
    Earn(ProgressItemType::Star, 1);
    Send<EnqueueRunRewards>();
    Send<GeneratePredefinedChest>({{{{{Gold, 5}}}, ChestType::Small}, {}});
    Send<ChestToBeOpened>(ChestType::Small);
    OpenAndClaim();
    ASSERT_TRUE(RunUntil([&] { return CanTap("playButton"); }));
    // Progress comes first, then gold and tickets, then the chest. The last "gold" is the 5 from
    // inside that chest.
    EXPECT_THAT(played, ElementsAre("level", "star", "gold", "ticket", "chest", "gold"));
}

TEST_F(ChestsTest, TicketsFromAChestSurviveACrash) {
    {
        // A queue of one chest with a fixed content of 3 tickets makes the expected balance exact.
        GameProcess earlier(
            dataDir.Path(),
            {.remote = Remote("", {{"LevelChestQueueJson", R"({"queue":["a"]})"},
                                   {"LevelChestListJson", R"({"infos":[{"id":"a","slotRewards":[{"rewards":[
                {"itemType":4,"min":3,"max":3,"weight":1}]}]}]})"}})});
        earlier.WaitFor("MenuWindow");
        earlier.SendSignal("GenerateGenericChest", "[100, {}]");
        earlier.SendSignal("ChestToBeOpened", "[100]");
        earlier.RunSeconds(3);
        earlier.Tap("openButton");
        // The game is killed after opening but before claiming.
        earlier.RunFrames(2);
        earlier.Kill();
    }
    Start();
    // The chest is gone and its tickets are there: removal and payment were both saved at opening,
    // so neither is lost or repeated.
    EXPECT_TRUE(Chests().SavedChests().empty());
    EXPECT_EQ(GlobalSaveData::SkipItTicket.Amount(), 3);
}

}  // namespace
}  // namespace od::test
