/*
 * Decides when the offer buttons are visible. Each button finds its manager through Offer() and
 * sets its node active from Purchasable(), again whenever a purchase signal arrives. The
 * controller watches the two in-game buttons and, while both show, counts seconds and sends
 * ChangeOfferButton. It does not swap them itself: ChangeOfferButtonCompleted tells it to look at
 * the buttons again.
 */
#include "features/no_ads/offer_buttons.hpp"

#include <cmath>

#include "app/app_manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {

IUnlockable* AOfferFloatingButton::Manager() const {
    return Offer();
}

void AOfferFloatingButton::OnCreate() {
    CustomFloatingButton::OnCreate();
    Listen<NoAdsPurchased>([this] { UpdateFloatingButton(); });
    Listen<PurchaseIAPProductSucceeded>([this] { UpdateFloatingButton(); });
}

void AOfferFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    const APremiumOfferManager* offer = Offer();
    // Without a manager the button goes by premium alone and shows until the player has it. This
    // follows the base update, so that its result is the one that stands.
    GetNode().SetActive(offer ? offer->Purchasable() : !sdk::QorvPremium::IsPremium());
}

APremiumOfferManager* NoAdsFloatingButton::Offer() const {
    return AppManager::Instance()->Find<NoAdsManager>();
}

APremiumOfferManager* LimitedOfferFloatingButton::Offer() const {
    return AppManager::Instance()->Find<LimitedOfferManager>();
}

void AInGameOfferButton::OnCreate() {
    Node& node = GetNode();
    node.Add<Image>("theme/round_gold", ImageMode::Fit);
    theme::AddPicture(node, "icon", _icon, {{0, 5}, node.Size() * 0.76f})
        .GetNode()
        .Add<theme::Sway>(theme::Sway::Settings{.degrees = 5, .scale = 0.04f});
    CustomButton::OnCreate();

    const auto refresh = [this] { GetNode().SetActive(Offer().Purchasable()); };
    Listen<NoAdsPurchased>(refresh);  // also sent for the limited offer
    Listen<PurchaseIAPProductSucceeded>(refresh);
    // Purchasable() also depends on Available() and Locked(), so a new config or a changed lock
    // can show or hide the button too.
    Listen<RemoteConfigFetched>(refresh);
    Listen<LockChanged>(refresh);
}

void AInGameOfferButton::OnEnable() {
    CustomButton::OnEnable();
    // Raised on enabling and disabling alike, so the controller hears of a change whoever switched
    // the node.
    OnUpdateButtonState.Raise();
}

void AInGameOfferButton::OnDisable() {
    CustomButton::OnDisable();
    OnUpdateButtonState.Raise();
}

const APremiumOfferManager& InGameNoAdsButton::Offer() const {
    return AppManager::Instance()->Get<NoAdsManager>();
}

const APremiumOfferManager& InGameLimitedOfferButton::Offer() const {
    return AppManager::Instance()->Get<LimitedOfferManager>();
}

void InGameInAppButtonController::OnCreate() {
    Listen(_limitedButton->OnUpdateButtonState, [this] { CheckButtons(); });
    Listen(_noAdsButton->OnUpdateButtonState, [this] { CheckButtons(); });
    Listen<ChangeOfferButtonCompleted>([this] { CheckButtons(); });
}

void InGameInAppButtonController::OnEnable() {
    Restart(_counting, Count());
}

void InGameInAppButtonController::CheckButtons() {
    // The handle is tested first, so an empty one counts as not shown.
    const auto isShown = [](const auto& button) { return button && button->GetNode().IsActive(); };
    _isCounterOn = isShown(_limitedButton) && isShown(_noAdsButton);
}

Routine InGameInAppButtonController::Count() {
    while (true) {
        co_await RealSeconds(1);
        const WindowController* window = UIFrameHelper::Instance()->CurrentWindow();
        // The counter keeps its value here, so leaving the gameplay window pauses the count and
        // does not start it again.
        if (!_isCounterOn || !window || window->GetScreenId() != ScreenId::GameplayWindow) continue;
        // The setting is cut to whole seconds to match the integer counter: 30.7 fires at the 30th
        // counted second. It needs to be at least 1, as the counter is already 1 at the first
        // comparison.
        if (static_cast<float>(++_counter) == std::trunc(NoAdsRemoteConfig::InGameOfferPopUpChangeDuration)) {
            _counter = 0;
            // Stops the count until CheckButtons runs again and finds both buttons showing.
            _isCounterOn = false;
            Send<ChangeOfferButton>();
        }
    }
}

}  // namespace od
