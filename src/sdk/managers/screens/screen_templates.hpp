#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/engine.hpp"

namespace od::sdk {

class AdminPanel;
class DummyBannerAd;
class DummyInterstitialAd;
class DummyRewardedAd;
class InfoDialogPanel;
class LineItemAdminPanelItem;
class PrivacyPolicyPanel;

/// The looks of the SDK's own screens, which the game installs. Each `Build` fills the screen's node, hands the screen
/// its parts and wires the controls to it. Without looks the screens work all the same, unseen.
class ScreenTemplates {
public:
    virtual ~ScreenTemplates() = default;

    virtual void Build(AdminPanel& /*panel*/) const {}
    virtual void Build(LineItemAdminPanelItem& /*line*/) const {}
    virtual void Build(InfoDialogPanel& /*toast*/) const {}
    virtual void Build(PrivacyPolicyPanel& /*panel*/) const {}
    virtual void Build(DummyBannerAd& /*ad*/) const {}
    virtual void Build(DummyInterstitialAd& /*ad*/) const {}
    virtual void Build(DummyRewardedAd& /*ad*/) const {}

    /// By name. Each fills a node and adds an `AdminPanelItem` to it.
    std::map<std::string, std::function<void(Node&)>> adminPanelItems;
};

/// A new child of the facade's node, hidden.
Node& AddScreenNode(std::string name);

/// Creates a screen, hidden, with its looks.
template <class Screen>
Screen& AddScreen(std::string name) {
    auto& screen = AddScreenNode(std::move(name)).Add<Screen>();
    Use<ScreenTemplates>().Build(screen);
    return screen;
}

}  // namespace od::sdk
