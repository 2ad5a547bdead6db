#pragma once

#include "engine/render/render_pass.hpp"
#include "engine/tween/tween.hpp"

namespace od {

struct BoosterSpecs;

/// Draws some layers of the board over the interface, as the camera of the level being played sees them.
class BoardOverlayCamera : public RenderPass {
public:
    /// Both lie over the interface's canvas.
    static constexpr int kLitBoardOrder = 110;
    static constexpr int kBoosterOrder = 120;

    explicit BoardOverlayCamera(int order, LayerMask layers = 0) : RenderPass(order), _layers(layers) {}

    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    void Draw(Painter& painter) override;

private:
    LayerMask _layers;
};

/// Keeps what a booster may be aimed at lit while the interface dims everything else.
class BlackScreenCamera final : public BoardOverlayCamera {
public:
    /// How long the dimming takes to come and to go.
    static constexpr float kFadeSeconds = 0.25f;

    BlackScreenCamera() : BoardOverlayCamera(kLitBoardOrder) {}
    void OnCreate() override;

private:
    void Open(const BoosterSpecs& specs);
    void Close(const BoosterSpecs& specs, bool instant);

    Tween _switchOff;
};

}  // namespace od
