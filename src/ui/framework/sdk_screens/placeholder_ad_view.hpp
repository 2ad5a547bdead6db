#pragma once

#include "engine/scene/node.hpp"
#include "services/ad_mediation/local_ad_mediation.hpp"

namespace od {

namespace theme {
class ProgressBar;
}

/// Shows the placeholder adverts of the local mediation service; with any other service it does nothing.
class PlaceholderAdView final : public Component {
public:
    void OnCreate() override;

private:
    using FullScreen = services::LocalAdMediation::FullScreen;

    void RefreshBanner();
    void RefreshFullScreen();
    void BuildFullScreen(FullScreen kind);
    Routine CountDown(Handle<theme::ProgressBar> bar, Handle<Node> claimButton);

    Handle<services::LocalAdMediation> _mediation;
    Handle<Node> _banner;
    Handle<Node> _fullScreen;
};

}  // namespace od
