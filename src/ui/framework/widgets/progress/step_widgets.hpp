#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// One stage of a `StageProgressWidget`.
class StageProgressWidgetKnob final : public Component {
public:
    void SetIcon(Sprite icon) { _iconImage->SetSprite(icon); }
    void SetState(bool active, bool passed);
    bool IsChecked() const { return _checkImage->GetNode().IsActiveSelf(); }
    /// Stamps the check mark on.
    Routine PlayStagePass(float seconds, float startScale);
    void OnCreate() override;

private:
    Handle<Image> _backgroundImage;
    Handle<Image> _iconImage;
    Handle<Image> _checkImage;
};

/// The link between two stages.
class StageProgressWidgetFillBar final : public Component {
public:
    float Fill() const { return _fillImage->FillAmount(); }
    void SetFull(bool full) { _fillImage->SetFillAmount(full ? 1 : 0); }
    Routine PlayStagePass(float seconds);
    void OnCreate() override;

private:
    Handle<Image> _fillImage;
};

struct StageProgressSettings {
    float knobSize = 100;
    /// The gap between two knobs.
    float knobDistance = 100;
    /// How much longer than that gap a bar is.
    float fillBarSizeOffset = 10;
    float knobAnimationDuration = 0.3f;
    float knobAnimationStartScale = 3;
    float fillBarAnimationDuration = 0.5f;
};

/// A centred row of stages joined by bars.
class StageProgressWidget final : public Component {
public:
    explicit StageProgressWidget(const StageProgressSettings& settings = {}) : _settings(settings) {}

    void Initialize(int itemCount, int activeItemIndex);
    void Initialize(std::span<const Sprite> itemIcons, int activeItemIndex);
    void SetItemIcon(int itemIndex, Sprite icon) { _knobs.at(static_cast<std::size_t>(itemIndex))->SetIcon(icon); }
    /// Checks the active stage off and moves on to the next.
    void PlayStagePassAnimation(Action finishCallback = {});

    int ActiveItemIndex() const { return _activeItemIndex; }
    int TotalItemCount() const { return static_cast<int>(_knobs.size()); }
    /// Null past the last one.
    StageProgressWidgetKnob* ActiveItemKnob() const;
    StageProgressWidgetFillBar* ActiveItemFillBar() const;

private:
    Routine PassStage(Action finishCallback);

    StageProgressSettings _settings;
    std::vector<Handle<StageProgressWidgetKnob>> _knobs;
    std::vector<Handle<StageProgressWidgetFillBar>> _fillBars;
    RoutineHandle _passing;
    int _activeItemIndex = 0;
};

struct StarProgressSettings {
    int starCount = 3;
    bool useStartAnimation = true;
    float startAnimItemDuration = 0.2f;
    bool useFillAnimation = true;
    float fillAnimItemDuration = 0.75f;
};

/// A row of stars, as tall as its node, that drop in and then fill one after the other.
class StarProgressWidget final : public Component {
public:
    explicit StarProgressWidget(const StarProgressSettings& settings = {}) : _settings(settings) {}

    void Play(int filledStarCount);
    void SetStarsFilledInstant(int filledStarCount);
    void Reset();
    void OnCreate() override;

    Event<> OnPlayFinished;

private:
    struct StarItem {
        Handle<CanvasGroup> canvasGroup;
        Handle<Image> fillImage;
    };

    StarProgressSettings _settings;
    std::vector<StarItem> _starItems;
};

}  // namespace od
