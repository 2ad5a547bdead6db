#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/ease.hpp"

namespace od {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };
inline constexpr int kLoopForever = -1;

/// A copyable reference to a running tween or sequence. Every call on an empty or ended one is harmless.
///
///     _pop = Tweens().Scale(*_icon, 1.2f, 0.3f).Ease(Ease::OutBack).OnComplete([this] { Settle(); });
///
/// A tween reads its start value when it first advances, which is after its delay or at its place in a sequence.
/// It ends silently when its scope or its target does.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    /// `OutQuad` unless set; sequences, punches and shakes are linear.
    Tween& Ease(od::Ease ease, float overshoot = kDefaultOvershoot);
    Tween& Ease(Curve curve);
    Tween& Delay(float seconds);
    /// Plays `count` times in all, or `kLoopForever`.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// Runs in real time, whatever the time scale.
    Tween& Unscaled(bool unscaled = true);
    /// For `KillTweens`.
    Tween& Id(std::string id);

    Tween& OnStart(Action callback);
    Tween& OnUpdate(Action callback);
    Tween& OnComplete(Action callback);
    /// After completion or `Kill`.
    Tween& OnKill(Action callback);

    // For sequences. A tween put into one is played and killed by it; set its delay and loops first.

    /// After everything so far.
    Tween& Append(const Tween& tween);
    /// Together with what was last appended.
    Tween& Join(const Tween& tween);
    Tween& Insert(float atSeconds, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action callback);
    Tween& InsertCallback(float atSeconds, Action callback);

    bool IsActive() const;
    /// With all its loops, without its delay.
    float Duration() const;
    void SetPaused(bool paused);
    /// With `complete` it first jumps to its end and runs the callbacks on the way; an endless loop just stops.
    void Kill(bool complete = false);

private:
    template <class Change>
    Tween& Modify(Change change);

    std::weak_ptr<TweenState> _state;
};

/// Makes the tweens of one scope; see `Scope::Tweens`. Durations are in seconds.
class Tweener {
public:
    explicit Tweener(Scope& owner) : _owner(owner) {}

    Tween Sequence();
    /// Calls back after `seconds`. Unlike a routine it goes on while its node is inactive.
    Tween DelayedCall(float seconds, Action callback);
    Tween Value(float from, float to, float seconds, std::function<void(float)> set);

    /// Tweens any value of `target` that can be added and scaled, from what `get(target)` answers at the start.
    template <class Target, class T, class Get, class Set>
    Tween Property(Target& target, Get get, Set set, T to, float seconds) {
        return Make(&target, seconds, [&target, get, set, to]() -> Pose {
            return [&target, set, to, from = T(std::invoke(get, target))](float t) {
                std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
            };
        });
    }
    /// For whatever has `Alpha` and `SetAlpha`: graphics, canvas groups, sprite renderers.
    template <class Target>
    Tween Fade(Target& target, float alpha, float seconds) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
    }
    /// For whatever has `GetColor` and `SetColor`.
    template <class Target>
    Tween Tint(Target& target, Color color, float seconds) {
        return Property(target, &Target::GetColor, &Target::SetColor, color, seconds);
    }

    // The single-axis forms leave the other axis to other tweens.

    Tween Move(Node& node, Vec2 worldPosition, float seconds);
    Tween MoveY(Node& node, float worldY, float seconds);
    Tween LocalMove(Node& node, Vec2 position, float seconds);
    Tween LocalMoveX(Node& node, float x, float seconds);
    Tween LocalMoveY(Node& node, float y, float seconds);
    Tween AnchoredMove(Node& node, Vec2 position, float seconds);
    Tween AnchoredMoveX(Node& node, float x, float seconds);
    Tween AnchoredMoveY(Node& node, float y, float seconds);
    Tween Scale(Node& node, Vec2 scale, float seconds);
    Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2::All(scale), seconds); }
    /// To a local angle, the long way round if the numbers say so.
    Tween Rotate(Node& node, float degrees, float seconds);
    Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds);

    /// From where the node is through `worldPoints`, at an even speed.
    Tween Path(Node& node, std::vector<Vec2> worldPoints, float seconds, PathType type = PathType::CatmullRom);

    /// Swings out by `punch` and dies away to where it began, `vibrato` swings a second. `elasticity` (0..1) is how far
    /// it swings to the other side.
    Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// As a punch, in random directions.
    Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10);

    /// Every tween of this scope.
    void KillAll(bool complete = false);

private:
    /// Shows the eased progress.
    using Pose = std::function<void(float)>;
    Tween Make(Tracked* target, float seconds, std::function<Pose()> begin);
    template <class Get, class Set>
    Tween Axis(Node& node, Get get, Set set, int axis, float to, float seconds);
    template <class T, class Get, class Set>
    Tween Swing(Node& node, Get get, Set set, std::vector<T> offsets, float seconds);

    Scope& _owner;
};

/// Kills every tween with that id, whoever owns it.
void KillTweens(std::string_view id, bool complete = false);
/// Kills every tween that changes `target`, but for those inside a sequence.
void KillTweensOf(const Tracked& target, bool complete = false);

}  // namespace od
