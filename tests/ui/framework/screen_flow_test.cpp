/*
 * Runs the real game into its menu, swaps a set of its screens for probes that count how often
 * they open and close, and checks which screen shows, in what order and how often. Tests open
 * screens directly on the frame or ask for them by signal, and such requests may wait for the
 * menu, for the board to rest or for a reward to finish. Popups are mostly closed by a tap on the
 * probe's button. Most tests end in ExpectAtRest, which finds input locks, darkening or late
 * popups that a sequence left behind. SetUp has to install the probes before a test opens
 * anything.
 */
#include <random>

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "features/chests/opening_chest_popup_properties.hpp"
#include "features/store/store_popup_properties.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "support/game_test.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/queues/forced_popup_manager.hpp"
#include "ui/framework/queues/menu_process_queue.hpp"
#include "ui/framework/queues/reward_manager.hpp"
#include "ui/framework/screens/popup_base.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/screens/window_para_layer.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"

namespace od {
namespace {

using Id = ScreenId;
using testing::ElementsAre;

/// Stands in for any of the game's screens: one button, and a note of its hooks.
template <class Base>
class Probe final : public Base {
public:
    explicit Probe(bool fadesOut = false) : _fadesOut(fadesOut) {}

    void OnCreate() override {
        // The fade keeps the screen on its way out for a while after it is closed, so queues are
        // also tried with popups that do not vanish at once. Base depends on the template
        // parameter, hence the template keyword in the call.
        if (_fadesOut) this->template SetAnimOut<SimpleFadeTransition>(TransitionDirection::Out, 0.2f);
        // The button has the same name on every probe, so CloseInTurn also gives the name of the
        // screen when it taps.
        Node& node = this->GetNode().AddChild("closeButton").SetSize({200, 200});
        this->Listen(node.Add<CustomButton>().OnClick, [this] { this->UI_Close(); });
    }

    int opened = 0;
    int closed = 0;
    // Runs inside the opening itself, after the count has gone up, so a test can close the screen
    // from within its own opening.
    Action onOpen;
    // Runs each time properties are set, which lets a test note them or close the screen at that
    // point.
    Action onProperties;

private:
    void OnPropertiesSet() override {
        if (onProperties) onProperties();
    }
    void On_UIOpen() override {
        ++opened;
        if (onOpen) onOpen();
    }
    void On_UIClose() override { ++closed; }

    bool _fadesOut;
};
using Window = Probe<AWindowController<>>;
using Popup = Probe<PopupBase<>>;

// A reward whose length the test decides. The queue starts it by running the callback given in
// Announce, which only counts, and it then lasts until the test calls Finish. The two animation
// hooks stay empty because nothing here depends on them.
class Rewarder final : public MenuRewardsControllerBase {
public:
    explicit Rewarder(MenuRewardKind kind) : _kind(kind) {}
    MenuRewardKind Kind() const override { return _kind; }
    bool IsBlockingUI() const override { return true; }

    void Announce(DiffReason reason = DiffReason::level_end) {
        // The callback holds this object, so the Rewarder must outlive its place in the queue. The
        // tests add it to the root node for that.
        Send<EnqueueReward>(this, {reason, DiffReasonAction::none}, [this] { ++played; });
    }
    void Finish() { Send<MenuRewardAnimationCompleted>(this); }

    int played = 0;

private:
    void Animate(const MenuData& /*data*/) override {}
    void InstantAnimate(const MenuData& /*data*/) override {}

    MenuRewardKind _kind;
};

// Makes registering public and always says yes, so that only priority and the configured limit
// decide which popups come.
class AlwaysDue final : public APopUpEnforcer {
public:
    using APopUpEnforcer::APopUpEnforcer;
    using APopUpEnforcer::RegisterForcePopup;
    bool CanEnforcePopup() const override { return true; }
};

/// The real game in its menu, with probes in place of the screens that the tests open.
class ScreenFlow : public test::GameTest {
protected:
    void SetUp() override {
        // Time for the real start to reach the menu. What it has opened is hidden next, before any
        // of the screens is destroyed.
        RunSeconds(7);
        Frame().HideAll(false);
        for (const Id id : {Id::MenuWindow, Id::GameplayWindow, Id::ShopPopup}) Replace<Window>(id);
        for (const Id id : {Id::DailyRewardPopup, Id::WheelPopup, Id::SettingsPopup, Id::NoAdsPopup,
                            Id::FinishFailPopup, Id::NewGameProgressLevelPopup, Id::ProgressiveEventStartPopup}) {
            Replace<Popup>(id);
        }
        for (const Id id : {Id::LimitedOfferPopup, Id::TournamentPopup}) Replace<Popup>(id, true);
        // Sent last, so that the menu window that opens is the probe and not the screen it
        // replaced.
        Enter(AppState::Menu);
    }

    template <class Screen>
    Screen& Replace(Id id, bool fadesOut = false) {
        // The real screen is destroyed at once, so it is gone before the probe takes over its id.
        if (auto* real = Frame().FindScreen(id)) real->GetNode().DestroyNow();
        return Frame().CreateScreen<Screen>(id, fadesOut);
    }
    static UIFrame& Frame() { return UIFrameHelper::Instance()->GetUIFrame(); }
    // Only for ids that hold a Popup probe: the cast to a reference throws for a Window or for a
    // probe with other properties.
    static Popup& PopupOf(Id id) { return dynamic_cast<Popup&>(Frame().GetWindow(id)); }
    // The id must belong to a registered screen.
    static bool IsShown(Id id) { return Frame().FindScreen(id)->IsShown(); }
    static void Force(Id id) { Send<OpenForcedPopup>(id, nullptr); }
    // The exchange stores the new state and yields the old one, so the signal carries the state
    // that was really left.
    void Enter(AppState state) { Send<AppStateChanged>(std::exchange(_state, state), state); }

    /// Waits for each in turn and closes it with a finger.
    void CloseInTurn(std::initializer_list<Id> ids) {
        // The list is also the expected order: a screen is waited for only after the one before it
        // has been tapped, so one that comes out of turn fails the test.
        for (const Id id : ids) {
            WaitFor(EnumName(id), 2);
            Tap("closeButton", EnumName(id));
        }
    }
    void ExpectAtRest(Id window) {
        // Long enough for a transition to end, and for a popup that should not come to show itself
        // as the current screen.
        RunSeconds(1);
        EXPECT_EQ(Do("screens")["current"].As<Id>(), window);
        EXPECT_FALSE(Frame().IsUserInputBlocked());
        EXPECT_FALSE(Frame().IsTransitionInProgress());
        EXPECT_FALSE(Find<WindowParaLayer>().IsDarkened());
        EXPECT_TRUE(IsShown(window));
        // Tries a real touch as well, since something could lie over the window while all the
        // flags above look right.
        EXPECT_TRUE(CanTap("closeButton"));
    }

private:
    AppState _state = AppState::Menu;
};

TEST_F(ScreenFlow, PopupsStackOverAWindowAndAWindowReplacesIt) {
    Frame().OpenWindow(Id::SettingsPopup);
    EXPECT_FALSE(CanTap("closeButton")) << "no touch is taken during a transition";
    // Asked for while the first popup is still on its way in; the request must be kept, not lost.
    Frame().OpenWindow(Id::WheelPopup);
    EXPECT_TRUE(IsShown(Id::MenuWindow));
    CloseInTurn({Id::WheelPopup});
    // One popup is still open, so the menu behind it stays dark.
    EXPECT_TRUE(Find<WindowParaLayer>().IsDarkened());
    CloseInTurn({Id::SettingsPopup});
    // Coming back into view when the popup above it closes does not count as another opening.
    EXPECT_EQ(PopupOf(Id::SettingsPopup).opened, 1);

    Frame().OpenWindow(Id::ShopPopup);
    // This probe is a window and not a popup, so it hides the menu where the popups above left it
    // shown. Closing it brings the menu back.
    EXPECT_FALSE(IsShown(Id::MenuWindow));
    CloseInTurn({Id::ShopPopup});
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, AnEnqueuedWindowComesBeforeTheHistory) {
    WindowProperties waits;
    waits.windowQueuePriority = WindowPriority::Enqueue;
    waits.isPopup = true;
    Frame().OpenWindow(Id::SettingsPopup, waits);
    EXPECT_TRUE(IsShown(Id::SettingsPopup)) << "flags count only when they suppress the window's own";

    // Now the priority given with the call counts, so the wheel waits for the popup on show and
    // comes before the return to the menu.
    waits.suppressTemplateProperties = true;
    Frame().OpenWindow(Id::WheelPopup, waits);
    EXPECT_FALSE(IsShown(Id::WheelPopup));
    CloseInTurn({Id::SettingsPopup, Id::WheelPopup});
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, MenuPopupsWaitForTheMenuAndRunByPriority) {
    Enter(AppState::Gameplay);
    // Asked for in an order unlike the one expected below, so only priority can put them right.
    for (const Id id : {Id::TournamentPopup, Id::LimitedOfferPopup, Id::DailyRewardPopup, Id::WheelPopup}) Force(id);
    ExpectAtRest(Id::GameplayWindow);

    Enter(AppState::Menu);
    // Checked before any frame runs: input is held from the moment the menu is entered, so no tap
    // can slip in ahead of the first popup.
    EXPECT_TRUE(Frame().IsUserInputBlocked());
    CloseInTurn({Id::DailyRewardPopup, Id::WheelPopup, Id::LimitedOfferPopup, Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
    EXPECT_EQ(PopupOf(Id::WheelPopup).opened, 1);
    EXPECT_EQ(PopupOf(Id::LimitedOfferPopup).opened, 1);
}

TEST_F(ScreenFlow, AScreenOpenOrWaitingInTheMenuQueueIsNotQueuedAgain) {
    Enter(AppState::Gameplay);
    // The second request for the tournament finds the first still waiting and adds nothing.
    for (const Id id : {Id::TournamentPopup, Id::WheelPopup, Id::TournamentPopup}) Force(id);
    Enter(AppState::Menu);
    WaitFor("WheelPopup", 2);
    // The wheel is open and the tournament waits, so only the daily reward is new here. Its
    // priority puts it ahead of the tournament.
    for (const Id id : {Id::WheelPopup, Id::TournamentPopup, Id::DailyRewardPopup, Id::WheelPopup}) Force(id);
    CloseInTurn({Id::WheelPopup, Id::DailyRewardPopup, Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
    for (const Id id : {Id::WheelPopup, Id::DailyRewardPopup, Id::TournamentPopup}) {
        EXPECT_EQ(PopupOf(id).opened, 1) << EnumName(id);
    }

    // Requests that show other things, or name no screen, are all kept.
    std::vector<std::string> ran;
    // Finishes the process that is running. The loop below empties it before the call, because the
    // call may start the next process, which fills it again.
    Action complete;
    const auto request = [&](const std::string& id, WindowPropertiesPtr properties = nullptr) {
        // Keeps the callback instead of calling it, so each process holds the queue until the loop
        // lets it go. The id is copied because this function outlives the call that made it.
        const auto execute = [&ran, &complete, id](Action done) {
            ran.push_back(id);
            complete = std::move(done);
        };
        Send<EnqueueMenuProcess>({id, MenuProcessPriority::UnblockedPopups, execute, std::move(properties)});
    };
    const auto chest = std::make_shared<WindowProperties>();
    // The same properties twice and then none: the repeat is dropped, and two remain. With the two
    // requests that name no screen, four of the five run.
    for (const auto& properties : {chest, chest, WindowPropertiesPtr()}) request("OpeningChestPopup", properties);
    request("");
    request("");
    while (complete) std::exchange(complete, {})();
    EXPECT_THAT(ran, testing::UnorderedElementsAre("OpeningChestPopup", "OpeningChestPopup", "", ""));
}

TEST_F(ScreenFlow, APopupOpenedByItsButtonIsNotOpenedAgainByARequest) {
    Frame().OpenWindow(Id::WheelPopup);
    Force(Id::WheelPopup);
    Send<OpenForcedPopup>(Id::DailyRewardPopup, nullptr);
    // The daily reward opens over the wheel and has to be closed first. The request for the wheel
    // itself adds no second showing.
    CloseInTurn({Id::DailyRewardPopup, Id::WheelPopup});
    ExpectAtRest(Id::MenuWindow);
    EXPECT_EQ(PopupOf(Id::WheelPopup).opened, 1);
}

TEST_F(ScreenFlow, APopupOnShowMeetsARequestForItThatArrivesWhileTheQueueIsBusy) {
    auto& race = Replace<Probe<PopupBase<TournamentJoinablePopupProperties>>>(Id::TournamentJoinablePopup);
    const auto joinable = [](bool firstTime) { return Share(TournamentJoinablePopupProperties(firstTime)); };
    // The player opens the race as one that is not joined for the first time; the request may say otherwise.
    struct Case {
        Id id;
        WindowPropertiesPtr forced;
    };
    for (const auto& [id, forced] : {
             Case{Id::WheelPopup, nullptr},
             Case{Id::DailyRewardPopup, nullptr},
             Case{Id::TournamentJoinablePopup, joinable(false)},
             Case{Id::TournamentJoinablePopup, joinable(true)},
         }) {
        SCOPED_TRACE(EnumName(id));
        Action release;
        // Occupies the menu queue until release is called, so the request sent below has to wait
        // while the popup is already open.
        Send<EnqueueMenuProcess>(
            {"Busy", MenuProcessPriority::UnblockedPopups, [&release](Action done) { release = std::move(done); }});
        if (id == Id::TournamentJoinablePopup) {
            Frame().OpenWindow(id, TournamentJoinablePopupProperties(false));
        } else {
            Frame().OpenWindow(id);
        }
        Send<OpenForcedPopup>(id, forced);
        CloseInTurn({id});
        // The queue now reaches the request. The popup was on show when the request came, so
        // nothing may open, though the popup is closed by now.
        std::exchange(release, {})();
        ExpectAtRest(Id::MenuWindow);
        EXPECT_FALSE(IsShown(id));
    }
    EXPECT_EQ(PopupOf(Id::WheelPopup).opened, 1);
    EXPECT_EQ(PopupOf(Id::DailyRewardPopup).opened, 1);
    // One opening for each of the two race cases, both from the direct call and none from the
    // queue.
    EXPECT_EQ(race.opened, 2);
}

TEST_F(ScreenFlow, ARequestWaitingInTheMenuIsMetByAShowingThatBeganAfterIt) {
    auto& race = PopupOf(Id::TournamentPopup);
    // Holds the menu queue with a process of its own while the given steps run, then lets it go,
    // so that requests made in those steps are looked at only afterwards.
    const auto whileBusy = [](const std::function<void()>& meanwhile) {
        Action release;
        Send<EnqueueMenuProcess>(
            {"Busy", MenuProcessPriority::UnblockedPopups, [&release](Action done) { release = std::move(done); }});
        meanwhile();
        std::exchange(release, {})();
    };
    const auto byButton = [this] {
        Frame().OpenWindow(Id::TournamentPopup);
        CloseInTurn({Id::TournamentPopup});
    };
    whileBusy([&] {
        // The request waits and the player then opens and closes the popup, which meets it: one
        // opening in all.
        Force(Id::TournamentPopup);
        byButton();
    });
    ExpectAtRest(Id::MenuWindow);
    EXPECT_EQ(race.opened, 1);

    // A showing before the request, or one between a request and a newer one that waits in its place, does not.
    whileBusy([&] {
        // Here the popup was closed before the request was made, so the request still opens it.
        byButton();
        Force(Id::TournamentPopup);
    });
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
    whileBusy([&] {
        Force(Id::TournamentPopup);
        byButton();
        // The newer request takes the place of the one that the showing met, so the popup is still
        // due once more.
        Force(Id::TournamentPopup);
    });
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
    // One opening from the first round, and two from each of the others: one by the button and one
    // by the queue.
    EXPECT_EQ(race.opened, 5);
}

TEST_F(ScreenFlow, AChestEarnedWhileAnotherChestIsOnShowComesAfterIt) {
    auto& chests = Replace<Probe<PopupBase<OpeningChestPopupProperties>>>(Id::OpeningChestPopup);
    std::vector<ChestType> shown;
    // One probe serves both chests, so the type is noted each time properties are set; only the
    // last would be left to read at the end.
    chests.onProperties = [&] { shown.push_back(chests.Properties().chestType); };
    Send<OpenChestInstant>(ChestType::Small);
    // Same screen but another chest, so it is not taken for a repeat: it waits until the first is
    // closed.
    Send<ChestToBeOpened>(ChestType::Large);
    CloseInTurn({Id::OpeningChestPopup, Id::OpeningChestPopup});
    ExpectAtRest(Id::MenuWindow);
    EXPECT_THAT(shown, ElementsAre(ChestType::Small, ChestType::Large));
}

TEST_F(ScreenFlow, ARewardGrantedInAQueuedPopupIsPresentedOverIt) {
    auto& gold = Root().Add<Rewarder>(MenuRewardKind::Gold);
    Force(Id::TournamentPopup);
    WaitFor("TournamentPopup", 2);
    gold.Announce(DiffReason::wheel);
    Send<EnqueueRunRewards>();
    RunFrames(2);
    // The popup itself came from the queue and is still open, yet the reward must not wait for it
    // to close.
    EXPECT_EQ(gold.played, 1) << "as over a popup that the player opened";
    gold.Finish();
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, ARewardGrantedInALevelPlaysFirstInTheMenuAndLocksItMeanwhile) {
    auto& gold = Root().Add<Rewarder>(MenuRewardKind::Gold);
    Enter(AppState::Gameplay);
    // The popup is asked for before the reward is announced, so the order seen in the menu does
    // not come from the order of the requests.
    Force(Id::TournamentPopup);
    gold.Announce();
    ExpectAtRest(Id::GameplayWindow);

    Enter(AppState::Menu);
    Send<EnqueueRunRewards>();
    RunSeconds(1);
    EXPECT_EQ(gold.played, 1);
    // A whole second has passed and the popup is still held back, because the reward has not been
    // finished.
    EXPECT_FALSE(IsShown(Id::TournamentPopup));
    EXPECT_TRUE(Frame().IsUserInputBlocked());
    gold.Finish();
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
    EXPECT_EQ(gold.played, 1);
}

TEST_F(ScreenFlow, APopupThatCannotStayOpenDoesNotHoldTheQueue) {
    // Closes itself from within its own opening.
    PopupOf(Id::DailyRewardPopup).onOpen = [] { PopupOf(Id::DailyRewardPopup).UI_Close(); };
    // Closes itself even earlier, while its properties are being set.
    PopupOf(Id::LimitedOfferPopup).onProperties = [] { PopupOf(Id::LimitedOfferPopup).UI_Close(); };
    // The request for a screen that is not registered fails with one logged error. The queue must
    // pass it, as it passes the two that close themselves, and reach the tournament.
    Frame().UnregisterScreen(Id::WheelPopup);
    for (const Id id : {Id::DailyRewardPopup, Id::WheelPopup, Id::LimitedOfferPopup, Id::TournamentPopup}) Force(id);
    EXPECT_EQ(log.TakeErrors("WheelPopup"), 1);
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, PropertiesOfAnotherScreenAreRefused) {
    Replace<Probe<PopupBase<StorePopupProps>>>(Id::StorePopup);
    // These properties belong to the bundle popup. The screen is not opened with them: the error
    // names both types and the menu stays as it was.
    Frame().OpenWindow(Id::StorePopup, StoreBundlePopupProperties());
    EXPECT_EQ(log.TakeErrors("od::StoreBundlePopupProperties instead of od::StorePopupProps"), 1);
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, LevelPopupsWaitForTheBoardAndGoWithTheLevel) {
    Enter(AppState::Gameplay);
    // From here the board is moving, so the requests below only gather.
    Send<GameplayActionStarted>();
    Send<OpenNewGameProgressLevelPopup>(2);
    Send<OpenNoAdsPopup>();
    Send<OpenNoAdsPopup>();
    Send<ProgressiveEventUnlocked>({}, {}, {});
    ExpectAtRest(Id::GameplayWindow);
    Send<GameplayActionStopped>();
    // The doubled request gives a single popup, and the event's popup comes before it. The
    // progress popup, asked for first, never opens in this test, as its count at the end shows.
    CloseInTurn({Id::ProgressiveEventStartPopup, Id::NoAdsPopup});
    ExpectAtRest(Id::GameplayWindow);

    Send<OpenNoAdsPopup>();
    Send<OpenNewGameProgressLevelPopup>(3);
    // Two frames are enough for the first popup to start opening, while the second still waits
    // behind it.
    RunFrames(2);
    // Leaving the level closes the one that is opening and drops the one that waits, which
    // therefore has neither an opening nor a closing to count.
    Enter(AppState::Menu);
    // Sent outside a level, this request opens nothing.
    Send<OpenLimitedOfferPopup>();
    ExpectAtRest(Id::MenuWindow);
    EXPECT_EQ(PopupOf(Id::NoAdsPopup).closed, 2) << "also closed while still on its way in";
    EXPECT_EQ(PopupOf(Id::NewGameProgressLevelPopup).opened, 0);
    EXPECT_EQ(PopupOf(Id::NewGameProgressLevelPopup).closed, 0);
}

TEST_F(ScreenFlow, ALevelShowsOnePopupAtATimeAndMeetsARequestForTheOneOnShow) {
    auto& bundle = Replace<Probe<PopupBase<StoreBundlePopupProperties>>>(Id::StoreBundlePopup);
    const auto offer = [](int index) {
        Send<OpenForcedPopup>(Id::StoreBundlePopup, Share(StoreBundlePopupProperties(index, "gameplay_progress")));
    };
    // Lets the pieces move and come to rest once more, the moment at which a waiting level popup
    // may come.
    const auto boardRests = [this] {
        Send<GameplayActionStarted>();
        Send<GameplayActionStopped>();
        RunSeconds(1);
    };
    Enter(AppState::Gameplay);
    Send<GameplayActionStopped>();
    offer(0);
    Send<OpenNewGameProgressLevelPopup>(2);
    WaitFor("StoreBundlePopup", 2);
    // The same offer as the one on show, so it counts as met and leaves nothing in the queue.
    offer(0);
    boardRests();
    EXPECT_FALSE(IsShown(Id::NewGameProgressLevelPopup)) << "pieces came to rest while the offer was open";
    CloseInTurn({Id::StoreBundlePopup, Id::NewGameProgressLevelPopup});
    ExpectAtRest(Id::GameplayWindow);
    EXPECT_EQ(bundle.opened, 1) << "asked again while on show";

    offer(0);
    WaitFor("StoreBundlePopup", 2);
    // A different index makes it a different offer, which waits for the first to be closed. With
    // the opening above, that makes three.
    offer(1);
    boardRests();
    CloseInTurn({Id::StoreBundlePopup, Id::StoreBundlePopup});
    ExpectAtRest(Id::GameplayWindow);
    EXPECT_EQ(bundle.opened, 3) << "another offer is another popup";
}

TEST_F(ScreenFlow, AnOfferAfterAnInterstitialIsMetByTheOneThePlayerOpensBeforeTheBoardRests) {
    // A popup, the signal that a level uses to ask for it, and the button by which the player
    // opens it.
    struct Offer {
        Id id;
        std::function<void()> request;
        CustomButtonType button;
    };
    Enter(AppState::Gameplay);
    for (const auto& [id, request, button] : {
             Offer{Id::LimitedOfferPopup, Send<OpenLimitedOfferPopup>, CustomButtonType::LimitedOfferFloatingButton},
             Offer{Id::NoAdsPopup, Send<OpenNoAdsPopup>, CustomButtonType::NoAdsButton},
         }) {
        SCOPED_TRACE(EnumName(id));
        // Starts the board moving before the request, so the request has to wait and the player
        // can get ahead of it.
        const auto requestWhileMoving = [this, &request] {
            Send<GameplayActionStarted>();
            request();
            RunFrames(2);
        };
        // The player closes it before the pieces come to rest, or while they rest behind it.
        for (const bool closedFirst : {true, false}) {
            SCOPED_TRACE(closedFirst ? "closed first" : "closed at rest");
            requestWhileMoving();
            // The player's button opens the popup although the pieces are still moving, and that
            // showing is the one that meets the request.
            Send<ButtonClicked>(button);
            if (closedFirst) CloseInTurn({id});
            Send<GameplayActionStopped>();
            RunSeconds(1);
            if (!closedFirst) CloseInTurn({id});
            ExpectAtRest(Id::GameplayWindow);
            EXPECT_FALSE(IsShown(id));
        }
        EXPECT_EQ(PopupOf(id).opened, 2);

        // One that the player closed before the request does not meet it.
        Send<ButtonClicked>(button);
        CloseInTurn({id});
        // The showing is over before this request is made. The popup therefore opens a second time
        // after the board rests, and two openings join the two from the loop.
        requestWhileMoving();
        Send<GameplayActionStopped>();
        CloseInTurn({id});
        ExpectAtRest(Id::GameplayWindow);
        EXPECT_EQ(PopupOf(id).opened, 4);
    }
}

TEST_F(ScreenFlow, WhatALevelQueuedWaitsForThePopupsThatItOpensItself) {
    Enter(AppState::Gameplay);
    Send<GameplayActionStopped>();
    Send<OpenNoAdsPopup>();
    Send<OpenNewGameProgressLevelPopup>(2);
    WaitFor("NoAdsPopup", 2);
    // As the level's last chance does: it closes and opens the level's end at once.
    PopupOf(Id::NoAdsPopup).UI_Close();
    Frame().OpenWindow(Id::SettingsPopup);
    RunSeconds(1);
    // The closing of the first popup would have let the next one in, but another popup was opened
    // in the same frame. The queued one has to wait for that to close and not come over it.
    EXPECT_FALSE(IsShown(Id::NewGameProgressLevelPopup));
    CloseInTurn({Id::SettingsPopup, Id::NewGameProgressLevelPopup});
    ExpectAtRest(Id::GameplayWindow);
}

TEST_F(ScreenFlow, RewardsPlayByGroupAndALevelReleasesThem) {
    auto& gold = Root().Add<Rewarder>(MenuRewardKind::Gold);
    auto& rank = Root().Add<Rewarder>(MenuRewardKind::TournamentRank);
    auto& piggy = Root().Add<Rewarder>(MenuRewardKind::PiggyBank);
    auto& lives = Root().Add<Rewarder>(MenuRewardKind::Health);
    // Lists the counts in the order rank, piggy bank, gold, lives, which the four-number checks
    // below follow.
    const auto played = [&] { return std::vector{rank.played, piggy.played, gold.played, lives.played}; };
    for (Rewarder* each : {&gold, &rank, &piggy}) each->Announce();
    // Announcing is enough to lock the menu, before anything has been told to play.
    EXPECT_FALSE(CanTap("closeButton"));

    Send<EnqueueRunRewards>();
    Force(Id::WheelPopup);
    // Rank and piggy bank play together as one group. With only one of them finished the group is
    // still running, so gold has to wait.
    piggy.Finish();
    lives.Announce();
    // Asking for rewards at once does not cut into the group that is playing, and lives is still
    // at 0.
    Send<InstantRunRewards>();
    EXPECT_THAT(played(), ElementsAre(1, 1, 0, 0));
    // This ends the first group and starts gold. Finishing gold starts lives, which came last, and
    // the popup waits for all of them.
    rank.Finish();
    gold.Finish();
    EXPECT_THAT(played(), ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(IsShown(Id::WheelPopup));
    lives.Finish();
    CloseInTurn({Id::WheelPopup});

    lives.Announce();
    gold.Announce();
    Send<EnqueueRunRewards>();
    // Gold is playing for the second time and lives is still waiting. Entering the level lets go
    // of both, so input is free and the count of lives stays at 1.
    Enter(AppState::Gameplay);
    ExpectAtRest(Id::GameplayWindow);
    EXPECT_THAT(played(), ElementsAre(1, 1, 2, 1));
}

TEST_F(ScreenFlow, WhatWaitsInTheMenuOrIsGrantedInALevelLeavesTheLevelAlone) {
    auto& rank = Root().Add<Rewarder>(MenuRewardKind::TournamentRank);
    auto& lives = Root().Add<Rewarder>(MenuRewardKind::Health);
    rank.Announce();
    Send<EnqueueRunRewards>();
    Force(Id::TournamentPopup);
    Enter(AppState::Gameplay);
    // Logged as unknown for this kind and reason, but kept all the same: it plays later in the
    // menu.
    rank.Announce(DiffReason::wheel);
    EXPECT_EQ(log.TakeErrors("Unknown reward type"), 1);
    lives.Announce(DiffReason::wheel);
    Send<EnqueueRunRewards>();
    ExpectAtRest(Id::GameplayWindow);

    Enter(AppState::Menu);
    // The 1 for rank is its play from before the level. Its second comes only after lives has
    // finished.
    EXPECT_THAT((std::array{lives.played, rank.played}), ElementsAre(1, 1)) << "an unknown reward plays last";
    lives.Finish();
    EXPECT_EQ(rank.played, 2);
    rank.Finish();
    CloseInTurn({Id::TournamentPopup});
    ExpectAtRest(Id::MenuWindow);
}

using RewardOrder = test::GameTest;

// This fixture launches the game itself, with remote settings and without probes. In the test of
// groups above, rank plays before gold; here a priority of -1 turns that round. The setting is a
// string that itself holds JSON, hence the escaped quotes.
TEST_F(RewardOrder, ANegativeRemotePriorityPlaysFirst) {
    Launch({.remote = R"({"RewardPrioritiesConfigJson": "{\"LevelEndGold\": -1}"})"});
    RunSeconds(7);
    auto& rank = Root().Add<Rewarder>(MenuRewardKind::TournamentRank);
    auto& gold = Root().Add<Rewarder>(MenuRewardKind::Gold);
    rank.Announce();
    gold.Announce();
    Send<InstantRunRewards>();
    EXPECT_THAT((std::array{gold.played, rank.played}), ElementsAre(1, 0));
    gold.Finish();
    EXPECT_EQ(rank.played, 1);
    rank.Finish();
}

TEST_F(ScreenFlow, ARatingIsAskedForLateInItsLevelOrEarlyInALaterOne) {
    PreratingPopupRemoteConfigs::GameplayProgressLevelToShow = 3;
    // With the level to show set to 3, the question is due late in level 2 (at 0.75 but not at
    // 0.2) and early in level 3 (at 0.2, but not yet at 0.05 and no longer at 0.9).
    for (const auto& [level, share, isDue] : {std::tuple(1, 0.2f, false),
                                              {1, 0.9f, false},
                                              {2, 0.2f, false},
                                              {2, 0.75f, true},
                                              {3, 0.05f, false},
                                              {3, 0.2f, true},
                                              {3, 0.9f, false}}) {
        // Cleared for each case, or a rating shown in one would carry over into the next.
        NativeRateUsSaveData::isShown = false;
        Send<GameProgressChanged>(level, 1, share);
        EXPECT_EQ(NativeRateUsSaveData::isShown, isDue) << level << " at " << share;
    }
}

TEST_F(ScreenFlow, OnlyTheFirstEnforcersAreAskedAndEachOnce) {
    auto& daily = Root().Add<AlwaysDue>(PopupEnforcerPriority::DailyReward, Id::DailyRewardPopup);
    auto& offer = Root().Add<AlwaysDue>(PopupEnforcerPriority::DailyReward, Id::LimitedOfferPopup);
    auto& tournament = Root().Add<AlwaysDue>(PopupEnforcerPriority::Tournament, Id::TournamentPopup);
    ForcedPopupRemoteConfig::MaxEnforcedPopupCount = -1;
    // Registered here under a limit of -1 and twice more below, this popup must still open only
    // once.
    daily.RegisterForcePopup();
    ForcedPopupRemoteConfig::MaxEnforcedPopupCount = 2;
    // The tournament registers first but has the later priority. The limit of two is used up by
    // the daily reward and the offer, so it is never shown.
    for (AlwaysDue* each : {&tournament, &daily, &daily, &offer}) each->RegisterForcePopup();
    Send<ReturnToMainMenu>(ReturnToMainMenuState::ReturnMenu);
    CloseInTurn({Id::DailyRewardPopup, Id::LimitedOfferPopup});
    ExpectAtRest(Id::MenuWindow);
}

TEST_F(ScreenFlow, ABundleIsForcedAsTheSecondAndTheFifthProgressLevelGainedBegin) {
    std::vector<std::pair<int, int>> offers;
    // Notes the level that the save holds when each bundle is forced, and which bundle it is.
    // Requests for other popups are ignored.
    scope.Listen<OpenForcedPopup>([&](Id id, const WindowPropertiesPtr& properties) {
        if (id != Id::StoreBundlePopup) return;
        offers.emplace_back(GlobalSaveData::ProgressLevel.AmountAsInt(),
                            dynamic_cast<const StoreBundlePopupProperties&>(*properties).bundleQueueIndex);
    });
    // Levels are counted from wherever the save stands, so the test does not rest on a certain
    // starting level.
    const int start = GlobalSaveData::ProgressLevel.AmountAsInt();
    for (const AppState state : {AppState::Gameplay, AppState::Menu}) {
        Enter(state);
        for (int level = start; level < start + 8; ++level) {
            GlobalSaveData::ProgressLevel.SetAmount(level);
            // Each level reports its progress twice, yet an offer may come only once for it.
            for (const int amount : {0, 1}) Send<GameProgressChanged>(level, amount, 0.0f);
        }
    }
    // From a start at level 1 the offers would come at 3 and 6, with bundles 0 and 1. The second
    // pass, in the menu, goes through the same levels and adds none.
    EXPECT_THAT(offers, ElementsAre(std::pair(start + 2, 0), std::pair(start + 5, 1)));
}

// Plays random runs of events against the real queues, then gives the menu time to clear and
// checks that nothing is left holding input.
TEST_F(ScreenFlow, NoOrderOfEventsLeavesInputHeld) {
    auto& gold = Root().Add<Rewarder>(MenuRewardKind::Gold);
    // Skips a screen that is already shown, so a random run does not open one on top of itself.
    const auto open = [](Id id) {
        if (!IsShown(id)) Frame().OpenWindow(id);
    };
    const auto closePopup = [] {
        if (Frame().CurrentWindow() && Frame().CurrentWindow()->IsPopup()) Frame().CloseCurrentWindow();
    };
    const std::vector<Action> events{
        [&] { Enter(AppState::Menu); },
        [&] { Enter(AppState::Gameplay); },
        [&] { Enter(AppState::Loading); },
        [&] { Send<InstantRunRewards>(); },
        [&] { open(Id::ShopPopup); },
        [&] { Frame().HideAll(false); },
        [&] { open(Id::SettingsPopup); },
        [] { Force(Id::DailyRewardPopup); },
        [] { Force(Id::TournamentPopup); },
        [] { Send<OpenNoAdsPopup>(); },
        [] { Send<OpenLimitedOfferPopup>(); },
        [] { Send<GameplayActionStarted>(); },
        [] { Send<GameplayActionStopped>(); },
        [&] { gold.Announce(), Send<EnqueueRunRewards>(); },
        [&] { gold.Finish(); },
        closePopup,
        [&] { RunFrames(1); },
        [&] { RunFrames(9); },
    };
    // A fixed seed, with the remainder taken directly from the generator, gives the same events on
    // every run, so a round that fails can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 14; ++step) events[random() % events.size()]();
        // Whatever state the events left, the round ends in the menu, so there is a current window
        // for the loop below to ask about.
        Enter(AppState::Menu);
        for (int step = 0; step < 14; ++step) {
            // Called whether or not a reward is playing, so one that starts late in the clearing
            // is finished too.
            gold.Finish();
            RunFrames(15);
            if (Frame().CurrentWindow()->IsPopup() && CanTap("closeButton")) Tap("closeButton");
        }
        ExpectAtRest(Id::MenuWindow);
        // The exact count also finds a popup that is still shown but is not the current window.
        EXPECT_EQ(Frame().ShownScreens().size(), 2u);
    }
}

}  // namespace
}  // namespace od
