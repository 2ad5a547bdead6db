#pragma once

#include <optional>
#include <string>

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// A fill of 0..1 that jumps to its target or walks there, with a percentage beside it.
class TimedFillWidget : public Component {
public:
    float FillAmount() const { return _fillImage->FillAmount(); }
    void OnCreate() override { Show(_target = FillAmount()); }
    void OnUpdate() override;

    /// Fill units a second; without one every change is instant.
    std::optional<float> timedFillSpeed;
    Event<> OnTimedFillFinished;

protected:
    TimedFillWidget(Image& fillImage, Text* progressText) : _fillImage(fillImage), _progressText(progressText) {}

    Image& FillImage() const { return *_fillImage; }
    /// Asking for the fill that is shown leaves its text as it is.
    void MoveTo(float fill, bool instant, std::string customText);
    virtual void Show(float fill);

private:
    Handle<Image> _fillImage;
    Handle<Text> _progressText;
    std::string _customText;
    float _target = 0;
};

class GenericProgressBar final : public TimedFillWidget {
public:
    struct DynamicColoring {
        Color start;
        Color end;
    };

    explicit GenericProgressBar(Image& fillImage, Text* progressText = nullptr)
        : TimedFillWidget(fillImage, progressText) {}

    /// A `percentageText` is shown in place of the percentage.
    void SetFill(float fill, bool instant = false, std::string percentageText = {}) {
        MoveTo(fill, instant, std::move(percentageText));
    }

    /// Tints the fill by how full it is.
    std::optional<DynamicColoring> dynamicColoring;

private:
    void Show(float fill) override;
};

/// A picture that fills with colour from the bottom, over its own outlined silhouette on this node.
class UnlockProgressWidget final : public TimedFillWidget {
public:
    UnlockProgressWidget(Image& fillImage, Text* progressText) : TimedFillWidget(fillImage, progressText) {}

    void SetFill(float fill, bool instant = false) { MoveTo(fill, instant, {}); }
    void SetSprite(Sprite sprite);
    void OnCreate() override;
};

/// A fill that eases to its target.
class ImagedProgressBar final : public Component {
public:
    ImagedProgressBar(Image& image, float duration, Ease ease) : _image(image), _duration(duration), _ease(ease) {}
    void SetFill(float fillTarget, bool isInstant);

private:
    Handle<Image> _image;
    float _duration;
    Ease _ease;
    Tween _fillTween;
};

/// A bar from what is collected, on its left end, to the reward, on its right. It fills its node.
class RewardProgressBar final : public Component {
public:
    void SetPercent(float percent) { _fillBar->SetFill(percent); }
    void SetProgressText(std::int64_t current, std::int64_t max);
    void SetReward(Sprite rewardSprite, std::optional<int> rewardAmount = std::nullopt);
    void SetCollectedItemSprite(Sprite sprite) { _collectedItemImage->SetSprite(sprite); }
    void OnCreate() override;

private:
    Handle<GenericProgressBar> _fillBar;
    Handle<Image> _collectedItemImage;
    Handle<Image> _rewardImage;
    Handle<Text> _progressText;
    Handle<Text> _rewardAmountText;
};

/// The progress level and the way to the next: on a new level the bar fills up, empties and fills again.
class GameProgressBarWidget final : public Component {
public:
    /// The bar needs a timed fill.
    GameProgressBarWidget(GenericProgressBar& progressBar, Text& levelText)
        : _progressBar(progressBar), _levelText(levelText) {}

    void Setup(int level, float amount);
    /// True when this begins a level-up.
    bool UpdateBar(int level, float amount);
    void OnCreate() override;

private:
    struct Progress {
        int level;
        float amount;
    };
    void FinishLevelUp();

    Handle<GenericProgressBar> _progressBar;
    Handle<Text> _levelText;
    int _currentLevel = 0;
    /// Set during a level-up.
    std::optional<Progress> _next;
};

}  // namespace od
