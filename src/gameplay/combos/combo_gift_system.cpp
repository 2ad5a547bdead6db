#include "gameplay/combos/combo_gift_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/particles/particle_effect.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {
namespace {

constexpr Vec2 kTrackSize{3, 0.44f};
constexpr Vec2 kFillSize{2.88f, 0.32f};

SpriteRenderer& AddStrip(Node& node, Sprite sprite, Vec2 size) {
    auto& strip = node.Add<SpriteRenderer>(sprite, size, board_order::kDropper);
    strip.SetSliced(size.y / sprite.Size().y);
    return strip;
}

}  // namespace

void ComboGiftBarRenderer::OnCreate() {
    AddStrip(GetNode(), "theme/bar_track", kTrackSize);
    Node& fill = GetNode().AddChild("Fill").SetLocalPosition({-kFillSize.x / 2, 0});
    _barRenderer = AddStrip(fill, "theme/bar_fill_gold", kFillSize);
    _barRenderer->SetPivot(anchor::kLeft);
    _particles = AddWorldEffect(fill, "combo_bar_sparks", board_order::kParticles).GetNode();
    SetCurrentRatio(0);
}

void ComboGiftBarRenderer::Fill(float ratio, bool instant, Action done) {
    constexpr float kEaseSeconds = 0.25f;
    _fillTween.Kill();
    if (instant) {
        SetCurrentRatio(0);
        if (done) done();
        return;
    }
    _fillTween = Tweens().Value(_currentRatio, ratio, kEaseSeconds, [this](float value) { SetCurrentRatio(value); });
    if (done) _fillTween.OnComplete(std::move(done));
}

void ComboGiftBarRenderer::SetMinValueStatus(bool enabled) {
    _minValueEnable = enabled;
    SetCurrentRatio(_currentRatio);
}

void ComboGiftBarRenderer::SetCurrentRatio(float ratio) {
    _currentRatio = ratio;
    const float width = Lerp(kFillSize.y, kFillSize.x, Clamp01(ratio));
    _barRenderer->SetSize({width, kFillSize.y});
    _barRenderer->SetEnabled(ratio != 0 || _minValueEnable);
    _particles->SetLocalPosition({width, 0});
    _particles->SetActive(ratio != 0);
}

ComboGiftSystem::ComboGiftSystem(int giftComboThreshold, std::vector<ComboGift> comboGift)
    : _giftComboThreshold(std::max(giftComboThreshold, 1)), _comboGift(std::move(comboGift)) {}

float ComboGiftSystem::ComboGiftRatio() const {
    return static_cast<float>(_currentCombo) / static_cast<float>(_giftComboThreshold);
}

bool ComboGiftSystem::Trigger(int comboCount, GiftCallback callback) {
    _currentCombo = comboCount == 0 ? 0 : _currentCombo + 1;
    const bool isEarned = _currentCombo >= _giftComboThreshold;
    Draw(false, Guard([this, isEarned, callback = std::move(callback)] {
             if (!isEarned) return;
             if (callback) callback(_comboGift);
             Reset(true);
         }));
    return isEarned;
}

void ComboGiftSystem::Reset(bool instant) {
    _currentCombo = 0;
    Draw(instant);
}

void ComboGiftSystem::Draw(bool instant, Action done) {
    if (_comboGiftBarRenderer) {
        _comboGiftBarRenderer->Fill(ComboGiftRatio(), instant, std::move(done));
    } else if (done) {
        done();
    }
}

}  // namespace od
