/*
 * Turns signals raised during a level into popup requests with a priority. Listeners only append
 * to `_tempQueue`; `OnLateUpdate` then looks at the whole frame's batch, drops level announcements
 * that an unlock makes needless, and sends the rest on in the order they were asked for. Waiting
 * for the end of the frame is what lets one request affect another, whichever came first.
 */
#include "ui/screens/gameplay/gameplay_process_enqueuer.hpp"

#include <algorithm>
#include <functional>

#include "app/signals/level_signals.hpp"
#include "features/progressive_event/progressive_event_start_popup_properties.hpp"
#include "features/store/store_popup_properties.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "ui/screens/unlocks/unlock_popup_properties.hpp"

namespace od {

using Priority = GameplayProcessPriority;

void GameplayProcessEnqueuer::OnCreate() {
    Listen<AppStateChanged>([this](AppState, AppState state) { _appState = state; });
    Listen<OpenNoAdsPopup>([this] { Add(Priority::PurchasablePopup, ScreenId::NoAdsPopup); });
    Listen<OpenLimitedOfferPopup>([this] { Add(Priority::PurchasablePopup, ScreenId::LimitedOfferPopup); });
    Listen<OpenRateUsPopup>([this] { Add(Priority::RateUsPopup, ScreenId::PreRatingPopup); });
    Listen<OpenBundlePopup>([this](int offerIndex, const std::string& from) {
        // The bundle offer can be asked for outside a level too, and such a request is dropped
        // here instead of waiting for the next level. `_appState` starts as `None`, so nothing
        // passes before the first state change.
        if (_appState != AppState::Gameplay) return;
        Add(Priority::PurchasablePopup, ScreenId::StoreBundlePopup,
            Share(StoreBundlePopupProperties(offerIndex, from)));
    });
    Listen<OpenForcedPopup>([this](ScreenId id, const WindowPropertiesPtr& properties) {
        // Other forced popups are ignored here. The bundle keeps the properties its sender made.
        if (id == ScreenId::StoreBundlePopup) Add(Priority::PurchasablePopup, id, properties);
    });
    Listen<OpenNewGameProgressLevelPopup>([this](int level) {
        Add(Priority::SimplePopup, ScreenId::NewGameProgressLevelPopup,
            Share(NewGameProgressLevelPopupProperties(level)));
    });
    Listen<OpenNewPieceUnlockedPopup>(std::bind_front(&GameplayProcessEnqueuer::AddNewPiece, this));
    Listen<GameplayStateChanged>([this](GameplayState, GameplayState state) {
        // Entering any other gameplay state asks for no popup.
        if (state == GameplayState::FailRevive) Add(Priority::FinishFailPopup, ScreenId::FinishFailPopup);
    });
    Listen<ProgressiveEventUnlocked>(
        [this](DateTime end, const ProgressiveEventTitle& title, ProgressiveEventPrize prize) {
            Add(Priority::UnlockFeaturePopup, ScreenId::ProgressiveEventStartPopup,
                Share(ProgressiveEventStartPopupProperties(end, title, prize)));
        });
}

void GameplayProcessEnqueuer::Add(Priority priority, ScreenId id, WindowPropertiesPtr properties) {
    _tempQueue.push_back({priority, id, std::move(properties)});
}

// The same screen opens either way; `rewarded` decides the priority and is passed on to the popup.
// It needs both the switch and the piece's index in the configured list: with a list of 3 and 5,
// piece 5 is rewarded and piece 4 gets the simple priority.
void GameplayProcessEnqueuer::AddNewPiece(int index, const std::string& name, const PieceVisuals& visuals) {
    const bool rewarded = OrchardropRemoteConfig::IsPieceUnlockRewardedEnabled &&
                          std::ranges::count(OrchardropRemoteConfig::PieceUnlockRewardedTriggerOrder, index) > 0;
    Add(rewarded ? Priority::PopupWithRewarded : Priority::SimplePopup, ScreenId::NewPieceUnlockedRewardedPopup,
        Share(NewPieceUnlockedRewardedPopupProperties(name, visuals, rewarded)));
}

void GameplayProcessEnqueuer::OnLateUpdate() {
    // Empties the queue before anything is sent. A request made in response to a signal below then
    // lands in the next batch and does not change the vector being walked.
    const std::vector<PopupQueueData> requests = std::exchange(_tempQueue, {});
    // A feature that a new progress level unlocks announces that level well enough.
    const bool anyUnlockPopup =
        std::ranges::count(requests, Priority::UnlockFeaturePopup, &PopupQueueData::priority) > 0;
    // If a frame asks for level 7's popup and then for the event's start popup, only the second is
    // sent.
    for (const auto& [priority, id, properties] : requests) {
        if (anyUnlockPopup && id == ScreenId::NewGameProgressLevelPopup) continue;
        Send<EnqueuePopupToGameplayProcessQueue>(priority, id, properties);
    }
}

}  // namespace od
