/*
 * Shows a currency amount that grows as flying copies of its icon arrive. AddCurrencyWithAnimation
 * splits an amount among particles, which burst outwards and then home in on the icon. OnUpdate
 * steps them, and each arrival adds its share to _target, towards which the shown number counts.
 * Until then a share exists only in its particle, so whatever stops particles early must decide
 * what becomes of it.
 */
#include "ui/framework/widgets/rewards/currency_hud_widget.hpp"

#include "engine/scene/engine.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
void CurrencyHudParticle::Launch(std::int64_t carried, Vec2 start, float scale, const CurrencyHudSettings& settings) {
    // A point of a sphere seen from the front, so that most copies start fast.
    const float depth = Rng().Range(-1.0f, 1.0f);
    // The depth is spread evenly, so half of the copies have one within 0.5 of zero and start with
    // at least 0.87 of the full speed.
    const Vec2 direction = Vec2(std::sqrt(1 - depth * depth), 0).Rotated(Rng().Range(0.0f, 360.0f));
    _velocity = direction * settings.particleBurstStartSpeed;
    _carried = carried;
    _burstEndTime = Time::Elapsed() + settings.particleBurstDuration;
    _approach.reset();
    _node->SetLocalPosition(start).SetLocalScale(scale).SetActive(true);
}

bool CurrencyHudParticle::Step(const CurrencyHudSettings& settings) {
    const Vec2 homewards = (-_node->LocalPosition()).Normalized();
    if (Time::Elapsed() < _burstEndTime) {
        _velocity *= 1 - Clamp01(settings.particleBurstBrakeLerp * Time::Delta());
    } else {
        // The direction home is kept from the first frame after the burst. Home is the local
        // origin, and the copy has arrived once its position no longer points against that
        // direction, so one that overshoots in a long frame still counts.
        if (!_approach) _approach = homewards;
        _velocity += homewards * settings.particleMoveAcceleration;
        _velocity = _velocity.Normalized() * std::min(_velocity.Length(), settings.maxParticleSpeed);
    }
    _node->SetLocalPosition(_node->LocalPosition() + _velocity * Time::Delta());
    if (!_approach || _node->LocalPosition().Dot(*_approach) < 0) return false;
    Stop();
    return true;
}

void CurrencyHudWidget::OnCreate() {
    _particleContainer = GetNode().AddChild("particleContainer");
    Show(0);
}

CurrencyHudParticle& CurrencyHudWidget::IdleParticle() {
    // Stopped copies are reused, keeping the sprite they were made with.
    const auto idle = std::ranges::find(_particles, false, &CurrencyHudParticle::IsActive);
    if (idle != _particles.end()) return *idle;
    const Sprite sprite = _icon->GetSprite();
    const theme::Box box{{}, sprite.Size() * _settings.particleScale};
    return _particles.emplace_back(
        theme::AddPicture(*_particleContainer, "CurrencyHudParticle", sprite, box).GetNode());
}

int CurrencyHudWidget::ParticleCountFor(std::int64_t amount) const {
    if (_settings.maxParticleCurrencyAmount < 1) return _settings.groupParticleCount;
    // Rounded up, so that a small amount still sends one copy: with 10 copies for 1000, an amount
    // of 250 wants 2.5 and gets 3.
    const double wanted = static_cast<double>(amount) * _settings.groupParticleCount /
                          static_cast<double>(_settings.maxParticleCurrencyAmount);
    return std::clamp(RoundToInt(std::ceil(wanted)), 0, _settings.groupParticleCount);
}

void CurrencyHudWidget::AddCurrencyWithAnimation(std::int64_t addAmount, Vec2 popPosition, float extraScale,
                                                 int exactParticleCount) {
    const int count = exactParticleCount != 0 ? exactParticleCount : ParticleCountFor(addAmount);
    if (count <= 0) return AddCurrencyWithTextAnimation(addAmount);
    const Vec2 start = _particleContainer->SetPosition(_icon->GetNode().Position()).ToLocal(popPosition);
    std::int64_t handedOut = 0;
    for (int launched = 1; launched <= count; ++launched) {
        // Each copy carries the difference between two running totals, so the shares add up to
        // exactly addAmount. Splitting 10 among 3 gives totals of 4, 7 and 10, and shares of 4, 3
        // and 3.
        const double ofRemainder = static_cast<double>(addAmount % count * launched) / count;
        const std::int64_t soFar = addAmount / count * launched + RoundToInt(std::ceil(ofRemainder));
        IdleParticle().Launch(soFar - std::exchange(handedOut, soFar), start, extraScale, _settings);
    }
}

void CurrencyHudWidget::AddCurrencyWithTextAnimation(std::int64_t addAmount) {
    _iconPop = 1;
    _target += addAmount;
    // Reckoned anew from the whole remaining gap at each addition: a gap of 100 with a duration of
    // 0.5 counts at 200 a second.
    _countingSpeed = std::ceil(std::abs(static_cast<double>(_target) - _shown) / _settings.textIncreaseDuration);
}

void CurrencyHudWidget::SetCurrencyAmount(std::int64_t amount) {
    // What these copies carry is dropped, since the given amount replaces everything.
    for (CurrencyHudParticle& particle : _particles) particle.Stop();
    _target = amount;
    Show(static_cast<double>(amount));
}

void CurrencyHudWidget::OnUpdate() {
    // By index: a listener may launch more.
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        if (!_particles[index].IsActive() || !_particles[index].Step(_settings)) continue;
        AddCurrencyWithTextAnimation(_particles[index].CarriedCurrency());
        OnCurrencyParticleMovementFinished.Raise();
    }
    _icon->GetNode().SetLocalScale(Lerp(1.0f, _settings.iconPopScale, _iconPop));
    _iconPop = MoveTowards(_iconPop, 0, _settings.iconPopSpeed * Time::Delta());
    CountTowardsTarget();
}

void CurrencyHudWidget::CountTowardsTarget() {
    const auto target = static_cast<double>(_target);
    if (_shown == target) return;
    const double step = _countingSpeed * Time::Delta();
    Show(std::clamp(target, _shown - step, _shown + step));
    // Reaching the target is not the end while copies are still in flight, as they will raise it
    // again.
    if (_shown == target && std::ranges::none_of(_particles, &CurrencyHudParticle::IsActive)) {
        OnCurrencyAddAnimationFinished.Raise();
    }
}

void CurrencyHudWidget::OnDisable() {
    // Shares still in flight are added up before SetCurrencyAmount stops their particles, so
    // hiding the widget midway loses nothing.
    std::int64_t total = _target;
    for (const CurrencyHudParticle& particle : _particles)
        total += particle.IsActive() ? particle.CarriedCurrency() : 0;
    SetCurrencyAmount(total);
}

void CurrencyHudWidget::Show(double amount) {
    _shown = amount;
    const bool blank = amount == 0 && !_settings.isShowTextWhenZero;
    _amountText->SetText(blank ? "" : FormatCurrency(CurrencyAmount(), _settings.displayOption));
}

}  // namespace od
