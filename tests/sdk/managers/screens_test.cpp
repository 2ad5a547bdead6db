/*
 * Operates the SDK's own screens in a running game, by taps and by waiting, and checks the toast's
 * fade, the copying of ids from the admin panel and the notification settings.
 */
#include "engine/platform/desktop.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "sdk/managers/screens/info_dialog_panel.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

class SdkScreens : public GameTest {
protected:
    void OpenDebugPanel() {
        Launch({.settings = ExampleConfig("debug")});
        RunSeconds(1);
        // Three taps in one corner of the screen bring up the debug panel.
        for (int tap = 0; tap < 3; ++tap) Tap(Vec2(0.01f, 0.99f));
    }
};

TEST_F(SdkScreens, TheToastFadesInRealTimeAndANewMessageStartsOver) {
    RunFrames();
    // Stops game time, so the toast can fade only if it runs on real time.
    Time::SetScale(0);
    auto& toast = Find<sdk::InfoDialogPanel>();
    toast.ShowInfoMessage("first");
    RunSeconds(1);
    toast.ShowInfoMessage("second");
    // Each pair is a further wait and the alpha expected after it. The new message starts again at
    // 0, is half visible after 0.2 s, full at 1.3 s, half gone at 1.7 s and gone at 2.1 s.
    for (const auto& [seconds, alpha] : {std::pair{0.0, 0.0}, {0.2, 0.5}, {1.1, 1.0}, {0.4, 0.5}, {0.4, 0.0}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(toast.infoMessagePanel->Alpha(), alpha, 0.01);
    }
}

TEST_F(SdkScreens, TheDebugPanelLeadsToTheAdminPanelWhoseIdsCanBeCopied) {
    OpenDebugPanel();
    sdk::MarketingSDK::AdminPanel()->AddAdminPanelItemWithLineItem("Last", "z");
    // Index 0 puts this item ahead of "Last", which was added earlier. Copying takes the id
    // without its label.
    sdk::MarketingSDK::AdminPanel()->AddAdminPanelItemWithLineItem("First", "abc-123", 0);
    Tap("adminPanelButton");
    RunFrames();
    EXPECT_EQ(TextOf("idText"), "First : \nabc-123");
    Tap("copyButton");
    EXPECT_EQ(Use<Desktop>().ClipboardText(), "abc-123");
    Tap("closeButton");
    EXPECT_FALSE(CanTap("copyButton"));
}

TEST_F(SdkScreens, TheDebugPanelChangesTheQuietWindow) {
    OpenDebugPanel();
    for (int tap = 0; tap < 3; ++tap) Tap("endHourLess");
    for (int tap = 0; tap < 4; ++tap) Tap("maxQueueCountLess");
    Tap("addMaxHoursMore");
    // The taps must change the settings themselves, not just the labels on the panel.
    const auto& quiet = sdk::Settings::Get().notificationPeriodTime;
    EXPECT_EQ(quiet.endHour, "2330");
    EXPECT_EQ(quiet.maxQueueCount, 0);
    EXPECT_EQ(quiet.addMaxHours, 2.5f);
    EXPECT_EQ(TextOf("endHour"), "2330");
}

}  // namespace
}  // namespace od::test
