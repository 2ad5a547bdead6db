#pragma once

#include "app/signals/item_signals.hpp"
#include "ui/framework/queues/menu_rewards_controller_base.hpp"
#include "ui/screens/hud/collectible_hud.hpp"

namespace od {

/// Keeps a HUD in step with a consumable: spends count down at once, and grants fly in when the sequencer plays them.
class CurrencyHudRewardControllerBase : public MenuRewardsControllerBase {
public:
    /// In the menu.
    bool IsBlockingUI() const override;

    void OnCreate() override;
    void OnEnable() override;

protected:
    CurrencyHudRewardControllerBase(CollectibleHudBase& hud, ConsumableItemType itemType)
        : _currencyHudWidget(hud), _itemType(itemType) {}

    virtual void OnConsumableEarnedGiven(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff);
    virtual void OnConsumableConsumedUI(int amount);
    /// A level begins, and the rewards that waited will not be played.
    virtual void OnRewardsDropped() { ShowItemAmount(); }
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& data) override { Animate(data); }

    /// Lets at most `maxItems` fly, and answers the animation's id.
    std::string AddCurrencyWithAnimation(int amount, Vec2 position, int maxItems);

private:
    /// Looked up on each use, as loading a save replaces the item.
    std::int64_t ItemAmount() const;
    void ShowItemAmount() { _currencyHudWidget->SetCurrentAmount(ItemAmount()); }
    void OnValueChanged(int delta, Vec2 position);

    Handle<CollectibleHudBase> _currencyHudWidget;
    ConsumableItemType _itemType;
    CollectibleHudItemData _itemData;
    bool _hasBeenActive = false;
};

class GoldCurrencyHudRewardController final : public CurrencyHudRewardControllerBase {
public:
    explicit GoldCurrencyHudRewardController(CollectibleHudBase& hud)
        : CurrencyHudRewardControllerBase(hud, ConsumableItemType::Gold) {}
    MenuRewardKind Kind() const override { return MenuRewardKind::Gold; }
};

class SkipItTicketCurrencyHudRewardController final : public CurrencyHudRewardControllerBase {
public:
    explicit SkipItTicketCurrencyHudRewardController(CollectibleHudBase& hud)
        : CurrencyHudRewardControllerBase(hud, ConsumableItemType::SkipItTicket) {}
    MenuRewardKind Kind() const override { return MenuRewardKind::SkipItTicket; }
};

}  // namespace od
