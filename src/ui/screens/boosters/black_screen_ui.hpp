#pragma once

#include "engine/tween/tween.hpp"

namespace od {

class CanvasGroup;
class Text;
struct BoosterSpecs;

/// Dims the window while a booster waits for its target, says what to do, and keeps the finger from dropping a piece.
/// Add it to a node inside the gameplay window; `BlackScreenCamera` keeps the pieces lit.
class BlackScreenUI final : public Component {
public:
    /// Over the rest of the canvas. The active booster's button must be lifted higher still.
    static constexpr int kSortingOrder = 5;

    void OnCreate() override;
    void OnUpdate() override;

    bool IsOpen() const;

    /// True when it opens, false when it closes.
    static inline Event<bool> OnBlackScreenStatusChange;

private:
    void BuildView();
    void ShowHint(const BoosterSpecs& specs);
    void SetOpen(bool open);

    Handle<CanvasGroup> _blackScreen;
    Handle<Node> _hint;
    Handle<Text> _descriptionText;
    Tween _blackScreenTween;
};

}  // namespace od
