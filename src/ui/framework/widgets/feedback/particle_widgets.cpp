/*
 * Drives particle systems from two widgets: one bursts a randomly picked face, the other starts
 * and stops the systems found under its node in OnCreate, so systems added later are not included.
 */
#include "ui/framework/widgets/feedback/particle_widgets.hpp"

#include "engine/particles/particle_effect.hpp"
#include "engine/scene/engine.hpp"

namespace od {

void EmojiFeedbackWidget::OnCreate() {
    _particleSystem = AddCanvasEffect(GetNode(), "emoji_burst");
}

void EmojiFeedbackWidget::OnEnable() {
    if (_awakeFeedback) Play(*_awakeFeedback == Feedback::Positive ? positiveEmojis : negativeEmojis);
}

void EmojiFeedbackWidget::Play(const std::vector<Sprite>& emojis) {
    _particleSystem->Clear();
    if (emojis.empty()) return;
    // A single sprite is set, so the whole burst shows the same face.
    _particleSystem->Settings().sprites = {Rng().Pick(emojis)};
    _particleSystem->Play();
}

void UIParticleEffect::OnCreate() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) _systems.emplace_back(system);
    Stop();
}

void UIParticleEffect::Stop() {
    // Also cancels a start still waiting out its delay, which would otherwise play the systems
    // after this call.
    _playing.Stop();
    for (const auto& system : _systems) system->Stop();
}

Routine UIParticleEffect::PlayLater() {
    co_await Seconds(_playDelay);
    for (const auto& system : _systems) system->Play();
    if (_playDuration <= 0) co_return;
    co_await Seconds(_playDuration);
    Stop();
}

}  // namespace od
