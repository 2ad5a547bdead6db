#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "features/wheel/wheel_piece_save_item.hpp"

namespace od {

class ImageWithShadowWidget;
class ParticleSystem;
class Text;

/// One slice, pointing up from the middle of its node, which is as large as the wheel's face.
class WheelPiece final : public Component {
public:
    explicit WheelPiece(int sliceCount) : _sliceCount(sliceCount) {}

    void Setup(ConsumableItemType itemType, WheelPieceRarity rarity, int amount, CountType countType);
    /// Marks it as the winner.
    void Flash();
    void OnCreate() override;

private:
    int _sliceCount;
    Handle<Image> _backgroundImage;
    Handle<ImageWithShadowWidget> _rewardImage;
    Handle<Text> _amountText;
};

/// Blinks the lights round the rim, neighbours in turn.
class WheelLightController final : public Component {
public:
    explicit WheelLightController(std::vector<Handle<Image>> lights) : _lights(std::move(lights)) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<Image>> _lights;
};

/// The wheel that the player sees. Its slices run clockwise from the pointer at the top.
class Wheel final : public Component {
public:
    static constexpr Vec2 kSize{820, 820};

    explicit Wheel(Sprite rim) : _rim(rim) {}

    /// The body's angle after a spin that ends on `rewardIndex`; negative is clockwise.
    static int TargetAngle(int sliceCount, int rewardIndex, int turns);

    void SetRewards(const WheelRewardSaveItem& wheel);
    void Show(bool animate);
    void Hide() { GetNode().SetActive(false); }
    void KillTweens() { _appearTween.Kill(); }
    /// Turns that slice to the pointer and, a moment later, sends `WheelSpinUIFinished`.
    void SpinVisual(int rewardIndex);
    /// Ends a running spin now.
    void FinishSpin() { _spin.Kill(true); }

    void OnCreate() override;

private:
    void BuildSlices(int count);
    void Turn(float degrees);
    void Celebrate(int rewardIndex);

    Sprite _rim;
    Handle<Node> _spinBody;
    Handle<Node> _pointer;
    Handle<ParticleSystem> _winParticle;
    std::vector<Handle<WheelPiece>> _wheelPieces;
    Tween _appearTween;
    Tween _spin;
};

}  // namespace od
