#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/amount_text.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// Lengths are canvas pixels and times seconds.
struct CurrencyHudSettings {
    int groupParticleCount = 20;
    /// Of the icon's own size.
    float particleScale = 0.5f;
    /// The amount that takes all the copies; 0 for always all.
    std::int64_t maxParticleCurrencyAmount = 0;
    float particleBurstStartSpeed = 2000;
    float particleBurstBrakeLerp = 6;
    float particleBurstDuration = 0.5f;
    /// Added to the speed in every frame.
    float particleMoveAcceleration = 25;
    float maxParticleSpeed = 2000;
    float iconPopSpeed = 10;
    float iconPopScale = 1.3f;
    float textIncreaseDuration = 0.5f;
    bool isShowTextWhenZero = true;
    DisplayOption displayOption = DisplayOption::None;
};

/// A copy of the icon that bursts out, homes in on its parent's origin and carries part of an amount there.
class CurrencyHudParticle {
public:
    explicit CurrencyHudParticle(Node& node) : _node(node) {}

    bool IsActive() const { return _node->IsActiveSelf(); }
    std::int64_t CarriedCurrency() const { return _carried; }
    void Launch(std::int64_t carried, Vec2 start, float scale, const CurrencyHudSettings& settings);
    /// True when it has arrived, and stopped.
    bool Step(const CurrencyHudSettings& settings);
    void Stop() { _node->SetActive(false); }

private:
    Handle<Node> _node;
    std::int64_t _carried = 0;
    double _burstEndTime = 0;
    Vec2 _velocity;
    /// Where the destination lay when the burst ended.
    std::optional<Vec2> _approach;
};

/// A counter whose additions fly in as copies of its icon.
class CurrencyHudWidget final : public Component {
public:
    CurrencyHudWidget(Image& currencyIconImage, Text& currencyAmountText, const CurrencyHudSettings& settings = {})
        : _icon(currencyIconImage), _amountText(currencyAmountText), _settings(settings) {}

    /// As shown now.
    std::int64_t CurrencyAmount() const { return std::llrint(_shown); }
    /// Drops whatever is in flight.
    void SetCurrencyAmount(std::int64_t amount);
    void AddCurrencyWithTextAnimation(std::int64_t addAmount);
    /// `popPosition` is in the canvas's world space. Without an `exactParticleCount` the amount decides.
    void AddCurrencyWithAnimation(std::int64_t addAmount, Vec2 popPosition, float extraScale = 1,
                                  int exactParticleCount = 0);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Event<> OnCurrencyParticleMovementFinished;
    /// The text has reached its target and nothing is in flight.
    Event<> OnCurrencyAddAnimationFinished;

private:
    CurrencyHudParticle& IdleParticle();
    int ParticleCountFor(std::int64_t amount) const;
    void CountTowardsTarget();
    void Show(double amount);

    Handle<Image> _icon;
    Handle<Text> _amountText;
    Handle<Node> _particleContainer;
    CurrencyHudSettings _settings;
    std::vector<CurrencyHudParticle> _particles;
    double _shown = 0;
    std::int64_t _target = 0;
    double _countingSpeed = 0;
    float _iconPop = 0;
};

}  // namespace od
