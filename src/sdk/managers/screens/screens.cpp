/*
 * Runs the SDK's own screens: the admin panel, the toast, the consent panel and the test adverts.
 * `AddScreen` makes a hidden node under the facade and lets `ScreenTemplates` fill it, and the
 * screen's methods then switch that node on and off. Parts that come from the looks, such as texts
 * and the banner's background, may be missing and are checked before use. Full-screen adverts also
 * stop game time, and hand their result to a callback that is used once.
 */
#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "sdk/managers/screens/dummy_ads.hpp"
#include "sdk/managers/screens/info_dialog_panel.hpp"
#include "sdk/managers/screens/privacy_policy_panel.hpp"
#include "sdk/managers/screens/screen_templates.hpp"

namespace od::sdk {
namespace {

constexpr double kShowMessageFadeInDuration = 0.4;
constexpr double kShowMessageStayDuration = 1.0;
constexpr double kShowMessageFadeOutDuration = 0.6;
// 0.4 + 1.0 + 0.6, so a message takes 2 seconds in all.
constexpr double kShowMessageDuration =
    kShowMessageFadeInDuration + kShowMessageStayDuration + kShowMessageFadeOutDuration;

// A scale of 0 freezes game time, so whatever must go on under an advert has to run on real time,
// as the toast's `Fade` does.
void SetFullScreenAdShown(Node& ad, bool shown) {
    ad.SetActive(shown);
    Time::SetScale(shown ? 0 : 1);
}

}  // namespace

Node& AddScreenNode(std::string name) {
    return MarketingSDK::Instance()->GetNode().AddChild(std::move(name), false);
}

void LineItemAdminPanelItem::UpdateInfo(const std::string& idTitle, std::string id) {
    _id = std::move(id);
    // The id is stored even without a text to show it, so `Copy` works either way.
    if (idText) idText->SetText(idTitle + " : \n" + _id);
}

void LineItemAdminPanelItem::Copy() const {
    Use<Desktop>().SetClipboardText(_id);
}

void AdminPanel::ShowPanel() {
    GetNode().SetActive(true);
}

void AdminPanel::HidePanel() {
    GetNode().SetActive(false);
}

LineItemAdminPanelItem& AdminPanel::AddAdminPanelItemWithLineItem(const std::string& title, std::string message,
                                                                  std::optional<int> position) {
    auto& line = AddItemNode("line", position).Add<LineItemAdminPanelItem>();
    // Must come before `UpdateInfo`: the looks set `idText`, which the update writes to.
    Use<ScreenTemplates>().Build(line);
    line.UpdateInfo(title, std::move(message));
    return line;
}

AdminPanelItem* AdminPanel::AddAdminPanelItem(const std::string& templateName, std::optional<int> position) {
    const auto& templates = Use<ScreenTemplates>().adminPanelItems;
    const auto found = templates.find(templateName);
    if (found == templates.end()) {
        Log::Warning("{} not found at Resources folder!", templateName);
        return nullptr;
    }
    Node& node = AddItemNode(templateName, position);
    found->second(node);
    // The template function returns nothing, so the item it added is looked up on the node.
    // `Initialize` waits until the node has been filled, so `OnInitialized` can rely on its parts.
    auto* item = node.Get<AdminPanelItem>();
    if (item) {
        item->Initialize();
    } else {
        Log::Warning("{} can't instantiate!", templateName);
    }
    return item;
}

Node& AdminPanel::AddItemNode(std::string name, std::optional<int> position) {
    Node& node = adminPanelItemParent->AddChild(std::move(name));
    // A new child is the last one, so its own index is the highest allowed. With three items
    // already there it is 3: a position of 7 becomes 3, and -1 becomes 0.
    if (position) node.SetSiblingIndex(std::clamp(*position, 0, node.SiblingIndex()));
    return node;
}

void InfoDialogPanel::OnCreate() {
    infoMessagePanel = GetNode().AddChild("infoMessagePanel").Add<CanvasGroup>();
    infoMessagePanel->SetAlpha(0);
    // At zero alpha the panel is still there, and would otherwise catch the touches meant for what
    // lies beneath.
    infoMessagePanel->blocksRaycasts = false;
}

void InfoDialogPanel::Initialize(const Settings& settings) {
    const Vec2 anchorPoint{anchor::kCenter.x, settings.InfoDialogVerticalPosition};
    // Equal anchors pin the panel to one point, centred across and at the height from the
    // settings; the zero offset places it exactly there.
    infoMessagePanel->GetNode().SetAnchors(anchorPoint, anchorPoint).SetAnchoredPosition({});
    GetNode().SetActive(true);
    _isInitialized = true;
}

void InfoDialogPanel::ShowInfoMessage(const std::string& message) {
    if (!_isInitialized) {
        Log::Error("Info Dialog Panel not initialized. Canceling show info message request.");
        return;
    }
    if (infoMessageText) infoMessageText->SetText(message);
    // A new `Fade` counts from zero, so a message that replaces another fades in again from
    // transparent.
    Restart(_fade, Fade());
}

Routine InfoDialogPanel::Fade() {
    const double shownAt = Time::RealElapsed();
    for (double elapsed = 0; elapsed < kShowMessageDuration; elapsed = Time::RealElapsed() - shownAt) {
        const double fadeIn = elapsed / kShowMessageFadeInDuration;
        const double fadeOut = (kShowMessageDuration - elapsed) / kShowMessageFadeOutDuration;
        // The smallest of the three wins. At 0.2 s that is the fade-in, 0.5; at 1 s both ramps are
        // above 1, so it is 1; at 1.7 s it is the fade-out, 0.3 / 0.6 = 0.5.
        infoMessagePanel->SetAlpha(static_cast<float>(std::min({fadeIn, 1.0, fadeOut})));
        co_await NextFrame();
    }
    // The last frame inside the loop comes before the full duration and leaves some alpha, so the
    // end is set explicitly.
    infoMessagePanel->SetAlpha(0);
}

void PrivacyPolicyPanel::OnCreate() {
    gdprPanel = GetNode().AddChild("gdprPanel", false).Stretch();
    privacyPanel = GetNode().AddChild("privacyPanel", false).Stretch();
}

void PrivacyPolicyPanel::ShowPanel(ConsentRequirement requirement) {
    // Both are set on each call, so a panel left from an earlier requirement cannot stay visible
    // beside the other.
    gdprPanel->SetActive(requirement == ConsentRequirement::GDPR);
    privacyPanel->SetActive(requirement != ConsentRequirement::GDPR);
    GetNode().SetActive(true);
}

void PrivacyPolicyPanel::Close(bool accepted) {
    GetNode().SetActive(false);
    GetNode().Destroy();
    OnPanelClosed.Raise(accepted);
}

void DummyBannerAd::ShowAd(float height) {
    GetNode().SetActive(true);
    // The width is read back and kept, as the size can only be set as a pair.
    if (backgroundImage && height != 0) backgroundImage->SetSizeDelta({backgroundImage->SizeDelta().x, height});
}

void DummyBannerAd::HideAd() {
    GetNode().SetActive(false);
}

void DummyInterstitialAd::ShowAd(Action closeCallback) {
    _closeCallback = std::move(closeCallback);
    SetFullScreenAdShown(GetNode(), true);
}

void DummyInterstitialAd::Close() {
    SetFullScreenAdShown(GetNode(), false);
    // The callback is taken out before it runs, so a second `Close` calls nothing, and a callback
    // that shows this advert again keeps its new one. Time is already running by then, so the
    // pause of that new advert is not undone.
    if (const auto callback = std::exchange(_closeCallback, {})) callback();
}

void DummyRewardedAd::ShowAd(std::function<void(bool)> closeCallback) {
    _closeCallback = std::move(closeCallback);
    SetFullScreenAdShown(GetNode(), true);
}

void DummyRewardedAd::Close(bool rewarded) {
    SetFullScreenAdShown(GetNode(), false);
    // Closing without a claim calls back too, with false, so the caller hears of both outcomes.
    if (const auto callback = std::exchange(_closeCallback, {})) callback(rewarded);
}

}  // namespace od::sdk
