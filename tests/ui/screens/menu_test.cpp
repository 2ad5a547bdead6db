/*
 * Drives the main menu and the settings screens through touches, signals and restarts. The menu
 * tests cover the three scrolling pages, the moments when input is blocked, and the way into a
 * level and back. The settings tests run a second game process on the same data directory where a
 * value has to survive a restart, and compare the settings page with the popup.
 */
#include "app/signals/menu_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/locale/localization.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/render/display.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "services/share_sheet/share_sheet.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "ui/framework/controls/custom_toggles.hpp"
#include "ui/screens/menu/main_menu_pages.hpp"
#include "ui/screens/menu/menu_animations.hpp"
#include "ui/screens/settings/settings_popups.hpp"

namespace od {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Menu : public test::GameTest {
protected:
    void SetUp() override { WaitFor("MenuWindow"); }

    int Page() { return Find<MainMenuScrollLayer>().SelectedIndex(); }
    MainMenuScrollRect& Scroll() { return Find<MainMenuScrollRect>(); }
    void GoTo(int page) {
        // Pages run from the store at 0 through home at 1 to the settings at 2. Any other index
        // makes at() throw.
        Tap(std::array{"storeTab", "homeTab", "settingsTab"}.at(static_cast<std::size_t>(page)));
        // Gives the scroll time to settle, since a drag that began during it would start from
        // between two pages.
        RunSeconds(0.6);
    }
};

TEST_F(Menu, ADragEndsOnTheNearestPageAndAFlingOnTheNext) {
    struct Case {
        int from;
        /// In window widths.
        float moved;
        // A fling lifts the finger one frame after its last move, a plain drag after 30, when its
        // speed has died away.
        bool flung;
        int to;
    };
    // Past half a width a drag changes the page: -0.4 falls back to 1, -0.6 reaches 2. A fling
    // needs only 0.2, and at either end it stays where it is.
    for (const Case& drag : {Case{1, -0.4f, false, 1},
                             {1, -0.6f, false, 2},
                             {1, 0.6f, false, 0},
                             {1, -0.2f, true, 2},
                             {2, 0.2f, true, 1},
                             {2, -0.2f, true, 2},
                             {0, 0.2f, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "from page " << drag.from << " by " << drag.moved);
        GoTo(drag.from);
        // Starting at the side opposite to the movement keeps the finger in the window: 0.15 + 0.6
        // ends at 0.75, and 0.85 - 0.6 at 0.25.
        const Vec2 start{drag.moved > 0 ? 0.15f : 0.85f, 0.86f};
        Touch("down", start);
        for (int step = 1; step <= 5; ++step) {
            RunFrames();
            Touch("move", start + Vec2(drag.moved * static_cast<float>(step) / 5, 0));
        }
        RunFrames(drag.flung ? 1 : 30);
        Touch("up", start + Vec2(drag.moved, 0));
        RunSeconds(0.7);
        EXPECT_EQ(Page(), drag.to);
        EXPECT_NEAR(Scroll().Position(), ScrollPositionOf(drag.to), 0.001);
        // Only the page that was reached may take taps, not a neighbour just outside the window.
        EXPECT_EQ(CanTap("playButton"), drag.to == 1);
        EXPECT_EQ(CanTap("soundToggle"), drag.to == 2);
    }
}

TEST_F(Menu, APositionFarBeyondTheLastPageSnapsToIt) {
    // The last page lies at position 1, so 1.3 is beyond any page and must be limited before the
    // nearest one is chosen.
    Send<MainMenuScrollRectScrollValueChanged>(1.3f);
    Send<MainMenuScrollRectDragEnded>(0.0f);
    RunSeconds(0.6);
    EXPECT_EQ(Page(), 2);
    EXPECT_NEAR(Scroll().Position(), 1, 0.001);
}

TEST_F(Menu, ATabAnnouncesOnlyARealChangeAndKeepsTheOldPageInViewWhileItLeaves) {
    std::vector<int> changes;
    int arrivals = 0;
    scope.Listen<MainMenuSelectedIndexChangedSignal>([&](int page) { changes.push_back(page); });
    scope.Listen<MainMenuScrollingCompleted>([&] { ++arrivals; });
    // A tap on the current page still reports an arrival but no change, which is why changes holds
    // only the 2 in the end.
    Tap("homeTab");
    RunFrames(2);
    EXPECT_EQ(arrivals, 1);

    Tap("settingsTab");
    // Checked before any further time passes: the home page has to stay visible while it slides
    // out.
    EXPECT_THAT(Texts(), Contains("Play"));
    RunSeconds(0.6);
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Menu, KeepsItsPageWhenTheWindowIsResized) {
    GoTo(2);
    // The new width changes the size of each page, so the scroll position has to be worked out
    // again for page 2.
    Use<Display>().SetPixelSize({768, 1024});
    RunFrames(3);
    EXPECT_NEAR(Scroll().Position(), 1, 0.001);
}

TEST_F(Menu, ScrollsOnlyInTheMenuAndWhileInputIsFree) {
    Send<BlockUserInput>("test", true);
    // The request is made during a block. It has no effect yet but is remembered and applied once
    // the block ends.
    Scroll().ChangeScrollEnableState(true);
    EXPECT_FALSE(Scroll().IsScrollEnabled());
    Send<BlockUserInput>("test", false);
    EXPECT_TRUE(Scroll().IsScrollEnabled());

    Tap("playButton");
    // Lifting a block outside the menu must not switch scrolling back on.
    Send<BlockUserInput>("test", true);
    Send<BlockUserInput>("test", false);
    EXPECT_FALSE(Scroll().IsScrollEnabled());
}

TEST_F(Menu, LeavesWithItsBarForALevelAndReturnsWithTheBestScore) {
    // Records the text it is given, so the test can read what would have been shared.
    struct Sheet final : services::ShareSheet {
        void Share(const std::string& text) override { shared = text; }
        std::string shared;
    };
    const Sheet& sheet = GetDriver().GetEngine().Install<services::ShareSheet, Sheet>();
    // Without a best score there is no leaderboard to open. The button appears on the return
    // below, when there is one.
    EXPECT_FALSE(CanTap("leaderboardButton"));
    Tap("fingerDownReceiverWidget");
    WaitFor("GameplayWindow");
    RunSeconds(0.1);
    EXPECT_THAT(Do("screens")["visible"].As<std::vector<std::string>>(),
                ElementsAre("GameplayWindow", "CurrencyPanel"));

    // Written while the level runs, so the menu has to read it again when it comes back.
    OrchardropSaveData::bestScore = 50;
    Tap("homeButton");
    WaitFor("MenuWindow");
    EXPECT_TRUE(CanTap("leaderboardButton"));
    EXPECT_TRUE(CanTap("storeTab"));
    Tap("shareButton");
    EXPECT_EQ(sheet.shared, "I've just scored 50 points in Orchardrop! Can you beat me?");
}

TEST_F(Menu, TakesTouchesAtOnceAfterAPopupButNotWhileDarkened) {
    Tap("settingsButton");
    WaitFor("SettingsPopup");
    Tap("closeButton");
    // No time runs between the closing and this check, so the menu may not wait for the popup's
    // animation.
    EXPECT_TRUE(CanTap("playButton"));

    Send<MenuDarkenOverlayFadeIn>(0.2f);
    EXPECT_FALSE(CanTap("playButton"));
    EXPECT_FALSE(CanTap("storeTab"));
    Send<MenuDarkenOverlayFadeOut>(0.2f);
    // The overlay still blocks while it fades out. The 0.3 seconds below outlast the fade of 0.2.
    EXPECT_FALSE(CanTap("playButton"));
    RunSeconds(0.3);
    EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(Menu, AStoppedTransitionReportsOnce) {
    auto& exit = Find<MenuOutAnimation>();
    int reports = 0;
    exit.Animate(exit.GetNode(), [&] { ++reports; });
    // Stopping early still owes the caller its report. Neither the second stop nor the time
    // afterwards may add another.
    exit.Stop(exit.GetNode());
    exit.Stop(exit.GetNode());
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
}

class SettingsScreens : public test::GameTest {
protected:
    bool IsOnInPopup(std::string_view toggle) {
        return Find<SettingsPopup>().GetNode().Find(toggle)->Get<CustomToggle>()->IsOn();
    }
    // Takes the script interface, so that it works for this fixture's game and for a separate
    // process alike.
    static void OpenPopup(test::GameScript& game) {
        game.WaitFor("MenuWindow");
        game.Tap("settingsButton");
        game.WaitFor("SettingsPopup");
    }
};

TEST_F(SettingsScreens, SwitchesAndLanguageSurviveARestart) {
    // Shares the data directory with this fixture's game and quits before that one starts, so the
    // settings can only arrive through the save.
    test::GameProcess before(dataDir.Path());
    OpenPopup(before);
    // There is no level to restart when the popup is opened from the menu.
    EXPECT_FALSE(before.CanTap("restartGameButton"));
    for (const char* control : {"soundToggle", "hapticToggle", "darkModeToggle", "languagesButton"})
        before.Tap(control);
    // Haptics are compared with the value that was saved and not with a fixed one, so the test
    // does not depend on the default.
    const bool haptics = before.Saved("GlobalSaveData")["IsHapticEnabled"].As<bool>();
    before.WaitFor("LanguagesPopup");
    before.Tap("languageButton_de");
    before.Quit();

    OpenPopup(*this);
    EXPECT_FALSE(IsOnInPopup("soundToggle"));
    EXPECT_EQ(IsOnInPopup("hapticToggle"), haptics);
    EXPECT_TRUE(IsOnInPopup("darkModeToggle"));
    EXPECT_EQ(Use<Localization>().CurrentLanguage().code, "de");
}

TEST_F(SettingsScreens, OfferOnlyTheLinksThatLeadToAPage) {
    test::GameProcess shipped(dataDir.Path());
    OpenPopup(shipped);
    EXPECT_FALSE(shipped.CanTap("termsOfUseButton"));
    EXPECT_FALSE(shipped.CanTap("privacyPolicyButton"));
    shipped.Quit();

    // Only one of the two links is configured, so one button works and the other stays off.
    Launch({.settings = R"({"SDKConfigs": {"PrivacyPolicyURL": "https://example.org/privacy"}})"});
    OpenPopup(*this);
    EXPECT_FALSE(CanTap("termsOfUseButton"));
    Tap("privacyPolicyButton");
    EXPECT_EQ(Use<Desktop>().LastOpenedUrl(), "https://example.org/privacy");
}

TEST_F(SettingsScreens, ThePageAndThePopupAgreeAndDaylightOffMeansDark) {
    OpenPopup(*this);
    std::vector<bool> dark;
    scope.Listen<ChangeDarkModeState>([&](bool isDark) { dark.push_back(isDark); });
    // The first switch is made in the popup and the second on the page. The signal has to carry
    // opposite values, which proves that the page had taken over the popup's change.
    Tap("darkModeToggle");
    Tap("closeButton");
    Tap("settingsTab");
    RunSeconds(0.6);
    Tap("darkModeToggle");
    EXPECT_THAT(dark, ElementsAre(false, true));
    EXPECT_TRUE(Saved("GlobalSaveData")["IsDarkModeEnabled"].As<bool>());
    // The switch stands for daylight, so it is off while the saved dark mode is on. The closed
    // popup has to follow the change made on the page.
    EXPECT_FALSE(IsOnInPopup("darkModeToggle"));
}

TEST_F(SettingsScreens, TheTutorialShowsEachPieceOnceClockwiseFromTheTop) {
    OpenPopup(*this);
    // Opened twice, because pieces added anew at each opening would make 24 children instead of
    // 12.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("tutorialButton");
        WaitFor("GamePiecesTutorialPopup");
        Tap("closeButton");
    }
    const Node& circle = *Root().Find("itemImages");
    ASSERT_EQ(circle.ChildCount(), 12);
    EXPECT_NEAR(circle.Child(0).LocalPosition().Normalized().y, 1, 0.001);
    // With 12 pieces on the circle each step is 30 degrees, so the fourth piece is a quarter turn
    // clockwise, at the right.
    EXPECT_NEAR(circle.Child(3).LocalPosition().Normalized().x, 1, 0.001);
}

}  // namespace
}  // namespace od
