#pragma once

#include "engine/render/painter.hpp"
#include "engine/ui/graphic.hpp"

namespace od {

/// How a sprite covers a rectangle.
enum class ImageMode {
    Stretch,
    /// As large as fits, undistorted, in the middle.
    Fit,
    /// Nine-sliced; the borders shrink evenly when there is no room for them.
    Sliced,
    /// Scaled to the height and sliced only sideways, for pills, bars and ribbons.
    SlicedAcross,
    /// Scaled to the height and repeated sideways from the middle.
    TiledAcross,
};

enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Changes an image's mesh before it is drawn.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) const = 0;
};

/// A sprite, or plain colour without one.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, ImageMode mode = ImageMode::Stretch) : _sprite(sprite), _mode(mode) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    void SetMode(ImageMode mode) { _mode = mode; }
    void SetBlend(Blend blend) { _blend = blend; }
    /// For `Sliced`: how large the borders are drawn.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale; }
    /// Gives the node the sprite's own size.
    void SetNativeSize() { GetNode().SetSize(ActiveSprite().Size()); }

    /// Shows only `FillAmount` of a `Stretch` or `Fit` image; the round methods begin at twelve o'clock.
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Applied while it is enabled.
    void SetEffect(MeshEffect* effect) { _effect = effect; }

    void Draw(Painter& painter) override;
    /// The sprite that is drawn.
    virtual Sprite ActiveSprite() const { return _sprite; }
    /// Fills the empty `mesh` in the node's space, white where `GetColor` should show, and answers how large the whole
    /// sprite is there.
    virtual Vec2 BuildMesh(Mesh& mesh) const;

private:
    void AddFilled(Mesh& mesh, const Rect& rect) const;

    Sprite _sprite;
    Handle<MeshEffect> _effect;
    ImageMode _mode;
    Blend _blend = Blend::Normal;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    float _borderScale = 1;
};

/// Plain colour that changes from the bottom edge (time 0) to the top edge (time 1).
class GradientImage final : public Image {
public:
    explicit GradientImage(Gradient gradient = {}) : _gradient(std::move(gradient)) {}
    void SetGradient(Gradient gradient) { _gradient = std::move(gradient); }

private:
    Vec2 BuildMesh(Mesh& mesh) const override;

    Gradient _gradient;
};

}  // namespace od
