#pragma once

#include "engine/scene/component_pool.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"

namespace od {

/// A reward's picture, filling the node, with its amount across the lower edge.
class RewardItemWidget : public Component {
public:
    const AnyRewardData& GetRewardData() const { return _rewardData; }
    ImageWithShadowWidget& IconImages() const { return *_iconImages; }
    Text& AmountText() const { return *_amountText; }

    /// Only the limited offer's kind heeds `useMultiplierSymbol`; for an "x" here, call `SetAmountText` afterwards.
    virtual void SetData(const AnyRewardData& rewardData, bool useMultiplierSymbol = false);
    void SetAmountText(bool useMultiplierText);
    void SetVisualsFromOther(const RewardItemWidget& other) { SetData(other._rewardData); }

    /// Grows out of `from` and lands at `to`, in world space, over `duration` plus `delay`; then it floats.
    void PlayAnimation(Action onComplete, Vec2 from, Vec2 to, float toScale, float duration, float delay);
    void FloatingAnim();

    void OnCreate() override;
    void OnTakeFromPool();
    void OnReturnToPool() { StopAnimations(); }

protected:
    void Remember(const AnyRewardData& rewardData);

private:
    void StopAnimations();

    Handle<ImageWithShadowWidget> _iconImages;
    Handle<Node> _infiniteSign;
    Handle<Text> _amountText;
    AnyRewardData _rewardData;
    Tween _sequence;
};

/// Keeps the picture it was given.
class LimitedOfferRewardItemWidget final : public RewardItemWidget {
public:
    void SetData(const AnyRewardData& rewardData, bool useMultiplierSymbol = false) override;
};

class RewardItemPool final : public ComponentPool<RewardItemWidget> {
public:
    /// Its items are children of `container`, which must outlive it.
    RewardItemPool(Node& container, Vec2 itemSize, std::size_t maxSize = 10);
};

/// What a progressive event has the player collect, and how many.
class ProgressiveItemWidget final : public Component {
public:
    void SetData(ProgressiveEventMissionType missionType, int amount);
    void FadeOutText(float duration) { _fade = Tweens().Fade(*_amountText, 0, duration); }
    void OnCreate() override;

private:
    Handle<ImageWithShadowWidget> _iconImages;
    Handle<Text> _amountText;
    Tween _fade;
};

}  // namespace od
