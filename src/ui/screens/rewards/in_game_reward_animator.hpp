#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/rewards/reward_data.hpp"
#include "engine/tween/tween.hpp"

namespace od {

class CollectibleHudBase;
class ConsumableItem;

/// Where one consumable flies to when it is earned during a level. It announces itself when it first becomes active.
/// It only shows the arrival; the reward has been granted before.
class InGameRewardAnimationBase : public Component {
public:
    enum class State { None, NotStarted, Animating, Finished };

    ConsumableItemType ItemType() const { return _itemType; }
    ConsumableItem& GetConsumableItem() const;
    State GetState() const { return _state; }

    void Prepare(const AnyRewardData& reward);
    /// From a point in world space. Nothing flies when `instant` or while its node is inactive.
    void Play(Vec2 position, bool instant);
    /// Completes what is prepared or flying.
    void Halt();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Event<> OnAnimationCompleted;

protected:
    /// The icon flies to `reachTarget`.
    InGameRewardAnimationBase(ConsumableItemType itemType, Node& reachTarget)
        : _itemType(itemType), _reachTarget(reachTarget) {}

    virtual void Animate(Vec2 position);
    /// Shows that `amount` has arrived.
    virtual void Land(int amount) = 0;

private:
    bool CheckRewardType(std::string_view operation) const;
    void PlayRewardAnimation(Vec2 from, Vec2 to);
    void AnimationCompleted();

    ConsumableItemType _itemType;
    Handle<Node> _reachTarget;
    Handle<Node> _itemIcon;
    std::optional<ConsumableRewardData> _consumableRewardData;
    Tween _sequence;
    State _state = State::None;
};

class CurrencyHudInGameRewardAnimation final : public InGameRewardAnimationBase {
public:
    CurrencyHudInGameRewardAnimation(ConsumableItemType itemType, CollectibleHudBase& currencyHudWidget);

private:
    void Land(int amount) override;

    Handle<CollectibleHudBase> _currencyHudWidget;
};

/// Goes on a booster widget's node, which it punches.
class BoosterWidgetInGameRewardAnimation final : public InGameRewardAnimationBase {
public:
    /// `addAmount` raises the count that the widget shows.
    BoosterWidgetInGameRewardAnimation(ConsumableItemType itemType, Node& reachTarget,
                                       std::function<void(int)> addAmount)
        : InGameRewardAnimationBase(itemType, reachTarget), _addAmount(std::move(addAmount)) {}

private:
    void Animate(Vec2 position) override;
    void Land(int amount) override;
    void StopPunch();

    std::function<void(int)> _addAmount;
    Tween _punch;
};

/// Plays one set of rewards, once.
class InGameRewardAnimator final : public Scope {
public:
    void AddAnimation(const AnyRewardData& reward, InGameRewardAnimationBase& destination);
    /// From a point in world space.
    void Play(Vec2 position, bool instant);
    void Halt();

    int AnimationCount() const { return static_cast<int>(_animations.size()); }
    bool IsPlaying() const { return _isPlaying; }

    /// Every icon has landed. A listener may destroy the animator.
    Event<> OnComplete;

private:
    struct Animation {
        Handle<InGameRewardAnimationBase> destination;
        /// Ends with the landing, as the destination goes on to serve other animators.
        Subscription completion;

        bool IsPending() const { return destination && completion.IsActive(); }
    };

    void CompleteIfAllLanded();

    std::vector<Animation> _animations;
    bool _isPlaying = false;
};

/// Knows the scene's destinations and builds animators for them.
///
///     _animator = InGameRewardAnimatorProvider::Instance()->Generate(reward);
///     if (_animator) Listen(_animator->OnComplete, ...), then _animator->Play(from, false);
class InGameRewardAnimatorProvider final : public Component {
public:
    /// The first one; a second removes itself.
    static InGameRewardAnimatorProvider* Instance();

    /// Null, with a line in the log, when nothing takes that reward.
    std::unique_ptr<InGameRewardAnimator> Generate(const AnyRewardData& reward) const;
    /// Each destination gets the first reward of its type. Null when there are no destinations.
    std::unique_ptr<InGameRewardAnimator> Generate(std::span<const ConsumableRewardData> rewards) const;

    void OnCreate() override;

private:
    void Register(InGameRewardAnimationBase* destination);

    std::vector<Handle<InGameRewardAnimationBase>> _inGameRewardAnimations;
};

}  // namespace od
