/*
 * Builds the node trees of the popups. Each builder adds a frame, lays the illustration, the
 * message and the controls on its panel, and stores handles to the parts that the popup's logic
 * needs later. Boxes give a centre and a size, with y growing upwards, and siblings added later
 * are drawn in front. The simple popups build their view right in OnCreate; the others have a
 * BuildView that their OnCreate must call before it uses a handle.
 */
#include "ui/screens/common/common_popups.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/common/notification_permission_request_popup.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

using namespace theme;

// A picture, a message and one button.
constexpr Vec2 kNoticePanel{920, 1100};
// The three notice positions belong together with the panel's height of 1100, whose lower edge is
// at -550. A message 130 high around -195 ends at -260, which leaves 125 down to the middle of the
// action at -385. Move one and check the others.
constexpr Vec2 kNoticePicture{0, 150};
constexpr float kNoticeMessageY = -195;
constexpr Box kNoticeAction{{0, -385}, kMainButton};

constexpr Color kSkyGlow = kBlue.WithAlpha(0.6f);

}  // namespace

void AdBreakPopup::OnCreate() {
    // The player gets no way to close this notice; the signals that On_UIOpen listens to end it.
    Node& panel = AddFrame({"AdBreak/Title", kNoticePanel, "theme/ribbon_blue", Closing::Never}).panel;
    AddIllustration(panel, kNoticePicture, kSkyGlow,
                    {{"popups/television", {105, 20}, 450}, {"mascot/sleepy", {-190, -60}, 380}});
    AddMessage(panel, "message", kNoticeMessageY, "AdBreak/Message");
    // The prize takes the place where other notices have their button. At 170 high it spans -300
    // to -470, clear of the message above and of the panel's edge. The label stays empty until
    // On_UIOpen writes the amount.
    Node& prize = AddSurface(panel, "prize", "theme/inset", {kNoticeAction.at, {420, 170}}).GetNode();
    _goldText = AddIconLabel(prize, "gold", "items/gold_pile_2", Outlined(84, kGold), {{}, {380, 130}}).label;
}

void StartWithPieceRewardedPopup::BuildView() {
    Node& panel = AddFrame({.title = "HeadStart/Title", .size = {920, 1220}, .ribbon = "theme/ribbon_blue"}).panel;
    // Order counts twice here: it sets what is drawn in front and when a figure springs up. The
    // five fruits start at 0, 0.05, 0.1, 0.15 and 0.2 seconds. The crate comes last, so it stands
    // in front of them, and being fixed it is there from the start.
    AddIllustration(panel, {0, 210}, kGold,
                    {{"pieces/fruit/00_cherry", {-95, 165}, 140, 16, "faces/happy"},
                     {"pieces/fruit/01_strawberry", {80, 160}, 170, -12, "faces/excited"},
                     {"pieces/fruit/02_blueberry", {-175, 30}, 190, 12, "faces/default_02"},
                     {"pieces/fruit/02_blueberry", {180, 28}, 190, -14, "faces/happy"},
                     {"pieces/fruit/03_lemon", {0, 45}, 225, 0, "faces/excited"},
                     {.sprite = "popups/crate", .at = {0, -135}, .size = 570, .isFixed = true}});
    AddMessage(panel, "message", -145, "HeadStart/Message");
    _skipItWidget = AddSkipItWidget(panel, "skipItWidget", {{0, -325}, kMainButton}, "HeadStart/Accept");
    _noThanksButton = AddNoThanksButton(panel, "noThanksButton", -480);
}

Node& MoreLivesPopup::BuildView() {
    Node& panel = AddFrame({.title = "Lives/MoreTitle", .size = {920, 1180}}).panel;
    // The large heart in the middle is the fourth figure and springs up after 0.15 seconds. The
    // picture is kept because the number of lives becomes its child.
    Node& picture = AddIllustration(panel, {0, 205}, kRed.WithAlpha(0.6f),
                                    {{"items/heart", {-280, -110}, 130, 18},
                                     {"items/heart", {-275, 150}, 95, 12},
                                     {"items/heart", {285, 135}, 110, -16},
                                     {"items/heart", {0, 10}, 440},
                                     {"mascot/wave", {250, -110}, 270}});
    // Added after the figures, so that the number lies over the heart. Its own delay of 0.2
    // seconds lets it follow the heart instead of appearing before it.
    _currentHealthText = AddText(picture, "currentHealthText", Outlined(180), {{0, 22}, {240, 230}});
    _currentHealthText->GetNode().Add<SpringIn>(0.2f);
    AddMessage(panel, "message", -110, "Lives/MoreMessage");
    // The size must match the 640 x 300 that LifeRefillOffer lays its parts out for. Around -345
    // it spans -195 to -495, just below the message, which ends at -175.
    return AddBox(panel, "offer", {{0, -345}, {640, 300}});
}

void PlayerNoHealthPopup::OnCreate() {
    Node& panel = AddFrame({.title = "Lives/NoneTitle", .size = kNoticePanel}).panel;
    AddIllustration(panel, kNoticePicture, kRed.WithAlpha(0.6f),
                    {{"mascot/sleepy", {60, 30}, 520}, {"items/heart_broken", {-215, -110}, 250, 12}});
    AddMessage(panel, "message", kNoticeMessageY, "Lives/NoneMessage");
    // No other method needs this button, so it is wired here and not kept in a field.
    Listen(AddButton(panel, "okButton", kNoticeAction, {.term = "Popup/OK"}).OnClick, [this] { OnCloseClicked(); });
}

void GenericRewardPopup::OnCreate() {
    auto [panel, title] = AddFrame({"Reward/Title", {940, 1420}, "theme/ribbon_purple"});
    // The title's handle is kept because the frame's term is just a first value: On_UIOpen
    // replaces it with the title from the properties.
    _titleText = title;
    AddIllustration(panel, {0, 370}, kGold, {{"mascot/cheer", {-120, 10}, 400}, {"items/gift", {150, -25}, 310, -8}});
    // The tray goes in before the rewards at the same centre, or it would cover them.
    AddSurface(panel, "tray", "theme/inset", {{0, -130}, {800, 560}});
    AddRewardItems(panel, {0, -130});
    auto& claim = AddButton(panel, "claimButton", {{0, -545}, kMainButton}, {.term = "Popup/Claim", .breathes = true});
    Listen(claim.OnClick, [this] { OnCloseClicked(); });
    AddConfetti(panel, {0, 200});
}

void ConnectionRequiredPopup::BuildView() {
    // The player can't dismiss this one either; it goes when the connection signal arrives.
    Node& panel = AddFrame({.title = "Connection/Title", .size = kNoticePanel, .closing = Closing::Never}).panel;
    AddIllustration(panel, kNoticePicture, kSkyGlow,
                    {{"popups/offline_cloud", {110, 40}, 480}, {"mascot/think", {-205, -65}, 370}});
    AddMessage(panel, "message", kNoticeMessageY, "Connection/Message");
    _refreshButton =
        AddButton(panel, "refreshButton", kNoticeAction, {.term = "Connection/Refresh", .icon = "icons/retry"});
}

void UpdateRequiredPopup::BuildView() {
    Node& panel = AddFrame({"Update/Title", kNoticePanel, "theme/ribbon_green", Closing::Never}).panel;
    AddIllustration(panel, kNoticePicture, kGreen.WithAlpha(0.7f),
                    {{"icons/orchard", {-150, -20}, 430},
                     {"popups/watering_can", {215, 110}, 310, 32},
                     {"popups/drop", {75, -5}, 48, -14},
                     {"popups/drop", {115, -55}, 42, -6},
                     {"popups/drop", {58, -85}, 52, -12},
                     {"pieces/fruit/04_apple", {215, -150}, 180, -8, "faces/excited"}});
    AddMessage(panel, "message", kNoticeMessageY, "Update/Message");
    // The button is the one control here, as the frame offers no way to close. OnCreate gives it
    // its click handler.
    _updateButton = AddButton(panel, "updateButton", kNoticeAction,
                              {.term = "Update/Update", .icon = "icons/arrow_down", .breathes = true});
}

void NotificationPermissionRequestPopup::BuildView() {
    Node& panel = AddFrame({"Permission/Title", {920, 1220}, "theme/ribbon_blue", Closing::Never}).panel;
    AddIllustration(panel, {0, 210}, kGold,
                    {{"popups/bell", {0, 30}, 440, -10},
                     {"items/heart", {-255, -120}, 190, 14},
                     {"items/gift", {255, -115}, 210, -10}});
    // The two parameters open and close one colour tag, so a translation that uses either must use
    // both, in this order.
    AddMessage(panel, "description", -140, "Permission/Message")
        .SetParameter({"COLOR1_OPEN", "<color=#D93B31FF>"})
        .SetParameter({"COLOR_CLOSE", "</color>"});
    _allowButton = AddButton(panel, "allowButton", {{0, -325}, kMainButton},
                             {.term = "Permission/Allow", .icon = "icons/bell", .breathes = true});
    // A plain text button below the main one: at 90 high around -480 it ends at -525, inside the
    // panel's edge at -610.
    _denyButton = AddTextButton(panel, "denyButton", {{0, -480}, {420, 90}}, "Permission/Deny", Plain(48, kToffee));
}

}  // namespace od
