#pragma once

#include <functional>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/tween/tween.hpp"

namespace od {

class SpriteRenderer;

OD_ENUM(ComboGiftType, Gold = 0);

struct ComboGift {
    ComboGiftType type = ComboGiftType::Gold;
    int count = 0;

    bool operator==(const ComboGift&) const = default;
};

/// A bar in the world, centred on its node, that sparkles at the tip of its fill.
class ComboGiftBarRenderer final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override { _fillTween.Kill(true); }

    /// An instant fill empties the bar, whatever the ratio. A fill that is replaced never calls its `done`.
    void Fill(float ratio, bool instant, Action done = {});
    void Open(bool instant) { Fill(1, instant); }
    void Close(bool instant) { Fill(0, instant); }
    float CurrentRatio() const { return _currentRatio; }
    /// Whether an empty bar still shows a sliver of its fill.
    void SetMinValueStatus(bool enabled);

private:
    void SetCurrentRatio(float ratio);

    Handle<SpriteRenderer> _barRenderer;
    Handle<Node> _particles;
    Tween _fillTween;
    float _currentRatio = 0;
    bool _minValueEnable = false;
};

/// Counts the combo merges of a chain towards a gift. A `ComboManager` drives it if it is given one.
class ComboGiftSystem : public Scope {
public:
    using GiftCallback = std::function<void(const std::vector<ComboGift>&)>;

    ComboGiftSystem(int giftComboThreshold, std::vector<ComboGift> comboGift);

    /// Counts one merge, or starts again for a `comboCount` of 0. True when the gift is earned; `callback` gets it once
    /// the bar has filled.
    bool Trigger(int comboCount, GiftCallback callback = {});
    void Reset(bool instant);
    void Interrupt() { Reset(false); }
    void SetRenderer(ComboGiftBarRenderer& bar) { _comboGiftBarRenderer = bar; }
    float ComboGiftRatio() const;

private:
    void Draw(bool instant, Action done = {});

    int _giftComboThreshold;
    std::vector<ComboGift> _comboGift;
    int _currentCombo = 0;
    Handle<ComboGiftBarRenderer> _comboGiftBarRenderer;
};

}  // namespace od
