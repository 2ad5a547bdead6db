#pragma once

#include "sdk/managers/screens/screen_templates.hpp"

namespace od {

/// Dresses the SDK's own screens from the theme kit, each on a canvas of its own.
class SdkScreenLooks final : public sdk::ScreenTemplates {
public:
    void Build(sdk::AdminPanel& panel) const override;
    void Build(sdk::LineItemAdminPanelItem& line) const override;
    void Build(sdk::InfoDialogPanel& toast) const override;
    void Build(sdk::PrivacyPolicyPanel& panel) const override;
    void Build(sdk::DummyBannerAd& ad) const override;
    void Build(sdk::DummyInterstitialAd& ad) const override;
    void Build(sdk::DummyRewardedAd& ad) const override;
};

}  // namespace od
