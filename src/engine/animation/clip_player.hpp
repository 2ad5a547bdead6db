#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_binding.hpp"

namespace od {

struct PlayOptions {
    bool loop = false;
    /// A negative speed plays backwards from the end.
    float speed = 1;
    /// Goes on while game time stands still.
    bool realTime = false;
};

/// Plays one keyframe clip at a time on the named nodes below its own, waiting while it is not running. A clip that
/// ends holds its last pose; the next one first puts back what that clip changed. Listeners may start and stop clips.
class ClipPlayer final : public Component {
public:
    /// With `assets/data/clips/<setName>.json`.
    explicit ClipPlayer(std::string_view setName) : ClipPlayer(ClipSet::Load(setName)) {}
    explicit ClipPlayer(std::shared_ptr<const ClipSet> set) : _set(std::move(set)) {}

    /// Null for an unknown name.
    const Clip* FindClip(std::string_view name) const;
    /// Shows the first pose at once, and drops the playing clip and the queue without completing them. An unknown clip
    /// is logged and answers false.
    bool Play(std::string_view clip, PlayOptions options = {});
    /// Plays after those before it; a looping clip makes way at the end of its round.
    void Queue(std::string_view clip, PlayOptions options = {});
    /// Holds the pose, completes nothing and empties the queue.
    void Stop();
    /// Stops and puts back what the last clip changed.
    void ResetPose();

    bool IsPlaying() const { return _playing; }
    /// The clip that plays or played last, or null.
    const Clip* CurrentClip() const { return _clip; }
    /// Seconds into it.
    float ClipTime() const;

    /// False, changing nothing, for an unknown skin.
    bool SetSkin(std::string_view name);
    /// Counts from the next clip that begins.
    void SetTrackMuted(const std::string& track, bool muted);

    /// With the event's name, as the clip passes it.
    Event<std::string> EventReached;
    /// With the clip's name, at its end; a looping clip completes every round.
    Event<std::string> Completed;

    void OnUpdate() override;

private:
    struct Queued {
        std::string clip;
        PlayOptions options;
    };

    bool Begin(std::string_view name, PlayOptions options);
    Node* FindNode(std::string_view name) const;
    void Bind();
    void Unbind();
    void ApplyPose();
    void RaiseDueEvents();
    void FinishRound();

    std::shared_ptr<const ClipSet> _set;
    const Clip* _clip = nullptr;
    PlayOptions _options;
    std::vector<ClipBinding> _bindings;
    std::deque<Queued> _queue;
    std::set<std::string> _mutedTracks;
    /// Clip seconds played of this round, in whichever direction.
    float _played = 0;
    std::size_t _eventsRaised = 0;
    /// Changes whenever a clip is begun or stopped, which is how a listener's doing so is noticed.
    unsigned _run = 0;
    bool _playing = false;
};

}  // namespace od
