#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/scene/node.hpp"

namespace od {

class GradientColorImage;

struct AccuracySettings {
    Color falseAreaColor{0.96f, 0.65f, 0.13f, 1};
    Color correctAreaColor{0.56f, 0.83f, 0.16f, 1};
    /// Fractions of the bar.
    float correctAreaPosition = 0.5f;
    float correctAreaWidth = 0.25f;
    /// How much of the band counts as a perfect hit, 0..1.
    float correctAreaSolidifyFactor = 0;
    float pinLoopDuration = 2;
    /// Moves the band when enabled and after every tap.
    bool autoRandomPosition = false;
};

/// A pin that runs to and fro along a bar, the node; a tap anywhere is scored by how near the pin is to a band.
class AccuracyMechanicWidget final : public Component {
public:
    explicit AccuracyMechanicWidget(const AccuracySettings& settings = {}) : _settings(settings) {}

    /// 0 and 1 put the band against the ends of the bar.
    void SetCorrectAreaPosition(float position);
    void SetRandomCorrectAreaPosition();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// With the accuracy, 0..1.
    Event<float> OnUserClicked;

private:
    float AccuracyAt(float pinPosition) const;

    AccuracySettings _settings;
    Handle<GradientColorImage> _bar;
    Handle<Node> _pin;
    double _startTime = 0;
};

struct MultiplierPart {
    /// Degrees, in either order; both ends belong to it.
    Vec2 angleLimits;
    float multiplier = 1;
};

/// An arrow that swings over a dial of multipliers.
class MultiplierAccuracyWidget final : public Component {
public:
    /// `angleLimits` gives the arrow's angle over time.
    MultiplierAccuracyWidget(Node& arrowPivot, Curve angleLimits, float arrowMovementSpeed,
                             std::vector<MultiplierPart> multiplierParts)
        : _arrowPivot(arrowPivot),
          _angleLimits(std::move(angleLimits)),
          _arrowMovementSpeed(arrowMovementSpeed),
          _multiplierParts(std::move(multiplierParts)) {}

    void StartWidget();
    void StopWidget() { _playing = false; }
    void ResumeWidget() { _playing = true; }
    void ResetWidget();
    bool IsPlaying() const { return _playing; }
    /// Of the first part that the arrow points at, else 1.
    float GetMultiplier() const;

    void OnUpdate() override;

private:
    Handle<Node> _arrowPivot;
    Curve _angleLimits;
    float _arrowMovementSpeed;
    std::vector<MultiplierPart> _multiplierParts;
    float _animationTime = 0;
    float _side = 1;
    bool _playing = false;
};

}  // namespace od
