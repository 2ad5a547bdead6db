#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.hpp"
#include "ui/screens/hud/currency_hud_reward_controllers.hpp"

namespace od {

class TimerText;

/// The lives: their number with "Full" or the time to the next one, or the time left of unlimited lives. The amount of
/// a flying grant is minutes of unlimited lives.
class MenuHealthCollectibleHud final : public CollectibleHudBase {
public:
    MenuHealthCollectibleHud()
        : CollectibleHudBase(
              {.icon = "items/heart", .reachEffect = "heart_arrival", .hasPlus = true, .spawnPosGaps = {}}) {}

    /// `remainingSeconds` wrapped into one cooldown; none left counts as a whole one.
    static int CalculateRemainingTime(int remainingSeconds, int renewDuration);

    /// Redraws it from the lives manager.
    void UpdateHud();
    void SetInfiniteTimer(DateTime until);

    void SetCurrentAmount(std::int64_t /*amount*/) override { UpdateHud(); }
    void Add(std::int64_t /*amount*/) override { UpdateHud(); }
    void OnCreate() override;

private:
    Node& Container() const override;
    CollectibleHudItemBase& AddItemTo(Node& node) const override { return node.Add<HealthCollectibleHudItem>(); }
    std::string CollectedAmountText(int minutes) const override;
    void SetAmountWithAnim(Action onComplete) override;
    void BuildLabels();

    Handle<TimerText> _timerText;
    Handle<Node> _fullText;
    Handle<Text> _amountText;
    Handle<Node> _infinitySign;
};

/// Flies unlimited lives in as one heart, and keeps those that have not landed off the clock.
class HealthCurrencyHudRewardController final : public CurrencyHudRewardControllerBase {
public:
    explicit HealthCurrencyHudRewardController(MenuHealthCollectibleHud& hud)
        : CurrencyHudRewardControllerBase(hud, ConsumableItemType::Health), _hud(hud) {}

    MenuRewardKind Kind() const override { return MenuRewardKind::Health; }
    bool IsBlockingUI() const override { return true; }
    void OnCreate() override;

private:
    void OnConsumableEarnedGiven(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) override;
    void OnConsumableConsumedUI(int /*amount*/) override { _hud->UpdateHud(); }
    void OnRewardsDropped() override;
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& data) override;

    void OnLanded(const std::string& animId);
    void CountAsShown(int minutes);

    Handle<MenuHealthCollectibleHud> _hud;
    /// Minutes of unlimited lives that were granted and are not on the clock yet.
    int _additionAmount = 0;
    /// The minutes that each flying heart carries, by animation id.
    std::map<std::string, int> _flying;
};

}  // namespace od
