#include "app/ads/ad_requests.hpp"

#include "app/signals/ad_signals.hpp"

namespace od {

void InterstitialAdRequest::OnComplete() const {
    // The continuation may close the screen, or start another request, and so end whoever holds this one.
    const InterstitialAdRequest request = *this;
    if (request.continuation) request.continuation();
    Send<InterstitialAdCompleted>(request);
}

}  // namespace od
