/*
 * Builds the node trees of the fail popups and fills the handles that their logic listens to and
 * updates. FinishFailPopup gets separate roots for its groups of buttons, which ChangeButtonsState
 * switches as a whole, and a hanging sign for the lost rewards. The out-of-lives view leaves an
 * empty node, to which OnCreate adds the refill offer. The logic uses the handles right after
 * building, so they have to be set here.
 */
#include "engine/animation/clip_player.hpp"
#include "ui/framework/animations/custom_animations.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/level_end/level_fail_popups.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {

using namespace theme;

void FinishFailPopup::BuildView() {
    Node& panel = AddFrame({.title = "Fail/Title", .size = {920, 1340}, .closing = Closing::ByButton}).panel;
    AddIllustration(panel, {0, 290}, kWood,
                    {{"pieces/fruit/05_orange", {-165, 60}, 210, 12, "faces/anxious"},
                     {"pieces/fruit/06_pear", {165, 62}, 210, -14, "faces/sad"},
                     {"pieces/fruit/10_watermelon", {0, 95}, 300, 0, "faces/cry"},
                     {.sprite = "popups/crate", .at = {0, -125}, .size = 540, .isFixed = true},
                     {"pieces/fruit/01_strawberry", {-300, -170}, 150, 28, "faces/hit"},
                     {"pieces/fruit/02_blueberry", {300, -172}, 145, -20, "faces/worry"}});

    Node& scoreCard = AddSurface(panel, "scoreCard", "theme/inset", {{0, -85}, {620, 200}}).GetNode();
    AddText(scoreCard, "caption", Plain(40, kToffee), {{0, 58}, {300, 56}}, "Common/Score");
    _scoreText = AddText(scoreCard, "scoreText", Outlined(104), {{0, -26}, {520, 124}});
    // A box without size serves as the pivot: tilting it tilts the tag centred on it, and
    // switching it off hides the whole badge.
    _highScoreText = AddBox(scoreCard, "highScore", {{250, 50}, {}}).SetLocalRotation(-9);
    _highScoreText->Add<SpringIn>(0.45f);
    Node& tag = AddStrip(*_highScoreText, "tag", "theme/button_gold", {{}, {270, 84}}).GetNode();
    AddText(tag, "highScoreText", Outlined(38), {{0, 5}, {230, 56}}, "Fail/HighScore");
    AddText(panel, "message", kBodyText, {{0, -250}, {780, 80}}, "Fail/Offer");

    // Three controls share this box: the gold button, the skip-it widget and the free button.
    // OnPropertiesSet chooses between the first two, and ChangeButtonsState between their root and
    // the free one, so a single control shows at a time.
    const Box offer{{0, -392}, {660, 160}};
    _continueWithSkipItRoot = AddSheet(panel, "continueWithSkipItRoot");
    const PriceButton buy =
        AddGoldPriceButton(*_continueWithSkipItRoot, "buyAndContinueButton", offer, "Popup/Continue");
    _buyAndContinueButton = buy.button;
    _priceText = buy.price;
    _skipItKeepPlaying = AddSkipItWidget(*_continueWithSkipItRoot, "skipItKeepPlaying", offer, "Popup/Continue");
    _continueWithNoThanksRoot = AddSheet(panel, "continueWithNoThanksRoot");
    // The offer reaches down to -392 - 80 = -472, so this button sits below it.
    _noThanksKeepPlayingButton = AddNoThanksButton(*_continueWithNoThanksRoot, "noThanksKeepPlayingButton", -545);
    _continueWithFreeRoot = AddSheet(panel, "continueWithFreeRoot");
    _keepPlayingButton = AddButton(*_continueWithFreeRoot, "keepPlayingButton", offer, {.term = "Popup/Continue"});

    BuildLostRewardsSign(panel);
}

// The hook marks the point the sign hangs from, and the sign has its origin there. Ropes and board
// are placed below that point, so rotating the sign swings them together like a pendulum.
void FinishFailPopup::BuildLostRewardsSign(Node& panel) {
    Node& hook = AddBox(panel, "hook", {{0, 620}, {}});
    hook.SetSiblingIndex(1);  // it hangs from behind the ribbon
    Node& sign = AddBox(hook, "lostRewards", {});
    // The ropes reach from 25 above the pivot to 175 below it, and the board starts at 135 below,
    // so they overlap it by 40 and no gap opens.
    for (const float x : {-250.0f, 250.0f}) AddPicture(sign, "rope", "popups/rope", {{x, -75}, {40, 200}});
    Node& board = AddSurface(sign, "board", "theme/plank", {{0, -335}, {740, 400}}).GetNode();
    AddText(board, "warning", Outlined(54), {{0, 122}, {620, 76}}, "Fail/WillLose");
    // UpdateLostRewardImages adds up to three pictures, each 190 wide: 570 of the 640, which
    // leaves 70 for the gaps.
    _rewardImagesRoot = AddRow(board, "rewardImagesRoot", {{0, -36}, {640, 200}}, 24);

    // The component belongs on the sign itself, because Show rotates and fades its own node. The
    // clip animation is attached to the panel instead, and ShowLoseItemsDropDown starts both.
    _dropdown = sign.Add<FinishFailLostRewardsDropdown>();
    _dropDownAnimation = panel.Add<SkeletalUIAnimation>(panel.Add<ClipPlayer>("fail_popup"), "drop_down");
}

// Appends one picture and removes none; UpdateLostRewardImages empties the row beforehand. The box
// gives just a size, as the row places it.
void FinishFailPopup::AddLostRewardImage(const SpriteWithShadow& sprites) {
    auto& image = AddBox(*_rewardImagesRoot, "lostReward", {{}, {190, 190}}).Add<ImageWithShadowWidget>();
    image.SetShadowRectMargins({0, 0, -10, -10});
    image.Set(sprites);
}

void FinishFailRedirectPopup::BuildView() {
    Node& panel = AddFrame({.title = "Fail/RedirectTitle", .size = {920, 1200}, .closing = Closing::ByButton}).panel;
    AddIllustration(panel, {0, 205}, kBlue.WithAlpha(0.6f),
                    {{"pieces/fruit/03_lemon", {-260, -130}, 190, 14, "faces/worry"},
                     {"pieces/fruit/07_pomegranate", {262, -120}, 210, -10, "faces/sad"},
                     {"mascot/sad", {0, 15}, 520}});
    AddMessage(panel, "message", -115, "Fail/RedirectMessage");
    // Retry is the main choice and the one that breathes; home is smaller, blue and further down.
    _retryButton = AddButton(panel, "retryButton", {{0, -280}, kMainButton},
                             {.term = "Fail/Retry", .icon = "icons/retry", .breathes = true});
    _homeButton = AddButton(panel, "homeButton", {{0, -450}, kSmallButton},
                            {.color = ButtonColor::Blue, .term = "Popup/Home", .icon = "icons/home"});
}

Node& FinishFailOutOfLivesPopup::BuildView() {
    Node& panel = AddFrame({.title = "Lives/OutTitle", .size = {920, 1180}, .closing = Closing::ByButton}).panel;
    AddIllustration(panel, {0, 205}, kRed.WithAlpha(0.6f),
                    {{"items/heart_broken", {-85, 30}, 440, 8}, {"mascot/sad", {205, -65}, 340}});
    AddMessage(panel, "message", -100, "Lives/OutMessage");
    // The offer's node spans from -195 to -495, inside the panel's lower edge at -590. A taller
    // offer needs a larger panel or a higher message.
    return AddBox(panel, "offer", {{0, -345}, {640, 300}});
}

}  // namespace od
