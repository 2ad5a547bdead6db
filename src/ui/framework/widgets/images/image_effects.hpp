#pragma once

#include "engine/ui/image.hpp"

namespace od {

/// A bar of `backColor` with a band of `foreColor` that fades out towards its edges.
class GradientColorImage final : public Image {
public:
    Vec2 BuildMesh(Mesh& mesh) const override;

    Color backColor{0.96f, 0.65f, 0.13f, 1};
    Color foreColor{0.56f, 0.83f, 0.16f, 1};
    /// The band's middle and width, as fractions of the bar.
    float foreColorPosition = 0.5f;
    float foreColorWidth = 0.25f;
    /// How much of the band is solid, 0..1.
    float foreColorSolidifyFactor = 0;
};

/// Draws four black copies behind the image on its node, one towards each corner.
class UIOutline final : public MeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600;

    Vec2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vec2 distance);

    void OnCreate() override;
    void ModifyMesh(Mesh& mesh) const override;

    /// The copies fade with the vertices they are made from.
    bool useGraphicAlpha = true;

private:
    Vec2 _distance{1, -1};
};

/// A band of light across the image on its node, in the image's own shape. All amounts are 0..1.
class ShinyEffectForUI final : public Graphic {
public:
    /// The band enters at 0 and has left at 1.
    float Location() const { return _location; }
    void SetLocation(float location) { _location = Clamp01(location); }
    void SetWidth(float width) { _width = Clamp01(width); }
    /// How much of the band is its fading edge.
    void SetSoftness(float softness) { _softness = std::clamp(softness, 0.01f, 1.0f); }
    void SetBrightness(float brightness) { _brightness = Clamp01(brightness); }
    /// At 1 the band is twice as strong as at 0.
    void SetHighlight(float highlight) { _highlight = Clamp01(highlight); }
    /// 0 sweeps up the height, 90 along the width.
    void SetRotation(float degrees) { _rotation = degrees; }

    /// Sweeps once.
    void Play(float seconds = 1, bool unscaledTime = false);
    /// Moves the band on by one frame's worth of an endless sweep, or parks it out of sight.
    void Sweep(bool moving, float sweepsPerSecond);

    /// Adds the lit part of `source`, its alpha being the strength of the light.
    void BuildBand(const Mesh& source, Mesh& band) const;
    void Draw(Painter& painter) override;

private:
    Routine SweepOnce(float seconds, bool unscaledTime);

    RoutineHandle _sweep;
    float _location = 0;
    float _width = 0.25f;
    float _softness = 1;
    float _brightness = 1;
    float _highlight = 1;
    float _rotation = 0;
};

}  // namespace od
