/*
 * Dresses the SDK's screens in the game's theme. Each Build puts a canvas on the screen or, for a
 * line item, a card; it adds the visible parts, wires buttons to the screen's own methods and
 * events, and stores the nodes the screen has to reach in its fields. The two consent forms share
 * their frame and their answers, and the test adverts share their art with the placeholders.
 */
#include "ui/framework/sdk_screens/sdk_screen_looks.hpp"

#include <string>

#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "sdk/managers/screens/dummy_ads.hpp"
#include "sdk/managers/screens/info_dialog_panel.hpp"
#include "sdk/managers/screens/privacy_policy_panel.hpp"
#include "ui/framework/sdk_screens/ad_art.hpp"
#include "ui/framework/theme/overlay.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

using namespace theme;

// Canvas orders, around those of the adverts and the debug panel.
constexpr int kPrivacyOrder = 600;
// Above the consent forms and banners, but below a full-screen advert at 800.
constexpr int kToastOrder = 700;
// Above the full-screen adverts, so the panel can be used while one is up.
constexpr int kAdminOrder = 950;

constexpr float kPopInSeconds = 0.25f;
/// What a form is shorter by when neither link has a page to lead to.
constexpr float kLinkRowHeight = 120;
constexpr const char* kTestCaption = "Ads/Test";

void AddScreenCanvas(Component& screen, int order) {
    screen.GetNode().Add<Canvas>(order);
}

/// The links and buttons of either form of the privacy panel, named after `form`. Answers the accept button.
CustomButton& AddAnswers(sdk::PrivacyPolicyPanel& panel, const Node& form, Node& frame) {
    // Only the links that lead to a page, side by side.
    Node& links = AddRow(frame, form.Name() + "Links", {{0, 330}, {780, 100}, anchor::kBottom}, 20);
    const auto addLink = [&](const char* name, const char* term, const Event<>& requested, bool hasPage) {
        auto& link = AddTextButton(links, form.Name() + name, {{}, {380, 100}}, term,
                                   Wrapped(Plain(42, Color::Hex(0x1F7FD0)), false));
        link.GetNode().SetActive(hasPage);
        // The captured event is a member of the panel, not a local, so it outlasts this function.
        panel.Listen(link.OnClick, [&requested] { requested.Raise(); });
    };
    addLink("TermsOfUseButton", "Consent/TermsOfUse", panel.OnTermsOfUseRequested,
            sdk::DataCollectionManager::HasTermsOfUsePage());
    addLink("PrivacyPolicyButton", "Consent/PrivacyPolicy", panel.OnPrivacyPolicyRequested,
            sdk::DataCollectionManager::HasPrivacyPolicyPage());

    const auto addAnswer = [&](const char* name, float x, const ButtonLook& look, bool accepted) -> CustomButton& {
        // Two buttons 380 wide at -200 and 200 leave a gap of 20 between them.
        auto& button = AddButton(frame, form.Name() + name, {{x, 170}, {380, 150}, anchor::kBottom}, look);
        panel.Listen(button.OnClick, [&panel, accepted] { panel.Close(accepted); });
        return button;
    };
    addAnswer("RejectButton", -200, {.color = ButtonColor::Blue, .term = "Consent/Reject"}, false);
    return addAnswer("AcceptButton", 200, {.term = "Consent/Accept"}, true);
}

Node& AddConsentFrame(Scope& owner, Node& form, float height, const char* bodyTerm) {
    AddShade(form);
    // The upper parts hang from the top and the answers stand on the bottom, so a shorter frame
    // closes the gap left by the links. In the 1520 form the links begin 1140 below the top; at
    // 1400 the buttons begin at 1155, and the toggle rows end at 1100 in both cases.
    if (!sdk::DataCollectionManager::HasLinks()) height -= kLinkRowHeight;
    Node& frame = AddPopupFrame(form, {.title = "Consent/Title", .size = {940, height}}).panel;
    Image& mascot = AddHero(frame, "hero", "mascot/happy", {{0, -262}, {270, 270}, anchor::kTop});
    AddPicture(mascot.GetNode(), "shield", "icons/shield", {{120, -70}, {130, 130}});
    // The term is set separately because it takes the app's name as a parameter.
    AddText(frame, form.Name() + "TitleText", kHeadingText, {{0, -485}, {780, 150}, anchor::kTop})
        .SetTerm("Consent/Thanks", {{"APP", sdk::Settings::Get().OverrideAppName}});
    // Measured from the top, the hero ends at 397, the title runs from 410 to 560 and the body
    // from 575 to 805.
    AddText(frame, "body", Plain(40), {{0, -690}, {790, 230}, anchor::kTop}, bodyTerm);
    // Starts at 0.7 and overshoots a little before settling at 1. Unscaled time lets it play even
    // when the game's time is stopped.
    owner.Tweens().Scale(frame.SetLocalScale(0.7f), 1, kPopInSeconds).Ease(Ease::OutBack).Unscaled();
    return frame;
}

CustomToggle& AddConsentToggle(Node& frame, const std::string& name, float y, const char* term) {
    Node& row = AddSurface(frame, name + "Row", "theme/inset", {{0, y}, {790, 130}, anchor::kTop}).GetNode();
    AddText(row, "label", Aligned(kBodyText, TextAlign::Left), {{-100, 0}, {510, 110}}, term);
    auto& toggle = AddToggle(row, name, {-120, 0}, anchor::kRight);
    toggle.SetIsOn(true, true);
    return toggle;
}

void BuildGdprForm(sdk::PrivacyPolicyPanel& panel) {
    Node& frame = AddConsentFrame(panel, *panel.gdprPanel, 1520, "Consent/GdprBody");
    CustomToggle& adverts = AddConsentToggle(frame, "advertsToggle", -890, "Consent/Adverts");
    // Rows 130 high and 145 apart leave 15 between them.
    CustomToggle& analytics = AddConsentToggle(frame, "analyticsToggle", -1035, "Consent/Analytics");
    CustomButton& accept = AddAnswers(panel, *panel.gdprPanel, frame);
    // One answer covers all the services, so it cannot be a yes while a purpose is switched off.
    const auto refresh = [&] { accept.SetInteractable(adverts.IsOn() && analytics.IsOn()); };
    // The listeners outlive this function. Capturing by reference works because the three names
    // are references to components; a plain local added to the lambda would dangle. No first call
    // is needed, as both toggles start switched on.
    panel.Listen(adverts.OnValueChanged(), refresh);
    panel.Listen(analytics.OnValueChanged(), refresh);
}

}  // namespace

void SdkScreenLooks::Build(sdk::AdminPanel& panel) const {
    AddScreenCanvas(panel, kAdminOrder);
    AddShade(panel.GetNode());
    auto [frame, title] = AddPopupFrame(panel.GetNode(), {.title = "", .size = {960, 1500}});
    // Set as literal text, so it is not looked up as a term.
    title.SetText("Admin Panel");
    panel.Listen(AddCloseButton(frame).OnClick, [&panel] { panel.HidePanel(); });
    // The list is 820 wide, the width the line items are built to; change both together.
    panel.adminPanelItemParent = AddScrollList(frame, "lines", {{0, -40}, {820, 1260}}, 16).Content();
}

void SdkScreenLooks::Build(sdk::LineItemAdminPanelItem& line) const {
    Node& card = AddSurface(line.GetNode().SetSize({820, 220}), "card", "theme/inset", {{}, {820, 220}}).GetNode();
    line.idText = AddText(card, "idText", Aligned(Plain(36), TextAlign::Left), {{-100, 0}, {560, 190}});
    // The button spans 200 to 390, which leaves 20 to the text on its left and 20 to the card's
    // edge.
    auto& copy = AddButton(card, "copyButton", {{295, 0}, {190, 110}}, {.color = ButtonColor::Blue});
    // The look names no term, so the label inside the button is found and given literal text.
    copy.GetNode().GetInChildren<Text>()->SetText("Copy");
    line.Listen(copy.OnClick, [&line] { line.Copy(); });
}

void SdkScreenLooks::Build(sdk::InfoDialogPanel& toast) const {
    AddScreenCanvas(toast, kToastOrder);
    // Placed under the toast's own panel node, which must exist before this call, so the plank
    // appears and disappears with it.
    Node& plank = AddSurface(toast.infoMessagePanel->GetNode(), "plank", "theme/plank", {{}, {820, 150}}).GetNode();
    toast.infoMessageText = AddText(plank, "infoMessageText", Wrapped(Outlined(54)), {{}, {720, 130}});
}

void SdkScreenLooks::Build(sdk::PrivacyPolicyPanel& panel) const {
    AddScreenCanvas(panel, kPrivacyOrder);
    BuildGdprForm(panel);
    // Both forms are built up front, and the form's name in the node names tells their buttons
    // apart. This one has no toggles, so its accept button does not depend on any.
    AddAnswers(panel, *panel.privacyPanel, AddConsentFrame(panel, *panel.privacyPanel, 1210, "Consent/PrivacyBody"));
}

void SdkScreenLooks::Build(sdk::DummyBannerAd& ad) const {
    AddScreenCanvas(ad, ad_art::kBannerOrder);
    // The whole banner serves as the background, so the ad's handle reaches the texts and the tag
    // through it.
    ad.backgroundImage = ad_art::AddBanner(ad.GetNode(), "backgroundImage", kTestCaption);
}

void SdkScreenLooks::Build(sdk::DummyInterstitialAd& ad) const {
    AddScreenCanvas(ad, ad_art::kFullScreenOrder);
    Node& poster = ad_art::AddPoster(ad.GetNode(), "poster", ad_art::Poster::Interstitial, kTestCaption);
    // Both ways out do the same, as no reward depends on them.
    const auto close = [&ad] { ad.Close(); };
    ad.Listen(ad_art::AddCloseButton(poster), close);
    ad.Listen(AddPlainButton(poster, "backToGameButton", ad_art::kActionBox, {.term = "Ads/BackToGame"}).OnClick,
              close);
}

void SdkScreenLooks::Build(sdk::DummyRewardedAd& ad) const {
    AddScreenCanvas(ad, ad_art::kFullScreenOrder);
    Node& poster = ad_art::AddPoster(ad.GetNode(), "poster", ad_art::Poster::Rewarded, kTestCaption);
    // The corner closes without the reward and the claim button with it. The claim button is there
    // from the start, with no countdown as on the placeholder.
    ad.Listen(ad_art::AddCloseButton(poster), [&ad] { ad.Close(false); });
    ad.Listen(AddPlainButton(poster, "claimButton", ad_art::kActionBox, {.term = "Ads/Claim"}).OnClick,
              [&ad] { ad.Close(true); });
}

}  // namespace od
