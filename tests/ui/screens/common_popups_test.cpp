/*
 * Opens the game's popups in a running game and checks their texts, what their buttons do and what
 * they leave in the save. Most tests start in the menu, open a popup by name, signal or tap, and
 * then read the current window, the recorded adverts and spends, or the stored data. Adverts can
 * be held open, so that a test decides when, and with what result, each one ends. The clock can be
 * moved as well, which lets waits of hours pass at once. One small popup defined here exercises
 * the shared base for popups that play in steps.
 */
#include <filesystem>

#include "app/profile/profile_save_data.hpp"
#include "app/saves/notification_permission_request_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/input_field.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "support/game_process.hpp"
#include "support/popup_test.hpp"
#include "support/stock.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/screens/common/animated_info_popup.hpp"
#include "ui/screens/common/save_notice_popup.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"
#include "ui/screens/unlocks/unlock_popups.hpp"

namespace od {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Popups : public test::PopupTest {
protected:
    // `offersSwap` decides whether the popup offers to put the new piece into play, for an advert
    // or a ticket, or just lets the player continue.
    void OpenNewPiece(const std::string& name, bool offersSwap) {
        UIFrameHelper::Instance()->GetUIFrame().OpenWindow(
            ScreenId::NewPieceUnlockedRewardedPopup,
            NewPieceUnlockedRewardedPopupProperties(name, {"pieces/fruit/06_pear", {}, kWhite}, offersSwap));
        WaitFor("NewPieceUnlockedRewardedPopup");
    }

    // The field is emptied first, because typing adds to the text that is already there. The tap
    // gives it the focus, and the frames let the popup react to the new name.
    void TypeName(std::string_view name) {
        Root().Find("nameInput")->Get<InputField>()->SetText("");
        Tap("nameInput");
        Type(name);
        RunFrames();
    }
    std::string Name() { return Root().Find("nameInput")->Get<InputField>()->GetText(); }

    /// What the local app store was asked to do.
    std::string StoreRecord() {
        RunSeconds(1);
        return dataDir.Read("services/app_store.jsonl");
    }
};

TEST_F(Popups, EveryTextFitsAndNothingIsMissing) {
    StartInMenu();
    for (const char* screen : {"FinishFailPopup",
                               "FinishFailRedirectPopup",
                               "FinishFailOutOfLivesPopup",
                               "FinishFailLeaderboardPopup",
                               "LevelSuccessOption1",
                               "LevelSuccessOption2",
                               "NewPieceUnlockedPopup",
                               "NewPieceUnlockedRewardedPopup",
                               "NewSetUnlockedPopup",
                               "NewStageUnlockedPopup",
                               "AdBreakPopup",
                               "StartWithPieceRewardedPopup",
                               "MoreLivesPopup",
                               "PlayerNoHealthPopup",
                               "GenericRewardPopup",
                               "ConnectionRequiredPopup",
                               "UpdateRequiredPopup",
                               "PreRatingPopup",
                               "NotificationPermissionRequestPopup",
                               "ProfileCreatePopup"}) {
        Show(screen);
        RunSeconds(0.6);
        // The report is searched as plain JSON text: an empty `missing` list and no label with
        // `fits` false cover the whole screen in two checks.
        const std::string texts = test::JsonText(Do("texts"));
        EXPECT_THAT(texts, HasSubstr(R"("missing":[])")) << screen;
        EXPECT_THAT(texts, testing::Not(HasSubstr(R"("fits":false)"))) << screen;
        UIFrameHelper::Instance()->GetUIFrame().CloseCurrentWindow();
    }
}

TEST_F(Popups, TheSaveNoticeShowsAPathWholeOrShortenedInTheMiddleToFitItsBox) {
    StartInMenu();
    // Opens the notice for a file in `folder`, makes the checks that hold for every path, and
    // returns the text as shown so that the caller can check the rest.
    const auto shown = [&](const std::string& folder) {
        const std::filesystem::path file = folder + "/saves/default_0f8fad5b-d9cb-469f-a165-70867728950e.db.unreadable";
        UIFrameHelper::Instance()->GetUIFrame().OpenWindow(
            ScreenId::SaveNoticePopup, SaveNoticePopupProperties({sdk::SaveTrouble::SetAside, file}));
        WaitFor("SaveNoticePopup");
        RunSeconds(1);
        EXPECT_THAT(test::JsonText(Do("texts")), testing::Not(HasSubstr(R"("fits":false)"))) << folder;
        // The zero-width spaces in the label are not part of the path, so they are taken out
        // before comparing.
        const std::string text = ReplaceAll(TextOf("fileText"), "\u200B", "");
        UIFrameHelper::Instance()->GetUIFrame().CloseCurrentWindow();
        RunSeconds(1);
        // A letter of several bytes that was cut in two would not survive decoding and encoding
        // unchanged.
        EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text) << "cut inside a letter";
        // Twelve bytes may end inside a letter: for the accented folder they are the slash, five
        // whole letters and half of the sixth. The comparison is by bytes, so this still matches a
        // text that shows the sixth letter whole.
        EXPECT_THAT(text, testing::StartsWith(folder.substr(0, 12))) << folder;
        EXPECT_THAT(text, testing::EndsWith(file.filename().string())) << folder;
        return text;
    };
    const std::string usual = "/home/zo\u00eb/.local/share/orchardrop";
    EXPECT_EQ(shown(usual), usual + "/saves/default_0f8fad5b-d9cb-469f-a165-70867728950e.db.unreadable");
    // A name that is no UTF-8 is shown as what can be typed to find it.
    EXPECT_EQ(shown("/home/player/zo\xEB"),
              "/home/player/zo\\xEB/saves/default_0f8fad5b-d9cb-469f-a165-70867728950e.db.unreadable");
    // 120 letters of two bytes each: a limit counted in bytes and one counted in letters differ
    // widely here, and a careless cut would split a letter.
    std::string accented = "/";
    for (int letter = 0; letter < 120; ++letter) accented += "\u00eb";
    // These are too long for the box, so the middle gives way to an ellipsis, while the start of
    // the folder and the complete file name must remain.
    for (const std::string& folder : {"/" + std::string(200, 'a'), accented, "/home/" + std::string(170, 'b')}) {
        EXPECT_THAT(shown(folder), HasSubstr("\u2026")) << folder;
    }
}

TEST_F(Popups, ANewLevelWithNoAdvertReadyClosesAtOnceAndLetsTheQueueGoOn) {
    StartInMenu();
    TapTo("playButton", "GameplayWindow");
    Send<OpenNewGameProgressLevelPopup>(2);
    // Queued behind the new level. It can come up only once that one has closed, which must happen
    // without a tap, as no advert is there to be waited for.
    Send<OpenNewPieceUnlockedPopup>(6, "Pear", {"pieces/fruit/06_pear", {}, kWhite});
    WaitFor("NewPieceUnlockedRewardedPopup");
    RunSeconds(1);
    EXPECT_THAT(adverts, IsEmpty());
}

TEST_F(Popups, ClosingTwiceInARowAsksForOneDelayedAdvert) {
    StartInMenu(R"({"NewGameProgressLevelPopupAdDelay": 2})");
    for (int time = 0; time < 2; ++time) {
        Show("NewStageUnlockedPopup");
        Tap("continueButton");
    }
    // Just short of the two seconds of delay, so no advert may have been shown yet.
    RunSeconds(1.9);
    EXPECT_THAT(adverts, IsEmpty());
    // By now 3.9 seconds have passed since the second tap, enough for a second delayed advert to
    // show up too if each closing had asked for its own.
    RunSeconds(2);
    EXPECT_THAT(adverts, ElementsAre("new_stage_unlocked_popup_open"));
}

TEST_F(Popups, ANewPieceSwappedInForATicketIsStoredWithTheSpend) {
    StartInMenu();
    TapTo("playButton", "GameplayWindow");
    RunSeconds(1);
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    OpenNewPiece("Pear", true);
    Tap("skipItButton");
    RunFrames();
    EXPECT_EQ(Stored("GlobalSaveData")["SkipItTicket"]["amount"].As<int>(), 0);
    // The ticket and the piece have to be saved together. With only the spend on disk, a restart
    // would bring the old piece back and the ticket would be gone.
    const int swapped = Do("board")["current"].As<int>();
    EXPECT_EQ(Stored("OrchardropSaveData")["currentInputPiece"]["index"].As<int>(), swapped)
        << "a crash now would give back the old piece";
}

TEST_F(Popups, ANewPieceIsSwappedInOnlyForAWatchedAdvert) {
    StartInMenu(R"({"IsNewFruitUnlockInterstitialEnabled": true})");
    // The game's own listeners go before the counter is added, as removing them afterwards would
    // take the counter away too. From here on a swap is counted but no board acts on it.
    EventOf<CurrentPieceChangedWithMaxPiece>().RemoveAllListeners();
    const int& swaps = Count<CurrentPieceChangedWithMaxPiece>();
    HoldAdverts();

    OpenNewPiece("Quince", false);
    EXPECT_EQ(TextOf("upperText"), "You reached the Quince!");
    EXPECT_THAT(Controls(), ElementsAre("continueButton"));
    Tap("continueButton");
    // The popup stays up while the advert is held, and goes on only when the test completes it.
    EXPECT_EQ(Current(), "NewPieceUnlockedRewardedPopup");
    interstitial.OnComplete();

    OpenNewPiece("Pear", true);
    Tap("rewardedButton");
    // An advert that was not watched to its end changes nothing, and the popup stays open so that
    // the button can be tapped again.
    rewarded.callback(false);
    EXPECT_EQ(swaps, 0);
    Tap("rewardedButton");
    rewarded.callback(true);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(Current(), "MenuWindow");
}

TEST_F(Popups, AHeadStartFillsTheBoxForATicketAlsoThroughACrashDuringItsShower) {
    StartInMenu();
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    TapTo("playButton", "GameplayWindow");
    SendSignal("LevelStartedEmpty");
    WaitFor("StartWithPieceRewardedPopup");
    Tap("skipItButton");
    RunFrames();
    EXPECT_THAT(spends, ElementsAre("1 SkipItTicket start_with_piece skip_it"));
    EXPECT_EQ(Stored("GlobalSaveData")["SkipItTicket"]["amount"].As<int>(), 0);
    // Read in the middle of the shower: some pieces are already in the saved level and the others
    // are still owed. Together they must make up the full number at any moment, or a crash would
    // lose or double some.
    const Data stored = Stored("OrchardropSaveData");
    EXPECT_EQ(std::ssize(stored["currentLevel"].Items()) + stored["startPiecesOwed"].As<int>(),
              OrchardropRemoteConfig::StartWithPieceRewardedCount);

    // What a start would find if the game crashed now.
    const test::TempDir crashed;
    // No frame runs between reading `stored` and this copy, so the second game starts from the
    // very state that was just checked.
    std::filesystem::copy(dataDir.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
    test::GameProcess after(crashed.Path());
    after.WaitFor("MenuWindow");
    // In the menu the board must hold just the saved pieces. Those still owed may only start to
    // fall once the level is open.
    EXPECT_EQ(after.Do("board")["pieces"].Items().size(), stored["currentLevel"].Items().size())
        << "the shower goes on in the level, not behind the menu";
    after.Tap("playButton");
    after.WaitFor("GameplayWindow");
    after.RunSeconds(2);
    EXPECT_NE(test::JsonText(after.Do("board")["pieces"]), "[]");

    RunSeconds(10);  // until the board rests, and is saved
    EXPECT_NE(test::JsonText(Do("board")["pieces"]), "[]");
    // A debt left standing after the shower would be paid out again at the next start.
    EXPECT_EQ(Stored("OrchardropSaveData")["startPiecesOwed"].As<int>(), 0) << "nor twice";
}

TEST_F(Popups, AnAdBreakPaysAfterItsAdvertAndGoesAwayWhenCalledOff) {
    StartInMenu();
    TapTo("playButton", "GameplayWindow");
    HoldAdverts();
    Show("AdBreakPopup");
    SendSignal("AdBreakShow");
    EXPECT_EQ(Current(), "GameplayWindow");
    // The advert is still held here, so the gold may not have moved. The five are added only on
    // completion.
    EXPECT_EQ(Gold(), 100);
    interstitial.OnComplete();
    EXPECT_EQ(Gold(), 105);

    RunSeconds(3);
    Show("AdBreakPopup");
    // The level ends while the announcement is open. The break is called off, so after the player
    // buys on, the only advert on record is the one from the first half.
    SendSignal("LevelFinished", "[false]");
    WaitFor("FinishFailPopup");
    TapTo("buyAndContinueButton", "GameplayWindow");
    EXPECT_THAT(adverts, ElementsAre("ad_break"));
}

TEST_F(Popups, AnAdBreakOfNoGoldIsNamedAndPaysItsDefault) {
    StartInMenu(R"({"AdBreakGoldAmount": 0})");
    // Zero would make a break that pays nothing, so the value is refused, named in the log and
    // replaced by 5. The popup and the payment must both use that number: 100 + 5 = 105.
    EXPECT_THAT(log.Text(), HasSubstr("Remote AdBreakGoldAmount is 0, below 1; using 5"));
    TapTo("playButton", "GameplayWindow");
    HoldAdverts();
    Show("AdBreakPopup");
    EXPECT_THAT(Texts(), Contains("+5"));
    SendSignal("AdBreakShow");
    interstitial.OnComplete();
    EXPECT_EQ(Gold(), 105);
}

TEST_F(Popups, MoreLivesCostGoldOnlyWhileSomeAreMissing) {
    StartInMenu(R"({"PlayerHealthCooldownInSeconds": 1800})");
    // Sets the stock anew each time, so that each round starts from two lives whatever the one
    // before it left.
    const auto open = [this](int gold) {
        SetStock(*this, ConsumableItemType::Gold, gold);
        SetStock(*this, ConsumableItemType::Health, 2);
        TapTo("healthHud", "MoreLivesPopup");
        RunSeconds(1);
        EXPECT_EQ(TextOf("currentHealthText"), "2");
    };

    // One short of the price of 300: gold cannot refill, but the advert still can.
    open(299);
    EXPECT_FALSE(CanTap("refillButton"));
    TapTo("rewardedRefillButton", "MenuWindow");
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 5);

    open(300);
    // Three cooldowns of 1800 seconds bring back the three missing lives while the popup is open.
    // The refill then has nothing left to sell, so it closes without taking the gold.
    MoveClock(3 * 1800);
    RunSeconds(2);
    EXPECT_EQ(TextOf("currentHealthText"), "5");
    TapTo("refillButton", "MenuWindow");
    EXPECT_THAT(spends, IsEmpty());

    open(300);
    TapTo("refillButton", "MenuWindow");
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 5);
    EXPECT_THAT(spends, ElementsAre("300 Gold more_lives refill_health"));
}

TEST_F(Popups, ARewardIsShownNotGrantedAndOnlyTheRacesIsReported) {
    StartInMenu();
    const int& reports = Count<TournamentRewardGiven>();
    for (const auto action : {DiffReasonAction::wheel_claimed, DiffReasonAction::watermelon_race_earn}) {
        // Checked at the start of each round, so the second pass proves that the wheel's claim was
        // not reported.
        EXPECT_EQ(reports, 0);
        Send<RewardGiven>("Prize", {{{ConsumableItemType::Gold, 40}}}, {DiffReason::test, action});
        WaitFor("GenericRewardPopup");
        EXPECT_THAT(Texts(), Contains("Prize"));
        Tap("claimButton");
    }
    EXPECT_EQ(reports, 1);
    // The popup only displays the reward. Had it also granted the 40, the two claims would have
    // left 180.
    EXPECT_EQ(Gold(), 100);
}

TEST_F(Popups, TheConnectionNoticeOpensOnceAndClosesWhenBackOnline) {
    StartInMenu();
    // With the other listeners gone, the tap on refresh is only counted, and the online state
    // changes only by the signals sent here.
    EventOf<RefreshConnectionStatus>().RemoveAllListeners();
    const int& probes = Count<RefreshConnectionStatus>();
    Send<InternetStateChanged>(false);
    // The same news twice must not open a second notice, which would still be there after the
    // first one closes at the end.
    Send<InternetStateChanged>(false);
    WaitFor("ConnectionRequiredPopup");
    Tap("refreshButton");
    EXPECT_EQ(probes, 1);
    Send<InternetStateChanged>(true);
    EXPECT_EQ(Current(), "MenuWindow");
}

TEST_F(Popups, AnOldVersionCanOnlyGoToTheStore) {
    Launch({.remote = R"({"ForceUpdateBuildVersion": "99.0.0"})"});
    WaitFor("UpdateRequiredPopup");
    EXPECT_THAT(Controls(), ElementsAre("updateButton"));
    Tap("updateButton");
    EXPECT_THAT(StoreRecord(), HasSubstr("com.qorvane.orchardrop"));
    // A trip to the store does not let the player past the notice.
    EXPECT_EQ(Current(), "UpdateRequiredPopup");
}

TEST_F(Popups, OnlyTheTopRatingLeadsToTheStoreButEveryAnswerIsFinal) {
    StartInMenu();
    std::vector<std::string> reports;
    scope.Listen<NamedClickAnalyticsSignal>([&](ScreenId, const std::string& button) { reports.push_back(button); });
    // Clears `isShown` first, since an earlier answer has set it. After the taps it must be set
    // again, also when the player chose to answer later.
    const auto answer = [this](std::initializer_list<const char*> taps) {
        NativeRateUsSaveData::isShown = false;
        Show("PreRatingPopup");
        EXPECT_FALSE(CanTap("submitButton"));
        for (const char* control : taps) Tap(control);
        EXPECT_EQ(Current(), "MenuWindow");
        EXPECT_TRUE(NativeRateUsSaveData::isShown);
    };

    EXPECT_TRUE(NativeRateUsPopup::CanShow());
    answer({"star5", "laterButton"});
    answer({"star4", "submitButton"});
    // Neither putting it off nor four stars may reach the store.
    EXPECT_THAT(StoreRecord(), IsEmpty());
    answer({"star5", "submitButton"});
    const std::string prompted = StoreRecord();
    EXPECT_THAT(prompted, testing::Not(IsEmpty()));
    NativeRateUsPopup::Show();
    // Showing the prompt again adds nothing to the record, as the store was already asked.
    EXPECT_EQ(StoreRecord(), prompted);
    EXPECT_THAT(reports, ElementsAre("feedback_4", "feedback_5"));

    EXPECT_FALSE(NativeRateUsPopup::HasIntervalPassed());
    // A full week. The interval is then over, but `CanShow` still refuses, since the last answer
    // left `isShown` set.
    MoveClock(168 * 3600);
    EXPECT_TRUE(NativeRateUsPopup::HasIntervalPassed());
    EXPECT_FALSE(NativeRateUsPopup::CanShow());
}

TEST_F(Popups, OnlyAllowingAsksTheSystemForThePermission) {
    StartInMenu();
    const int& asked = Count<NativeNotificationPermissionWanted>();
    for (const char* answer : {"denyButton", "allowButton"}) {
        // Holds in both rounds, so the second one shows that denying did not ask the system.
        EXPECT_EQ(asked, 0);
        // In spite of its name, this signal opens the popup; the player answers afterwards.
        SendSignal("NotificationPermissionRequestAccepted");
        WaitFor("NotificationPermissionRequestPopup");
        TapTo(answer, "MenuWindow");
    }
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Saved("NotificationPermissionRequestSaveData")["notificationPermissionRequestAsked"].As<bool>());
}

TEST_F(Popups, ANameBecomesOneWordOfAtLeastThreeLetters) {
    StartInMenu();
    Show("ProfileCreatePopup");
    EXPECT_TRUE(CanTap("submitButton"));
    struct Case {
        const char *typed, *name;
        bool isAccepted;
    };
    // Spaces are dropped and capitals inside the word made small, also in accented letters. A
    // letter that follows a leading space is not made a capital, so " bob" stays small. "J  o" is
    // four characters typed but two letters kept, and the length is judged by what is kept.
    for (const auto& [typed, name, isAccepted] : {Case{"mary ANN", "Maryann", true},
                                                  {" bob", "bob", true},
                                                  {"éLÉa", "Éléa", true},
                                                  {"Jo", "Jo", false},
                                                  {"J  o", "Jo", false}}) {
        TypeName(typed);
        EXPECT_EQ(Name(), name);
        EXPECT_EQ(CanTap("submitButton"), isAccepted) << typed;
        EXPECT_EQ(TextOf("directiveText").starts_with("<color=red>"), !isAccepted) << typed;
    }
}

TEST_F(Popups, SubmittingAProfileKeepsTheSavedAvatar) {
    StartInMenu();
    Show("ProfileCreatePopup");
    TypeName("Robin");
    Tap("rightButton");
    TapTo("submitButton", "MenuWindow");
    EXPECT_EQ(ProfileSaveData::playerSpriteIndex, 11);

    ProfileSaveData::playerSpriteIndex = 7;  // as loaded in a later session
    Show("ProfileCreatePopup");
    // This avatar and this name are given up by closing. Opened again and submitted untouched, the
    // popup must keep 7 and Robin.
    Tap("leftButton");
    TypeName("Nobody");
    TapTo("closeButton", "MenuWindow");
    Show("ProfileCreatePopup");
    TapTo("submitButton", "MenuWindow");
    EXPECT_EQ(ProfileSaveData::playerSpriteIndex, 7);
    EXPECT_EQ(ProfileSaveData::GetPlayerName(), "Robin");
}

// The smallest popup that can play steps: three nodes that pop in and one button that stays locked
// until they are done.
class ThreeStepsPopup final : public AnimatedInfoPopup<> {
public:
    void OnCreate() override {
        std::vector<AnimationInfo> steps;
        // Each delay counts from the start of the step before, so the steps appear at 0, 0.5 and
        // 1.0 seconds.
        for (const float delay : {0.0f, 0.5f, 0.5f}) {
            steps.push_back({GetNode().AddChild("step").Add<PopInAnimation>(5.0f), 0.3f, delay});
        }
        button = GetNode().AddChild("continueButton").Add<CustomButton>();
        SetSteps(steps, *button);
    }
    auto StepsShown() const {
        // Asks each step for its own active flag, so the count does not depend on whether its
        // parents are active.
        return std::ranges::count_if(GetNode().GetAllInChildren<PopInAnimation>(),
                                     [](auto* step) { return step->GetNode().IsActiveSelf(); });
    }

    Handle<CustomButton> button;
};

TEST_F(Popups, AnInformationPopupPlaysItsStepsInTurnBeforeThePlayerMayGoOn) {
    StartInMenu();
    auto& popup = Root().AddChild("info", false).Add<ThreeStepsPopup>();
    // The second opening shows that `Show` starts over, with the steps hidden and the button
    // locked again.
    for (int opening = 0; opening < 2; ++opening) {
        popup.Show();
        RunSeconds(0.1);
        // Looks at 0.1, 0.6 and 1.1 seconds, a little after each step is due. The button opens
        // between the last look and 1.6 seconds.
        for (const int shown : {1, 2, 3}) {
            EXPECT_EQ(popup.StepsShown(), shown);
            EXPECT_FALSE(popup.button->IsInteractable());
            RunSeconds(0.5);
        }
        EXPECT_TRUE(popup.button->IsInteractable());
        popup.Hide(false);
    }
}

}  // namespace
}  // namespace od
