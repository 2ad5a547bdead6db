/*
 * Runs scale tweens keyed by node id, so that one object can serve many nodes. Natural ends and
 * `Stop` both go through `OnTransitionComplete`, which reports a run once because it takes the
 * record out of the map.
 */
#include "ui/framework/transitions/tween_transitions.hpp"

namespace od {

void ATweenTransition::Animate(Node& node, Action onComplete) {
    Stop(node);
    const int id = node.Id();
    _activeTweens[id] = {MakeTween(node).OnComplete([this, id] { OnTransitionComplete(id); }), std::move(onComplete)};
}

void ATweenTransition::Stop(Node& node) {
    const auto running = _activeTweens.find(node.Id());
    if (running == _activeTweens.end()) return;
    running->second.tween.Kill();
    OnTransitionComplete(node.Id());
}

void ATweenTransition::OnTransitionComplete(int nodeId) {
    // Taken out before the callback runs, which may therefore start a new run on the same node.
    const auto record = _activeTweens.extract(nodeId);
    if (record && record.mapped().onComplete) record.mapped().onComplete();
}

void ATweenTransition::RegisterFirstState(const Node& node) {
    _startValues.try_emplace(node.Id(), node.LocalScale());
}

void ATweenTransition::Undo(Node& node) const {
    if (const auto first = _startValues.find(node.Id()); first != _startValues.end()) node.SetLocalScale(first->second);
}

Tween ScaleChangeTransition::MakeTween(Node& node) {
    return Tweens().Scale(node, _targetScale, _seconds).Ease(_ease).Unscaled();
}

Tween BreathTransition::MakeTween(Node& node) {
    // From scale 1 the defaults go to 1.06, back, out and back again; an odd loop count would end
    // swollen.
    return Tweens()
        .Scale(node, node.LocalScale() * (1 + _settings.additionPercent), _settings.duration)
        .Ease(_settings.ease)
        .Loops(_settings.loopCount, LoopType::Yoyo);
}

}  // namespace od
