/*
 * Builds and animates two step displays. StageProgressWidget lays out knobs and the bars between
 * them, and its PassStage routine stamps the active knob, fills the bar after it and then moves
 * the active index on. StarProgressWidget makes its stars once and plays them as one tween
 * sequence, first dropping them in and then filling them, each part optional. Both centre their
 * rows with RowPosition.
 */
#include "ui/framework/widgets/progress/step_widgets.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "ui/framework/theme/progress_bar.hpp"

namespace od {
namespace {

template <class T>
T* ElementAt(const std::vector<Handle<T>>& elements, int index) {
    // Only the upper end is checked, so the index must not be negative. Asking for the bar after
    // the last knob gives null, as there is one bar fewer than knobs.
    return index < std::ssize(elements) ? elements[static_cast<std::size_t>(index)].Get() : nullptr;
}

/// The x of item `index` in a centred row.
float RowPosition(int index, int count, float step) {
    // Three items 200 apart lie at -200, 0 and 200. The two bars between them, with the same step,
    // lie at -100 and 100, midway between the knobs.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

}  // namespace

void StageProgressWidgetKnob::OnCreate() {
    const Vec2 size = GetNode().Size();
    _backgroundImage = GetNode().Add<Image>();
    _iconImage = theme::AddPicture(GetNode(), "iconImage", {}, {{0, size.y * 0.04f}, size * 0.66f});
    _checkImage = theme::AddPicture(GetNode(), "checkImage", "icons/check", {size * Vec2(0.26f, -0.26f), size * 0.56f});
    _checkImage->SetColor(theme::kGreen);
}

void StageProgressWidgetKnob::SetState(bool active, bool passed) {
    _backgroundImage->SetSprite(active ? "theme/round_gold" : "theme/round_cream");
    // The scale is reset because a stamp that was cut short can leave the check mark enlarged.
    _checkImage->GetNode().SetLocalScale(1).SetActive(passed);
}

Routine StageProgressWidgetKnob::PlayStagePass(float seconds, float startScale) {
    _checkImage->GetNode().SetLocalScale(startScale).SetActive(true);
    _checkImage->SetAlpha(0);
    Tweens().Scale(_checkImage->GetNode(), 1, seconds).Ease(Ease::Linear);
    Tweens().Fade(*_checkImage, 1, seconds).Ease(Ease::Linear);
    // The tweens run by themselves; this wait makes the caller's co_await last as long as they do.
    co_await Seconds(seconds);
}

void StageProgressWidgetFillBar::OnCreate() {
    _fillImage = theme::AddFilledBar(GetNode(), "bar", {{}, GetNode().Size()});
}

Routine StageProgressWidgetFillBar::PlayStagePass(float seconds) {
    SetFull(false);
    Tweens().Property(*_fillImage, &Image::FillAmount, &Image::SetFillAmount, 1.0f, seconds).Ease(Ease::Linear);
    co_await Seconds(seconds);
}

void StageProgressWidget::Initialize(int itemCount, int activeItemIndex) {
    // Returns before anything is touched, so a row built earlier stays.
    if (itemCount <= 0)
        return Log::Error("Item count must be at least 1! Canceling Stage Progress Widget initialization.");
    // The routine works on the knobs and bars destroyed below, so it has to end first.
    _passing.Stop();
    // An index equal to itemCount is allowed and means that all stages are passed: each knob is
    // checked and none is active.
    _activeItemIndex = std::clamp(activeItemIndex, 0, itemCount);
    GetNode().DestroyChildren();
    _knobs.clear();
    _fillBars.clear();

    const float step = _settings.knobSize + _settings.knobDistance;
    // With the default settings a bar is 110 long over a gap of 100, so it reaches 5 into the knob
    // on either side.
    const Vec2 barSize{_settings.knobDistance + _settings.fillBarSizeOffset, _settings.knobSize / 3};
    for (int index = 0; index + 1 < itemCount; ++index) {
        Node& node = theme::AddBox(GetNode(), "fillBar", {{RowPosition(index, itemCount - 1, step), 0}, barSize});
        _fillBars.emplace_back(node.Add<StageProgressWidgetFillBar>())->SetFull(index < activeItemIndex);
    }
    for (int index = 0; index < itemCount; ++index) {
        const theme::Box box{{RowPosition(index, itemCount, step), 0}, Vec2::All(_settings.knobSize)};
        _knobs.emplace_back(theme::AddBox(GetNode(), "knob", box).Add<StageProgressWidgetKnob>())
            ->SetState(index == activeItemIndex, index < activeItemIndex);
    }
}

void StageProgressWidget::Initialize(std::span<const Sprite> itemIcons, int activeItemIndex) {
    Initialize(static_cast<int>(itemIcons.size()), activeItemIndex);
    for (int index = 0; const Sprite& icon : itemIcons) SetItemIcon(index++, icon);
}

StageProgressWidgetKnob* StageProgressWidget::ActiveItemKnob() const {
    return ElementAt(_knobs, _activeItemIndex);
}

StageProgressWidgetFillBar* StageProgressWidget::ActiveItemFillBar() const {
    return ElementAt(_fillBars, _activeItemIndex);
}

void StageProgressWidget::PlayStagePassAnimation(Action finishCallback) {
    if (_passing.IsActive()) {
        return Log::Error("Stage pass animation is working already. Can't start new one without finishing previous.");
    }
    Restart(_passing, PassStage(std::move(finishCallback)));
}

Routine StageProgressWidget::PassStage(Action finishCallback) {
    if (auto* knob = ActiveItemKnob()) {
        co_await knob->PlayStagePass(_settings.knobAnimationDuration, _settings.knobAnimationStartScale);
    }
    if (auto* bar = ActiveItemFillBar()) co_await bar->PlayStagePass(_settings.fillBarAnimationDuration);
    // At the last stage the index stays, so it never runs past the row here: with three stages it
    // goes 0, 1, 2 and remains 2.
    if (_activeItemIndex < TotalItemCount() - 1) {
        ++_activeItemIndex;
        ActiveItemKnob()->SetState(true, false);
    }
    _passing.Stop();  // the callback may pass the next stage
    if (finishCallback) finishCallback();
}

void StarProgressWidget::OnCreate() {
    const Vec2 size = Vec2::All(GetNode().Size().y);
    for (int index = 0; index < _settings.starCount; ++index) {
        const theme::Box box{{RowPosition(index, _settings.starCount, size.x), 0}, size};
        Node& star = theme::AddPicture(GetNode(), "star", "icons/star_empty", box).GetNode();
        Image& fill = theme::AddPicture(star, "fillImage", "items/star", {{}, size});
        fill.SetFillMethod(FillMethod::FromLeft);
        // The group covers the whole star and serves the drop-in; the fill is a child picture over
        // the empty star.
        _starItems.push_back({star.Add<CanvasGroup>(), fill});
    }
    Reset();
}

void StarProgressWidget::Reset() {
    // Comes first, or a running drop-in or fill would overwrite the values set below.
    Tweens().KillAll();
    SetStarsFilledInstant(0);
    // With the start animation on, the stars stay invisible until Play fades them in.
    for (const StarItem& star : _starItems) star.canvasGroup->SetAlpha(_settings.useStartAnimation ? 0 : 1);
}

void StarProgressWidget::SetStarsFilledInstant(int filledStarCount) {
    for (int index = 0; const StarItem& star : _starItems)
        star.fillImage->SetFillAmount(index++ < filledStarCount ? 1 : 0);
}

void StarProgressWidget::Play(int filledStarCount) {
    Reset();
    if (!_settings.useFillAnimation) SetStarsFilledInstant(filledStarCount);
    Tween sequence = Tweens().Sequence().OnComplete([this] { OnPlayFinished.Raise(); });
    if (_settings.useStartAnimation) {
        const float seconds = _settings.startAnimItemDuration;
        for (const StarItem& star : _starItems) {
            Node& node = star.canvasGroup->GetNode().SetLocalScale(2).SetLocalRotation(60);
            // Append puts each star after the previous one, while Join runs its turn and fade
            // along with its scaling. By default Play(2) lasts 3 * 0.2 + 2 * 0.75 = 2.1 seconds.
            sequence.Append(Tweens().Scale(node, 1, seconds))
                .Join(Tweens().Rotate(node, 0, seconds))
                .Join(Tweens().Fade(*star.canvasGroup, 1, seconds));
        }
    }
    const int toFill = _settings.useFillAnimation ? std::clamp(filledStarCount, 0, _settings.starCount) : 0;
    for (const StarItem& star : std::span(_starItems).first(static_cast<std::size_t>(toFill))) {
        sequence.Append(Tweens().Property(*star.fillImage, &Image::FillAmount, &Image::SetFillAmount, 1.0f,
                                          _settings.fillAnimItemDuration));
    }
    // Nothing was appended, as when there is no start animation and no star to fill, so the
    // sequence is ended here at once.
    if (sequence.Duration() == 0) sequence.Kill(true);
}

}  // namespace od
