#include "ui/screens/loading/loading_window.hpp"

#include "app/signals/app_signals.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/text/fonts.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {

namespace {

constexpr float kFadeOutSeconds = 0.3f;
/// How long the last frame of loading may wait for the assets, which have had the whole wait to be read; past it, play
/// begins and reads what is still missing when it needs it.
constexpr std::chrono::seconds kAssetPatience{5};
/// The bar keeps this much back until the waits are over.
constexpr float kFillWhileWaiting = 0.94f;

bool IsConsentFinished() {
    const auto* consent = sdk::MarketingSDK::DataCollectionManager();
    return !consent || consent->IsConsentCheckFinished();
}

bool IsRemoteFetched() {
    const auto* remote = sdk::MarketingSDK::RemoteConfig();
    return !remote || remote->IsRemoteFetched();
}

}  // namespace

void LoadingWindow::OnCreate() {
    SetAnimOut<SimpleFadeTransition>(TransitionDirection::Out, kFadeOutSeconds);
    BuildView();
}

void LoadingWindow::On_UIOpen() {
    // Opened again from under a popup, it just carries on.
    if (_waiting.IsActive()) return;
    GetNode().GetOrAdd<CanvasLayer>().sortingOrder.reset();
    PlayEntrance();
    AssetFiles::StartPrefetch();
    Restart(_waiting, WaitForLoading());
    Restart(_openingFonts, OpenFallbackFonts());
}

void LoadingWindow::WhileHiding() {
    // It fades away over the menu, which has opened in front of it.
    GetNode().GetOrAdd<CanvasLayer>().sortingOrder = 1;
}

Routine LoadingWindow::WaitForLoading() {
    FillBar(kFillWhileWaiting, kLoadingDuration);
    co_await Seconds(kLoadingDuration);
    const double giveUpAt = Time::Elapsed() + kExtendedDuration;
    co_await Until([giveUpAt] { return IsConsentFinished() && (IsRemoteFetched() || Time::Elapsed() >= giveUpAt); });
    // Waiting here, and not frame by frame, keeps the game's frames the same on any disk.
    if (!AssetFiles::AwaitPrefetch(kAssetPatience))
        Log::Warning("Play begins before all of the game's files were read");
    // Long since done by `OpenFallbackFonts`, unless loading was cut short.
    Fonts::Get().OpenFallbacks();
    FillBar(1, kFadeOutSeconds / 3);
    Send<LoadingFinished>();
}

Routine LoadingWindow::OpenFallbackFonts() {
    // A font a frame, a millisecond or so each, while the screen waits anyway: neither its first frames, which draw it
    // for the first time, nor the one that ends loading, the longest of all as the menu opens in it, need carry them.
    co_await Seconds(kLoadingDuration / 3);
    while (Fonts::Get().OpenNextFallback()) co_await NextFrame();
}

}  // namespace od
