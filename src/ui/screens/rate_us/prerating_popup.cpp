/*
 * Takes a star rating and decides whether the store's prompt follows. The rating is empty until a
 * star is chosen, and that alone decides whether the hint or the submit button shows. Submitting
 * reports the stars, then closes the popup and either asks for the store's prompt or ends the
 * requests.
 */
#include "ui/screens/rate_us/prerating_popup.hpp"

#include "app/signals/analytics_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/widgets/controls/star_rating_widget.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"

namespace od {

void PreratingPopup::OnCreate() {
    BuildView();
    Listen(_starRatingWidget->OnRatingChanged,
           [this](int stars) { SetRating(stars > 0 ? std::optional(stars) : std::nullopt); });
    Listen(_submitButton->OnClick, [this] { SubmitRating(); });
    Listen(_laterButton->OnClick, [this] { OnCloseClicked(); });
}

void PreratingPopup::On_UIOpen() {
    // Stamped on opening rather than on an answer, so the interval before the next request counts
    // from here.
    NativeRateUsSaveData::LastTimePreratingShown = sdk::TimeManager::GetSystemTime();
    _starRatingWidget->Reset();
    SetRating(std::nullopt);
}

void PreratingPopup::SetRating(std::optional<int> rating) {
    _rating = rating;
    // Exactly one of the button and the hint is active at a time.
    _submitButton->GetNode().SetActive(rating.has_value());
    _hint->SetActive(!rating);
}

void PreratingPopup::SubmitRating() {
    if (!_rating) return;
    Send<NamedClickAnalyticsSignal>(GetScreenId(), "feedback_" + std::to_string(*_rating));
    if (auto* analytics = sdk::MarketingSDK::Analytics()) {
        analytics->LogGenericEventWithParams("RatingResult", {{"rating", std::int64_t{*_rating}}});
    }
    // With the default threshold of 5, four stars end the requests and five lead on to the store.
    if (*_rating < PreratingPopupRemoteConfigs::MinStoreRatingStar) {
        HandleLowRating();
    } else {
        HandleHighRating();
    }
}

void PreratingPopup::HandleHighRating() {
    UI_Close();
    NativeRateUsPopup::Show();
}

void PreratingPopup::HandleLowRating() {
    UI_Close();
    NativeRateUsPopup::DontRate();
}

}  // namespace od
