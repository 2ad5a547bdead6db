/*
 * Checks the widgets that present rewards, offers and notices, each placed in the real interface
 * frame. Reward popups are swapped for a small popup under an existing screen id, and the other
 * widgets are added to the topmost layer. The tests watch signals and callbacks to see that every
 * reward, request and waiting caller is answered the right number of times.
 */
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "support/game_test.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"
#include "ui/screens/hud/in_game_notification.hpp"
#include "ui/screens/rewards/formation_provider.hpp"
#include "ui/screens/rewards/reward_popup.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

using enum ConsumableItemType;
using testing::ElementsAre;

// Marks the rewards and offers made by these tests, so that a listener can tell them from other
// earnings.
const DiffInfo kSkipped{DiffReason::level_fail, DiffReasonAction::skip_it};

class RewardWidgets : public test::GameTest {
protected:
    // One frame has to run first, because the interface frame that the helpers fetch is created by
    // the running game.
    void SetUp() override { RunFrames(); }

    static UIFrame& Frame() { return UIFrameHelper::Instance()->GetUIFrame(); }
    /// Above everything else.
    static Node& Top() { return Frame().ParaLayer(PanelPriority::Blocker); }

    template <class Screen>
    Screen& Replace(ScreenId id) {
        // The old screen is destroyed at once and not at the end of the frame, because its id is
        // used again on the next line.
        if (auto* real = Frame().FindScreen(id)) real->GetNode().DestroyNow();
        return Frame().CreateScreen<Screen>(id);
    }
};

TEST(Formations, IconsStandOnArcsFromTheRight) {
    const FormationData formation{.columns = {3, 1}};
    // The first arc has radius 200 and steps of 15 degrees: 200 * sin 15 is 51.8 and 200 * cos 15
    // is 193.2. The single icon of the second arc stands at 350, and an index past the last icon
    // gives the origin.
    const std::array<Vec2, 5> expected{{{51.8, 193.2}, {0, 200}, {-51.8, 193.2}, {0, 350}, {0, 0}}};
    for (int index = 0; const Vec2 position : expected) {
        EXPECT_LT(Distance(formation.GetPosition(index++), position), 0.1f) << index;
    }
}

TEST(Formations, TheGamesOwnKeepTheirIconsApartAndInsideTheirRoom) {
    const Rect room = Rect::Around(FormationProvider::kCenter, FormationProvider::kExtent);
    // The list is ordered by size: the first formation is for one icon, the second for two, and so
    // on.
    for (int count = 1; const FormationData& formation : FormationProvider::Default().formations) {
        std::vector<Rect> icons;
        for (int index = 0; index < count; ++index) {
            const Rect icon =
                Rect::Around(formation.GetPosition(index), FormationProvider::kItemSize * formation.itemScale);
            EXPECT_TRUE(room.Contains(icon.min) && room.Contains(icon.Max())) << index << " of " << count;
            // Each icon is compared with those placed before it, which covers every pair once.
            for (const Rect& other : icons) EXPECT_TRUE(icon.Intersection(other).IsEmpty()) << index << " of " << count;
            icons.push_back(icon);
        }
        ++count;
    }

    test::LogCapture log;
    // A count outside the list gives null and logs an error, hence two errors for two calls.
    for (const int index : {-1, 9})
        EXPECT_EQ(FormationProvider::Default().GetFormationDataByRewardCount(index), nullptr);
    EXPECT_EQ(log.TakeErrors("Reward count is"), 2);
}

// The least that a reward popup needs: a frame with a claim title, and rewards that animate as
// soon as it opens.
class GiftPopup final : public ARewardPopup<> {
public:
    void OnCreate() override { AddRewardItems(AddFrame({.title = "Hud/Claim"}).panel, {}); }

    std::vector<int> AmountsOnShow() const {
        std::vector<int> amounts;
        for (const auto* item : GetNode().GetAllInChildren<RewardItemWidget>()) {
            // Idle items are skipped, since the popup may hold more of them than it has rewards.
            // The amounts are sorted because their place on screen does not matter here.
            if (item->IsRunning()) amounts.push_back(item->GetRewardData()->amount);
        }
        std::ranges::sort(amounts);
        return amounts;
    }

private:
    void On_UIOpen() override { AnimateRewards({}); }
};

TEST_F(RewardWidgets, ARewardPopupMergesItsRewardsAndConfirmsThemOnceWithoutGranting) {
    WaitFor("MenuWindow");
    auto& popup = Replace<GiftPopup>(ScreenId::GenericRewardPopup);
    Replace<GiftPopup>(ScreenId::PiggyBreakPopup);
    std::vector<int> confirmed;
    int runs = 0;
    scope.Listen<ConsumableEarnedGiven>([&](const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
        // Only earnings with this test's own reason count.
        if (diff == kSkipped) confirmed.push_back(meta.rewardData.amount);
    });
    scope.Listen<EnqueueRunRewards>([&runs] { ++runs; });
    // Kept for the end: closing the popup confirms the rewards but must not add them to the
    // balance itself.
    const auto gold = GlobalSaveData::Gold.Amount();

    Frame().OpenWindow(
        ScreenId::GenericRewardPopup,
        RewardPopupProperties("", {{{Gold, 50}}, {{Health, 1}}, {{Gold, 30}}, {{Health, 15, CountType::Infinite}}},
                              kSkipped));
    RunSeconds(2);
    // The two lots of gold merge into 80. The health entries stay apart, because one is a number
    // of lives and the other is of the infinite type.
    EXPECT_THAT(popup.AmountsOnShow(), ElementsAre(1, 15, 80));

    // One without rewards comes and goes above it.
    Frame().OpenWindow(ScreenId::PiggyBreakPopup, RewardPopupProperties());
    WaitFor("PiggyBreakPopup");
    Tap("closeButton", "PiggyBreakPopup");
    WaitFor("GenericRewardPopup");
    // Closing the empty popup must neither start the reward run nor disturb the rewards still
    // waiting beneath it.
    EXPECT_EQ(runs, 0);
    EXPECT_THAT(popup.AmountsOnShow(), ElementsAre(1, 15, 80));

    Tap("closeButton", "GenericRewardPopup");
    // The merged gold keeps the place of its first entry, so it is confirmed before the health.
    EXPECT_THAT(confirmed, ElementsAre(80, 1, 15));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), gold);
}

TEST_F(RewardWidgets, ASkipItOfferSpendsATicketOrAsksForAnAdvert) {
    WaitFor("MenuWindow");
    auto& widget = AddSkipItWidget(Top(), "offer", {{}, theme::kMainButton}, "Hud/Claim");
    std::vector<bool> results;
    std::vector<RewardedAdRequest> requests;
    int cooldownResets = 0;
    // Removes the game's own listeners, so that only the test answers. It has to come before the
    // test's own listener joins, or that would go too.
    EventOf<RequestRewardedAd>().RemoveAllListeners();
    scope.Listen(widget.OnResult, [&](bool success) { results.push_back(success); });
    scope.Listen<RequestRewardedAd>([&](const RewardedAdRequest& request) { requests.push_back(request); });
    scope.Listen<RequestInterstitialCooldownReset>([&] { ++cooldownResets; });

    // Without its data the widget logs an error and sends no request, so the first request below
    // comes from the second tap.
    Tap("rewardedButton");
    EXPECT_EQ(log.TakeErrors("SkipItArea is not set"), 1);

    widget.SetData(ScreenId::FinishFailPopup, kSkipped, RewardedAdOrigin::more_lives);
    Tap("rewardedButton");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].adOrigin, RewardedAdOrigin::more_lives);
    requests[0].callback(false);

    EarnAndConfirm(ConsumableRewardSignalMeta::Unanimated({SkipItTicket, 1}), {});
    widget.SetInteractable(false);
    // Falls on the widget while it is switched off, and so must leave no entry in the results.
    Tap(Vec2(0.5, 0.5));
    widget.SetInteractable(true);
    Tap("skipItButton");
    Tap("skipItButton");
    // The refused advert gives the first false. The first ticket tap succeeds and the second finds
    // no ticket left, which gives true and false.
    EXPECT_THAT(results, ElementsAre(false, true, false));
    EXPECT_EQ(GlobalSaveData::SkipItTicket.Amount(), 0);
    // Only the successful ticket resets the cooldown, not the two failures.
    EXPECT_EQ(cooldownResets, 1);

    widget.Show();
    EXPECT_TRUE(CanTap("rewardedButton"));
}

// An unlockable that the test switches by hand.
struct Feature final : IUnlockable {
    bool Locked() const override { return locked; }
    bool Available() const override { return true; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override { return {}; }
    void Unlock() override { Set(false); }
    void Lock() override { Set(true); }
    void Set(bool isLocked) {
        // The flag changes before the signal goes out, because listeners answer it by asking
        // Locked().
        locked = isLocked;
        Send<LockChanged>(this);
    }

    bool locked = true;
};

TEST_F(RewardWidgets, AFloatingButtonFollowsItsLockAndItsProgress) {
    Feature feature;
    Node& node = Top().AddChild("chestButton");
    auto& button = node.Add<GenericFloatingButton>(FloatingButtonLook{
        .icon = "items/gift", .caption = "Hud/LivesFull", .progressItem = "items/star", .hasProgressBar = true});
    // The feature is still locked, so the button stays hidden until Unlock announces the change.
    button.SetManager(&feature);
    WaitFor("MenuWindow");
    EXPECT_FALSE(node.IsActive());
    feature.Unlock();
    EXPECT_TRUE(CanTap("chestButton"));

    // The claim mark takes the place of the footer, so exactly one of them may show.
    const auto offersClaim = [&node] {
        return node.Find("claimRoot")->IsActive() && !node.Find("footerRoot")->IsActive();
    };
    button.FillProgressBar(1, false);
    // A full bar offers the claim only when its animation has ended, whereas going back to 0
    // withdraws it at once.
    EXPECT_FALSE(offersClaim());
    RunSeconds(0.6);
    EXPECT_TRUE(offersClaim());
    button.FillProgressBar(0, false);
    EXPECT_FALSE(offersClaim());

    // Everyone who waits is answered once, even if the button goes meanwhile.
    int shown = 0;
    for (int request = 0; request < 2; ++request) button.PlayProgressAnimation([&shown] { ++shown; });
    EXPECT_EQ(shown, 0);
    // The button is hidden while both callers are still waiting, yet each has to be called exactly
    // once.
    feature.Lock();
    RunSeconds(1.5);
    // An empty callback is allowed and must not be called.
    button.PlayProgressAnimation({});
    RunSeconds(1.5);
    EXPECT_EQ(shown, 2);

    auto& plain = Top().AddChild("plain").Add<GenericFloatingButton>(FloatingButtonLook{"items/gift", ""});
    // This button has no progress bar and so nothing to play, which is why the caller is answered
    // immediately.
    plain.PlayProgressAnimation([&shown] { ++shown; });
    EXPECT_EQ(shown, 3);
}

// Records what it is asked to play and never finishes by itself. The test raises
// NotificationCompleted to move the queue on.
struct Banner final : InGameNotification {
    void PrepareNotification(const INotificationData& data) override { id = EnumName(data.inGameNotificationId); }
    void PlayNotification(bool instant) override { played.push_back(instant ? id + " at once" : id); }
    void HaltNotification() override {}

    std::string id;
    std::vector<std::string> played;
};

TEST_F(RewardWidgets, BannersTakeTurnsWhileThePlayerRestsAndAreFlushedOnLeaving) {
    WaitFor("MenuWindow");
    auto& banner = Top().AddChild("banner").Add<Banner>();
    // One banner serves all ids, so the order of everything played ends up in a single list.
    for (const auto id : EnumValues<InGameNotificationId>())
        InGameNotificationManager::Instance()->Register(id, banner);
    EXPECT_EQ(InGameNotificationManager::Instance()->State(), InGameNotificationState::Idle);

    Send<AppStateChanged>(AppState::Menu, AppState::Gameplay);
    // From here until RunGameplayProcess the requests may only queue up.
    Send<StopGameplayProcess>();
    for (int request = 0; request < 2; ++request) {
        Send<EnqueueNotification>(std::make_shared<ProgressiveNotificationData>(nullptr));
        Send<EnqueueNotification>(std::make_shared<ProgressiveNotificationDataUnlocked>(nullptr));
    }
    EXPECT_TRUE(banner.played.empty());

    Send<RunGameplayProcess>();
    banner.NotificationCompleted.Raise();
    Send<AppStateChanged>(AppState::Gameplay, AppState::Menu);
    banner.NotificationCompleted.Raise();
    // The unlock notice goes first although it was queued second. Four requests lead to three
    // plays, as the repeated unlock notice does not appear, and leaving the level plays the last
    // one at once.
    EXPECT_THAT(banner.played, ElementsAre("ProgressiveEventUnlocked", "ProgressiveEvent", "ProgressiveEvent at once"));
    // Once the queue is empty the manager has let go of the banner, so a late completion cannot
    // start anything.
    EXPECT_FALSE(banner.NotificationCompleted.HasListeners());
}

}  // namespace
}  // namespace od
