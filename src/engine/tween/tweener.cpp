/*
 * Builds the ready-made tweens. Each one packs its motion into a begin function that returns a
 * pose, a function of the eased fraction; Make wraps this in a TweenState, hands it to the owning
 * scope and registers it with the TweenSystem. Paths and swings read the node only when begin
 * runs, so they start from wherever it is by then. Punches and shakes differ only in the list of
 * offsets that Swing plays around the resting value.
 */
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_state.hpp"

namespace od {
namespace {

// The cast names the one overload that takes a Vec2, so that its address can be passed to a
// template.
constexpr auto kSetScale = static_cast<Node& (Node::*)(Vec2)>(&Node::SetLocalScale);

/// Points along a spline through `points`, close enough to be joined by straight lines.
std::vector<Vec2> SampleCatmullRom(const std::vector<Vec2>& points) {
    constexpr int kSamplesPerSpan = 12;
    // Indices past either end repeat the end point, so the first and last spans also get four
    // control points: span 0 uses points 0, 0, 1 and 2.
    const auto at = [&points](std::ptrdiff_t index) {
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(points) - 1))];
    };
    std::vector<Vec2> samples;
    for (std::ptrdiff_t span = 0; span + 1 < std::ssize(points); ++span) {
        const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int sample = 0; sample < kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            // Gives b at t = 0 and would give c at t = 1, so the curve passes through every point.
            // Each span leaves its end to the next one, and the last point is added after the
            // loop: 3 points make 2 * 12 + 1 = 25 samples.
            samples.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * t / 2);
        }
    }
    samples.push_back(points.back());
    return samples;
}

/// The point `fraction` of the way along a line through `points`.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index) length += Distance(points[index - 1], points[index]);
    // Measured by length rather than by point count, which keeps the speed even. For points at x =
    // 0, 1 and 4, half way leaves 2 to go: the first step uses up 1, and 1 / 3 of the second step
    // ends at x = 2.
    float remaining = length * fraction;
    for (std::size_t index = 1; index < points.size() && fraction < 1; ++index) {
        const float step = Distance(points[index - 1], points[index]);
        if (remaining < step && step > 0) return Lerp(points[index - 1], points[index], remaining / step);
        remaining -= step;
    }
    return points.back();
}

/// The turning points of a swing that dies away; `peak(n)` is the n-th at full strength.
template <class Peak>
auto FadingPeaks(float seconds, int vibrato, Peak peak) {
    // With a vibrato of 10 over 0.5 seconds the count is 5: four peaks at 1, 0.8, 0.6 and 0.4 of
    // full strength, with a default value before and after them. The lower limit of 2 leaves at
    // least three entries, and Swing needs two or more.
    const int count = std::clamp(static_cast<int>(static_cast<float>(vibrato) * seconds), 2, 1000);
    std::vector<decltype(peak(0))> peaks(1);
    for (int index = 0; index + 1 < count; ++index) {
        peaks.push_back(peak(index) * (1 - static_cast<float>(index) / static_cast<float>(count)));
    }
    peaks.emplace_back();
    return peaks;
}

template <class T>
std::vector<T> PunchPeaks(T punch, float seconds, int vibrato, float elasticity) {
    // Even peaks go the full way and odd ones swing back by the elasticity. At 0.5 and a count of
    // 5, the faded peaks are 1, -0.4, 0.6 and -0.2 times the punch.
    return FadingPeaks(seconds, vibrato, [&](int index) { return punch * (index % 2 ? -Clamp01(elasticity) : 1); });
}

}  // namespace

Tweener Scope::Tweens() {
    return Tweener(*this);
}

Tween Tweener::Make(Tracked* target, float seconds, std::function<Pose()> begin) {
    const auto state = std::make_shared<TweenState>(target, seconds, std::move(begin));
    _owner.Own(state);
    Use<TweenSystem>().Add(state);
    return Tween(state);
}

Tween Tweener::Sequence() {
    // Linear, because any other ease on the sequence would bend the timing of all its children.
    // The length starts at 0 and grows with each Insert.
    return Make(nullptr, 0, nullptr).Ease(Ease::Linear);
}

Tween Tweener::DelayedCall(float seconds, Action callback) {
    return Sequence().AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Tweener::Value(float from, float to, float seconds, std::function<void(float)> set) {
    // std::lerp runs on past its ends, which overshooting eases and incremental loops rely on:
    // from 10 to 20, a t of 1.5 gives 25.
    Pose pose = [from, to, set = std::move(set)](float t) { set(std::lerp(from, to, t)); };
    return Make(nullptr, seconds, [pose = std::move(pose)] { return pose; });
}

template <class Get, class Set>
Tween Tweener::Axis(Node& node, Get get, Set set, int axis, float to, float seconds) {
    const auto getAxis = [get, axis](const Node& target) { return (target.*get)()[axis]; };
    const auto setAxis = [get, set, axis](Node& target, float value) {
        // Read again at every step, so that changes made to the other axis meanwhile are kept.
        Vec2 whole = (target.*get)();
        whole[axis] = value;
        (target.*set)(whole);
    };
    return Property(node, getAxis, setAxis, to, seconds);
}

Tween Tweener::Move(Node& node, Vec2 worldPosition, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween Tweener::MoveY(Node& node, float worldY, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 1, worldY, seconds);
}

Tween Tweener::LocalMove(Node& node, Vec2 position, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween Tweener::LocalMoveX(Node& node, float x, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween Tweener::LocalMoveY(Node& node, float y, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Tweener::AnchoredMove(Node& node, Vec2 position, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Tweener::AnchoredMoveX(Node& node, float x, float seconds) {
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, x, seconds);
}

Tween Tweener::AnchoredMoveY(Node& node, float y, float seconds) {
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, y, seconds);
}

Tween Tweener::Scale(Node& node, Vec2 scale, float seconds) {
    return Property(node, &Node::LocalScale, kSetScale, scale, seconds);
}

Tween Tweener::Rotate(Node& node, float degrees, float seconds) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween Tweener::SizeDelta(Node& node, Vec2 sizeDelta, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Tweener::Path(Node& node, std::vector<Vec2> worldPoints, float seconds, PathType type) {
    return Make(&node, seconds, [&node, waypoints = std::move(worldPoints), type]() -> Pose {
        std::vector<Vec2> points = waypoints;
        // The path starts at the node's place when play begins, without doubling a first point
        // that is already there. This also means the list is never empty, as PointAlong and
        // SampleCatmullRom need.
        if (points.empty() || points.front() != node.Position()) points.insert(points.begin(), node.Position());
        if (type == PathType::CatmullRom) points = SampleCatmullRom(points);
        return [&node, points = std::move(points)](float t) { node.SetPosition(PointAlong(points, t)); };
    });
}

template <class T, class Get, class Set>
Tween Tweener::Swing(Node& node, Get get, Set set, std::vector<T> offsets, float seconds) {
    const auto begin = [&node, get, set, offsets = std::move(offsets)]() -> Pose {
        return [&node, set, offsets, rest = (node.*get)()](float t) {
            // Each pair of neighbouring offsets gets an equal share of the time: with 6 offsets, t
            // = 0.5 gives 2.5, half way from offset 2 to offset 3. The limit on the index below
            // keeps index + 1 in the list when t reaches 1.
            const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            const std::size_t index = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
            const float blend = EvaluateEase(Ease::InOutSine, along - static_cast<float>(index));
            (node.*set)(t >= 1 ? rest : rest + Lerp(offsets[index], offsets[index + 1], blend));
        };
    };
    // Each leg has its own sine ease, so the whole stays linear to keep the legs equally long.
    return Make(&node, seconds, begin).Ease(Ease::Linear);
}

Tween Tweener::PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::LocalScale, kSetScale, PunchPeaks(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tweener::PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const auto peaks = PunchPeaks(punch, seconds, vibrato, elasticity);
    return Swing(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, peaks, seconds);
}

Tween Tweener::ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato) {
    float angle = Rng().Range(0.0f, 360.0f);
    // The angle carries over from peak to peak. The peaks are drawn here once, so every loop of
    // the tween repeats the same shake.
    const auto peaks = FadingPeaks(seconds, vibrato, [&](int) {
        angle += Rng().Range(120.0f, 240.0f);  // roughly back the other way
        return Vec2(1, 0).Rotated(angle) * strength;
    });
    return Swing(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, peaks, seconds);
}

void Tweener::KillAll(bool complete) {
    for (const auto& activity : _owner.Owned(Activity::Kind::Tween)) {
        // The cast relies on TweenState passing Kind::Tween to its base. Nested tweens are left to
        // their parent, whose cancelling reaches them.
        auto& tween = static_cast<TweenState&>(*activity);
        if (!tween.IsNested()) tween.Kill(complete);
    }
}

}  // namespace od
