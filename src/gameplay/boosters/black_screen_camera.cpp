/*
 * Draws chosen board layers once more in a later pass, by lending the level's camera another mask.
 * BlackScreenCamera switches that pass on when a booster's screen opens, and delays switching it
 * off until the dimming is over.
 */
#include "gameplay/boosters/black_screen_camera.hpp"

#include "engine/render/camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/boosters/booster_manager.hpp"

namespace od {
namespace {

LayerMask LitLayers(BlackScreenMode mode) {
    using namespace board_layer;
    constexpr LayerMask kPieces = LayerBit(kGamePiece) | LayerBit(kFlyingGamePiece) | LayerBit(kEffects);
    switch (mode) {
        case BlackScreenMode::All: return kUnderInterface;
        case BlackScreenMode::Filled: return kPieces;
        // The complement of Filled: scenery, box and walls, but still not what flies over the
        // interface.
        case BlackScreenMode::Empty: return kUnderInterface & ~kPieces;
        case BlackScreenMode::None: break;
    }
    return 0;
}

}  // namespace

void BoardOverlayCamera::Draw(Painter& painter) {
    Camera* camera = BoosterManager::Instance()->LevelCamera();
    if (!camera) return;
    const LayerMask ownLayers = camera->CullingMask();
    camera->SetCullingMask(_layers);
    camera->Draw(painter);
    // The camera is shared with the level's own drawing, which would otherwise lose its other
    // layers.
    camera->SetCullingMask(ownLayers);
}

void BlackScreenCamera::OnCreate() {
    BoardOverlayCamera::OnCreate();
    SetEnabled(false);
    Listen(BoosterManager::OnBlackScreenValuesUpdated,
           [this](Vec2 /*position*/, bool open, const BoosterSpecs& specs, bool instant) {
               open ? Open(specs) : Close(specs, instant);
           });
}

void BlackScreenCamera::Open(const BoosterSpecs& specs) {
    if (!specs.isDescriptionAvailableInGameScreen || specs.blackScreenMode == BlackScreenMode::None) return;
    // A switch-off still pending from the last close would put out the newly opened pass.
    _switchOff.Kill();
    SetLayers(LitLayers(specs.blackScreenMode));
    SetEnabled(true);
}

void BlackScreenCamera::Close(const BoosterSpecs& specs, bool instant) {
    if (specs.blackScreenMode != BlackScreenMode::All && specs.blackScreenMode != BlackScreenMode::Filled) return;
    // Not before the dimming has gone, or the pieces would flash dark.
    _switchOff.Kill();
    // Runs in unscaled time, so it also ends while game time stands still.
    _switchOff = Tweens().DelayedCall(instant ? 0 : kFadeSeconds, [this] { SetEnabled(false); }).Unscaled();
}

}  // namespace od
