/*
 * Runs a clip from `Begin` through the frames to `FinishRound`, which starts a new round or the
 * next clip in the queue. `Begin` binds the channels and shows the first pose; `OnUpdate` then
 * advances the time, poses the nodes, raises events and looks for the end, in that order. Hooks
 * and listeners may call back into the player at several of these steps, so the code compares
 * `_run` before and after to learn whether its clip is still the current one.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/core/log.hpp"

namespace od {
namespace {

/// Frame times add up with rounding; a clip of one second still ends on the sixtieth frame.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto found = _set->clips.find(name);
    return found == _set->clips.end() ? nullptr : &found->second;
}

bool ClipPlayer::Play(std::string_view clip, PlayOptions options) {
    Stop();
    return Begin(clip, options);
}

// The queue is tested too because a `Completed` listener can run while nothing plays but clips
// still wait; the new one then goes behind them.
void ClipPlayer::Queue(std::string_view clip, PlayOptions options) {
    if (_playing || !_queue.empty()) {
        _queue.push_back({std::string(clip), options});
    } else {
        Begin(clip, options);
    }
}

// Leaves the clip and its bindings in place, which is what holds the pose and lets a later
// `Unbind` restore it.
void ClipPlayer::Stop() {
    ++_run;
    _playing = false;
    _queue.clear();
}

void ClipPlayer::ResetPose() {
    Stop();
    Unbind();
    _clip = nullptr;
}

float ClipPlayer::ClipTime() const {
    if (!_clip) return 0;
    // Within the tolerance of the end the time is exactly the length, so the last pose is reached.
    // Played backwards, a clip of 2 seconds stands at 1.5 after 0.5 seconds.
    const float played = _played + kTimeTolerance >= _clip->length ? _clip->length : _played;
    return _options.speed < 0 ? _clip->length - played : played;
}

bool ClipPlayer::SetSkin(std::string_view name) {
    const auto skin = _set->skins.find(name);
    if (skin == _set->skins.end()) return false;
    for (const auto& [nodeName, sprite] : skin->second) {
        const Node* node = FindNode(nodeName);
        if (!node) continue;
        ShowSprite(*node, sprite);
        for (ClipBinding& binding : _bindings) binding.ChangeRestSprite(*node, sprite);
    }
    return true;
}

void ClipPlayer::SetTrackMuted(const std::string& track, bool muted) {
    if (muted) {
        _mutedTracks.insert(track);
    } else {
        _mutedTracks.erase(track);
    }
}

void ClipPlayer::OnUpdate() {
    if (!_playing) return;
    const float delta = _options.realTime ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta();
    if (delta <= 0) return;
    const unsigned run = _run;
    _played += delta * std::abs(_options.speed);
    ApplyPose();
    if (run == _run) RaiseDueEvents();
    if (run == _run && _played + kTimeTolerance >= _clip->length) FinishRound();
}

bool ClipPlayer::Begin(std::string_view name, PlayOptions options) {
    const Clip* clip = FindClip(name);
    if (!clip) {
        Log::Error("{} has no clip \"{}\"", GetNode().Name(), name);
        return false;
    }
    // Has to come before `Bind`, or the new bindings would take the old clip's last pose for their
    // rest values.
    Unbind();
    ++_run;
    _clip = clip;
    _options = options;
    _played = 0;
    _eventsRaised = 0;
    _playing = true;
    Bind();
    ApplyPose();
    return true;
}

Node* ClipPlayer::FindNode(std::string_view name) const {
    Node* node = name == "." ? &GetNode() : GetNode().Find(name);
    if (!node) Log::Error("{} has no node \"{}\" to animate", GetNode().Name(), name);
    return node;
}

void ClipPlayer::Bind() {
    for (const ClipChannel& channel : _clip->channels) {
        if (_mutedTracks.contains(channel.track)) continue;
        if (Node* node = FindNode(channel.node)) _bindings.emplace_back(channel, *node);
    }
}

void ClipPlayer::Unbind() {
    // The list is emptied before anything is restored, so a hook that a restored node runs finds
    // no bindings to restore a second time.
    for (const ClipBinding& binding : std::exchange(_bindings, {})) binding.Restore();
}

void ClipPlayer::ApplyPose() {
    // By index: a node that is switched on runs hooks, and those may begin another clip.
    for (std::size_t index = 0; index < _bindings.size(); ++index) _bindings[index].Apply(ClipTime());
}

void ClipPlayer::RaiseDueEvents() {
    const unsigned run = _run;
    const auto& events = _clip->events;
    const bool backwards = _options.speed < 0;
    while (run == _run && _eventsRaised < events.size()) {
        const Clip::Marker& event = events[backwards ? events.size() - 1 - _eventsRaised : _eventsRaised];
        // Backwards, the markers are taken from the last to the first at mirrored times: in a clip
        // of 2 seconds the one at 1.5 is due after 0.5.
        if ((backwards ? _clip->length - event.time : event.time) > _played + kTimeTolerance) break;
        // Counted before the listener runs: if that begins another clip, the count is reset to 0
        // and must stay there.
        ++_eventsRaised;
        EventReached.Raise(event.name);
    }
}

void ClipPlayer::FinishRound() {
    _playing = _options.loop && _queue.empty();
    if (_playing) {
        // Carries the overshoot into the next round: 1.25 seconds of a 1-second clip become 0.25.
        // The `max` turns a round that ended just short, within the tolerance, into 0 and not into
        // its own end again.
        _played = _clip->length > 0 ? std::fmod(std::max(_played, _clip->length), _clip->length) : 0;
        _eventsRaised = 0;
        ApplyPose();
    }
    Completed.Raise(_clip->name);
    // Goes on past queued names that `Begin` does not know, and stops if a listener has already
    // started a clip.
    while (!_playing && !_queue.empty()) {
        const Queued next = std::move(_queue.front());
        _queue.pop_front();
        Begin(next.clip, next.options);
    }
}

}  // namespace od
