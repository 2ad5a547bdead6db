/*
 * Maps easing numbers to the engine's eases or to curves from the piece catalogue, and
 * interpolates with them.
 */
#include "gameplay/pieces/generic_ease.hpp"

#include "engine/scene/engine.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {

Ease ToTweenEase(GenericEase ease) {
    const bool isStandard = ease >= GenericEase::Linear && ease <= GenericEase::InOutFlash;
    // The engine's numbers lie one higher: `Linear`, 0, becomes 1, while 1001 falls outside the
    // range and gives `Unset`.
    return isStandard ? static_cast<Ease>(static_cast<int>(ease) + 1) : Ease::Unset;
}

float EasedValue(GenericEase ease, float from, float to, float t) {
    const Curve* custom = Use<GamePieceFactoryData>().GetCustomEaseCurve(ease);
    return Lerp(from, to, custom ? custom->Evaluate(t) : EvaluateEase(ToTweenEase(ease), t));
}

}  // namespace od
