#pragma once

#include <array>
#include <vector>

#include "app/audio/audio_enum.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class Camera;
class ComboCongratsText;
class ComboText;

/// The sounds of the second counted merge of a chain and on; the last one stands for every longer chain.
inline constexpr std::array kComboSounds{AudioEnum::Combo2, AudioEnum::Combo3, AudioEnum::Combo4, AudioEnum::Combo5,
                                         AudioEnum::Combo6};

/// Shows what a `ComboManager` counts.
class ComboRenderer : public Component {
public:
    /// From `Open` until the end of the chain has been shown.
    virtual bool IsPlaying() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// At each counted merge, with their number so far.
    virtual void UpdateRenderer(int currentCombo) = 0;
    /// The chain has ended after that many counted merges.
    virtual void Interrupt(int currentCombo) = 0;
};

/// A count that rises from each merge of a combo, and a word of praise after a long chain.
class MergePieceComboRenderer final : public ComboRenderer {
public:
    explicit MergePieceComboRenderer(Camera& camera);
    void OnCreate() override;

    bool IsPlaying() const override { return _isPlaying; }
    void Open() override { _isPlaying = true; }
    void Close() override { _isPlaying = false; }
    void UpdateRenderer(int currentCombo) override;
    void Interrupt(int currentCombo) override;

    // After each `UpdateRenderer`, for the count that it has prepared.

    /// Lets it rise from there.
    void SetInitialPosition(Vec2 point);
    /// Fades it in and out in that colour.
    void ChangeColor(Color color);

private:
    ComboText& TakeText();

    Handle<Camera> _camera;
    Handle<ComboCongratsText> _comboCongratsText;
    Handle<ComboText> _currentComboText;
    std::vector<Handle<ComboText>> _idleTexts;
    bool _isPlaying = false;
};

}  // namespace od
