#pragma once

#include "app/signals/ad_signals.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

/// A popup after a level, whose ways out lead past a possible interstitial.
template <class TProps = WindowProperties>
class LevelEndPopup : public PopupBase<TProps> {
protected:
    /// Runs `next` once the advert is over, or none is to be shown.
    void AfterInterstitial(InterstitialAdOrigin origin, Action next) {
        Send<RequestPotentialInterstitialAd>({origin, this->GetScreenId(), this->Guard(std::move(next))});
    }

    /// Then closes the popup and sends `Exit`.
    template <class Exit>
    void LeaveAfterInterstitial(InterstitialAdOrigin origin) {
        AfterInterstitial(origin, [this] {
            this->UI_Close();
            Send<Exit>();
        });
    }
};

}  // namespace od
