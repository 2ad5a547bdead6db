/*
 * Drives progress displays, most of them through TimedFillWidget, whose MoveTo sets a target and
 * whose OnUpdate walks the fill there. Both draw through the virtual Show, so a subclass can add
 * to each step. The end of a walk raises OnTimedFillFinished, which GameProgressBarWidget uses to
 * chain the two halves of a level-up. ImagedProgressBar uses a tween instead.
 */
#include "ui/framework/widgets/progress/progress_bars.hpp"

#include <fmt/core.h>

#include "app/localization/amount_text.hpp"
#include "ui/framework/theme/progress_bar.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"

namespace od {

void TimedFillWidget::MoveTo(float fill, bool instant, std::string customText) {
    // NaN, as from 0 / 0, counts as empty. The target is set before the early return below, so
    // asking for the fill now shown also halts a walk under way, without a finish event.
    _target = std::isnan(fill) ? 0 : Clamp01(fill);
    if (Approximately(fill, FillAmount())) return;
    _customText = std::move(customText);
    if (instant || !timedFillSpeed) Show(_target);
}

void TimedFillWidget::OnUpdate() {
    if (!timedFillSpeed || Approximately(FillAmount(), _target)) return;
    Show(MoveTowards(FillAmount(), _target, *timedFillSpeed * Time::Delta()));
    // Raised only when a walk arrives; instant changes are silent. At a speed of 1.5, going from
    // empty to full takes about 0.67 seconds.
    if (Approximately(FillAmount(), _target)) OnTimedFillFinished.Raise();
}

void TimedFillWidget::Show(float fill) {
    _fillImage->SetFillAmount(fill);
    if (!_progressText) return;
    // The cast cuts off the fraction, so 0.996 reads 99% and not 100%.
    _progressText->SetText(_customText.empty() ? fmt::format("{}%", static_cast<int>(fill * 100)) : _customText);
}

void GenericProgressBar::Show(float fill) {
    TimedFillWidget::Show(fill);
    if (dynamicColoring) FillImage().SetColor(Lerp(dynamicColoring->start, dynamicColoring->end, fill));
}

void UnlockProgressWidget::OnCreate() {
    constexpr Color kSilhouette{0.25f, 0.2f, 0.2f, 1};
    auto& silhouette = GetNode().GetOrAdd<Image>();
    silhouette.SetMode(ImageMode::Fit);
    silhouette.SetColor(kSilhouette);
    GetNode().GetOrAdd<UIOutline>().SetEffectDistance({3, -3});
    FillImage().SetFillMethod(FillMethod::FromBottom);
    SetSprite(FillImage().GetSprite());
    TimedFillWidget::OnCreate();
}

void UnlockProgressWidget::SetSprite(Sprite sprite) {
    FillImage().SetSprite(sprite);
    GetNode().Get<Image>()->SetSprite(sprite);
}

void ImagedProgressBar::SetFill(float fillTarget, bool isInstant) {
    // A tween still running would go on writing its own fill over the new one.
    _fillTween.Kill();
    if (isInstant) return _image->SetFillAmount(fillTarget);
    _fillTween =
        Tweens().Property(*_image, &Image::FillAmount, &Image::SetFillAmount, fillTarget, _duration).Ease(_ease);
}

void RewardProgressBar::OnCreate() {
    Node& root = GetNode();
    const float height = root.Size().y;
    const Vec2 iconSize = Vec2::All(height * 1.7f);
    _fillBar = root.Add<GenericProgressBar>(theme::AddFilledBar(root, "fillBar", {{}, root.Size()}));
    _fillBar->timedFillSpeed = 1.5f;
    _progressText = theme::AddText(root, "progressText", theme::Outlined(height * 0.6f), {{}, root.Size()});
    _collectedItemImage = theme::AddPicture(root, "collectedItemImage", {}, {{}, iconSize, anchor::kLeft});
    _rewardImage = theme::AddPicture(root, "rewardImage", {}, {{}, iconSize, anchor::kRight});
    _rewardAmountText = theme::AddText(_rewardImage->GetNode(), "rewardAmountText", theme::Outlined(40),
                                       {{}, {iconSize.x, 56}, anchor::kBottom});
}

void RewardProgressBar::SetProgressText(std::int64_t current, std::int64_t max) {
    _progressText->SetText(fmt::format("{}/{}", ShortAmount(current), ShortAmount(max)));
}

void RewardProgressBar::SetReward(Sprite rewardSprite, std::optional<int> rewardAmount) {
    _rewardImage->SetSprite(rewardSprite);
    _rewardAmountText->SetText(ShortAmount(rewardAmount.value_or(0))).GetNode().SetActive(rewardAmount.has_value());
}

void GameProgressBarWidget::OnCreate() {
    Listen(_progressBar->OnTimedFillFinished, [this] { FinishLevelUp(); });
}

void GameProgressBarWidget::Setup(int level, float amount) {
    _next.reset();
    _currentLevel = level;
    _progressBar->SetFill(amount, true);
    _levelText->SetTerm("Widgets/ProgressLevel", {{"LEVEL", level}});
}

bool GameProgressBarWidget::UpdateBar(int level, float amount) {
    if (level == _currentLevel) {
        _next.reset();
        _progressBar->SetFill(amount);
        return false;
    }
    // A level-up runs in two walks, to full and then from empty to the new amount. Another new
    // level during the first only replaces what is pending and returns false. Going from level 2
    // to 5 fills the bar once, not three times.
    const bool begins = !_next;
    _next = {level, amount};
    _progressBar->SetFill(1);
    if (Approximately(_progressBar->FillAmount(), 1)) FinishLevelUp();  // a full bar reports no end of its own
    return begins;
}

void GameProgressBarWidget::FinishLevelUp() {
    if (!_next) return;
    // Copied because Setup clears _next. With it cleared, the end of the second walk finds nothing
    // pending and does not start another level-up.
    const Progress next = *_next;
    Setup(next.level, 0);
    _progressBar->SetFill(next.amount);
}

}  // namespace od
