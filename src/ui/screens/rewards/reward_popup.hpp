#pragma once

#include <memory>
#include <vector>

#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/rewards/reward_popup_properties.hpp"

namespace od {

class RewardItemPool;
class RewardItemWidget;

/// The icons of a reward popup, one for each kind of reward, standing in formation in its node.
class RewardItemContainer final : public Component {
public:
    RewardItemContainer();
    ~RewardItemContainer() override;

    /// Replaces the icons with hidden ones for `rewards`, of which those of one item and count type are added up.
    void Setup(const std::vector<ConsumableRewardSignalMeta>& rewards);
    /// Lets them fly to their places from `origin`, in world space.
    void Animate(Vec2 origin);
    /// Takes the icons away and has the HUDs show the rewards.
    void Confirm(const DiffInfo& diff);

    void OnCreate() override;

private:
    void ReleaseItems();

    std::unique_ptr<RewardItemPool> _rewardItemPool;
    std::vector<Handle<RewardItemWidget>> _rewardItems;
    std::vector<ConsumableRewardSignalMeta> _consumableRewardSignalMetas;
};

/// Its icons take up to 760 x 520 around `center`, which counts from the middle of `parent`.
RewardItemContainer& AddRewardItemContainer(Node& parent, Vec2 center);

/// A popup that shows rewards and, when the player closes it, sends them flying to the HUDs. It never grants them:
/// whoever opens it has. `OnCreate` calls `AddRewardItems`; `AnimateRewards` brings the icons in.
template <std::derived_from<RewardPopupProperties> TProps = RewardPopupProperties>
class ARewardPopup : public PopupBase<TProps> {
protected:
    /// See `AddRewardItemContainer`.
    void AddRewardItems(Node& parent, Vec2 center) { _rewardItemContainer = AddRewardItemContainer(parent, center); }

    virtual void SetupRewardItems() { _rewardItemContainer->Setup(this->Properties().consumableMetas); }
    /// `origin` is in world space, where zero is the middle of the window.
    virtual void AnimateRewards(Vec2 origin) { _rewardItemContainer->Animate(origin); }

    void OnPropertiesSet() override {
        // Coming back from under another popup, the icons stay as they are.
        const bool isSame = std::exchange(_setUpFor, this->StoredProperties()) == this->StoredProperties();
        if (!isSame || !this->GetNode().IsActiveSelf()) SetupRewardItems();
    }

    /// Also for a claim button to call.
    void OnCloseClicked() override {
        _rewardItemContainer->Confirm(this->Properties().diffInfo);
        PopupBase<TProps>::OnCloseClicked();
    }

private:
    Handle<RewardItemContainer> _rewardItemContainer;
    const ScreenProperties* _setUpFor = nullptr;
};

}  // namespace od
