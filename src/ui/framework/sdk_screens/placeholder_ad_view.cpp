/*
 * Mirrors the state of the local mediation service in nodes. A change event refreshes both the
 * banner and the full-screen advert from what the service reports, and clicks go back to the
 * service, whose next change updates the view. The banner is built once and then switched on and
 * off, while a full-screen advert is built anew each time.
 */
#include "ui/framework/sdk_screens/placeholder_ad_view.hpp"

#include <cmath>

#include "engine/scene/engine.hpp"
#include "ui/framework/sdk_screens/ad_art.hpp"
#include "ui/framework/theme/overlay.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

constexpr const char* kCaption = "Ads/Placeholder";

}  // namespace

void PlaceholderAdView::OnCreate() {
    _mediation = dynamic_cast<services::LocalAdMediation*>(&Use<services::AdMediation>());
    // With another service nothing is listened to, so the refresh methods are not reached and need
    // no null check of their own.
    if (!_mediation) return;
    Listen(_mediation->OnPlaceholdersChanged, [this] {
        RefreshBanner();
        RefreshFullScreen();
    });
}

void PlaceholderAdView::RefreshBanner() {
    const auto edge = _mediation->ShownBanner();
    if (edge && !_banner) {
        Node& layer = GetNode().AddChild("Banner");
        layer.Add<Canvas>(ad_art::kBannerOrder);
        _banner = ad_art::AddBanner(layer, "bannerAd", kCaption);
        Listen(_banner->Add<Button>().OnClick, [this] { _mediation->ClickBanner(); });
    }
    // Docked at every change, since the service may move a banner that is already up.
    if (edge) ad_art::DockBanner(*_banner, edge == services::BannerEdge::Top ? anchor::kTop : anchor::kBottom);
    if (_banner) _banner->SetActive(edge.has_value());
}

void PlaceholderAdView::RefreshFullScreen() {
    const FullScreen kind = _mediation->ShownFullScreen();
    if (kind != FullScreen::None && !_fullScreen) BuildFullScreen(kind);
    // The next advert is built only once this handle reads as empty, so the node goes at once.
    if (kind == FullScreen::None && _fullScreen) _fullScreen->DestroyNow();
}

void PlaceholderAdView::BuildFullScreen(FullScreen kind) {
    const bool isVideo = kind == FullScreen::RewardedVideo;
    _fullScreen = GetNode().AddChild("FullScreen");
    // Listeners and countdown hang on the advert's own canvas rather than on this view, so they
    // end with the advert and do not pile up over several.
    Scope& whileShown = _fullScreen->Add<Canvas>(ad_art::kFullScreenOrder);
    Node& poster = ad_art::AddPoster(*_fullScreen, "poster",
                                     isVideo ? ad_art::Poster::Rewarded : ad_art::Poster::Interstitial, kCaption);
    const auto close = [this] { _mediation->CloseFullScreen(); };
    whileShown.Listen(ad_art::AddCloseButton(poster), close);
    whileShown.Listen(poster.Find("hero")->Add<Button>().OnClick, [this] { _mediation->ClickFullScreen(); });

    Button& action =
        isVideo ? theme::AddPlainButton(poster, "claimButton", ad_art::kActionBox, {.term = "Ads/Claim"})
                : theme::AddPlainButton(poster, "backToGameButton", ad_art::kActionBox, {.term = "Ads/BackToGame"});
    whileShown.Listen(action.OnClick, close);
    if (!isVideo) return;
    // The bar takes the claim button's place; CountDown shows one or the other.
    auto& bar = theme::AddProgressBar(poster, "videoBar", {ad_art::kActionBox.at, {720, 90}}, "theme/bar_fill_gold");
    whileShown.Start(CountDown(bar, action.GetNode()));
}

Routine PlaceholderAdView::CountDown(Handle<theme::ProgressBar> bar, Handle<Node> claimButton) {
    claimButton->SetActive(false);
    // Ends when the service reports exactly 0 seconds left.
    while (const double left = _mediation->VideoSecondsLeft()) {
        bar->SetFill(static_cast<float>(1 - left / services::LocalAdMediation::kVideoSeconds));
        // Rounded up, so 2.1 seconds left reads as 3 and the last second reads as 1 rather than 0.
        bar->Label().SetTerm("Ads/RewardIn", {{"COUNT", static_cast<int>(std::ceil(left))}});
        co_await NextFrame();
    }
    bar->GetNode().SetActive(false);
    claimButton->SetActive(true);
}

}  // namespace od
