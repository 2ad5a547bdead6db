#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component_pool.hpp"
#include "ui/framework/widgets/rewards/currency_hud_widget.hpp"
#include "ui/screens/hud/collectible_hud_item.hpp"

namespace od {

class Text;

/// The amount that floats up from where a grant appears.
class CollectedAmountNotifier final : public Component {
public:
    explicit CollectedAmountNotifier(float animationDuration = 0.5f, Ease dissolveEase = Ease::InOutCubic)
        : _animationDuration(animationDuration), _dissolveEase(dissolveEase) {}

    /// Between two points in world space.
    void Notify(std::string text, Vec2 from, Vec2 to);
    void OnCreate() override;

private:
    float _animationDuration;
    Ease _dissolveEase;
    Handle<Text> _amountText;
    Tween _sequence;
};

using CollectibleItemPool = ComponentPool<CollectibleHudItemBase>;

/// A counter that shows a grant as a handful of items, each of which adds its share on arrival. It builds itself in its
/// node, as a pill with an icon over the left end. Disabling it completes whatever is under way.
class CollectibleHudBase : public Component {
public:
    struct ItemGroup {
        int count;
        CollectibleHudItemData data;
    };

    /// As shown now.
    std::int64_t CurrentAmount() const { return std::llrint(_currentAmount); }
    /// What it will show once everything has landed and been counted.
    std::int64_t FinalAmount() const { return std::llrint(_currentAmountTarget + AmountInFlight()); }
    Node& ItemReachAnimTarget() const { return *_itemReachAnimTarget; }
    ParticleSystem& ItemReachedParticle() const { return *_itemReachedParticle; }

    /// Items that still fly add nothing to it.
    virtual void SetCurrentAmount(std::int64_t amount);
    virtual void Add(std::int64_t amount);
    /// Nothing while less is shown.
    void Use(std::int64_t amount);
    /// Ends in `OnAnimComplete` with an empty id.
    void AddWithTextAnim(std::int64_t amount);
    /// `animId` must differ from those of the running grants. `position` is in world space.
    void AddWithItemAnim(const std::string& animId, int amount, Vec2 position, const std::vector<ItemGroup>& items);

    void OnCreate() override;
    void OnDisable() override;

    /// With the animation's id.
    Event<std::string> OnAnimStart;
    Event<std::string> OnAnimComplete;

protected:
    struct Look {
        Sprite icon;
        /// The particle effect of an arrival.
        std::string reachEffect;
        DisplayOption displayOption = DisplayOption::None;
        /// Whether a plus sign offers more.
        bool hasPlus = false;
        /// How far from the grant's point an item may appear, each way, in flight units.
        Vec2 spawnPosGaps{0.75f, 0.55f};
        /// The range of seconds between one item and the next.
        Vec2 spawnTimeGaps{0.1f, 0.1f};
    };
    explicit CollectibleHudBase(Look look) : _look(std::move(look)) {}

    /// Where its items and its notifier live, above the popups.
    virtual Node& Container() const = 0;
    virtual CollectibleHudItemBase& AddItemTo(Node& node) const = 0;
    virtual std::string CollectedAmountText(int amount) const;
    virtual void OnItemArrived();
    virtual void SetAmountWithAnim(Action onComplete);
    virtual void UpdateCurrentAmount(double amount);

    Handle<Text> _totalAmountText;
    Handle<Node> _plus;

private:
    /// A grant in flight.
    struct AnimationInfo {
        /// The items whose flight has not ended, by their ids.
        std::map<int, Handle<CollectibleHudItemBase>> itemDict;
        double amountPerItem = 0;
        /// An item lingers for its trail after it has landed, so this may be less than there are items.
        int unlandedCount = 0;
    };

    void BuildView();
    CollectibleHudItemBase& NewItem(Node& poolContainer);
    CollectibleHudItemBase& CreateItem(const std::string& animId, int id, Vec2 position,
                                       const CollectibleHudItemData& data);
    AnimationInfo* FindGrantOf(const CollectibleHudItemBase& item);
    void OnItemRewardEarned(const CollectibleHudItemBase& item);
    void OnItemCompleted(CollectibleHudItemBase& item);
    double AmountInFlight() const;
    void FinishCount();

    Look _look;
    Handle<Node> _itemReachAnimTarget;
    Handle<ParticleSystem> _itemReachedParticle;
    Handle<CollectedAmountNotifier> _collectedAmountNotifier;
    std::optional<CollectibleItemPool> _pool;
    std::map<std::string, AnimationInfo> _animationInfoDict;
    double _currentAmount = 0;
    double _currentAmountTarget = 0;
    /// Those who wait for the count to end; a count that replaces another takes them over.
    std::vector<Action> _onCounted;
    Tween _increaseAmountTween;
    Tween _itemReachAnim;
};

class MenuGoldCollectibleHud final : public CollectibleHudBase {
public:
    MenuGoldCollectibleHud() : CollectibleHudBase({"items/gold", "gold_arrival", DisplayOption::Abbreviation, true}) {}

private:
    Node& Container() const override;
    CollectibleHudItemBase& AddItemTo(Node& node) const override { return node.Add<GoldCollectibleHudItem>(); }
    void OnItemArrived() override;
};

class MenuSkipItTicketCollectibleHud final : public CollectibleHudBase {
public:
    MenuSkipItTicketCollectibleHud()
        : CollectibleHudBase({"items/ticket", "ticket_arrival", DisplayOption::Abbreviation}) {}

private:
    Node& Container() const override;
    CollectibleHudItemBase& AddItemTo(Node& node) const override { return node.Add<SkipItTicketCollectibleHudItem>(); }
};

}  // namespace od
