/*
 * Runs countdowns in game time, clock time and pictures. The seconds countdown fixes its finish
 * moment at the start and derives the time left from it every late update, then passes a warning
 * strength to the subclass's Show. The real clock version compares its end with the engine's clock
 * and redraws only when the minute changes. The picture version is a routine that plays one sprite
 * after another and then switches its node off.
 */
#include "ui/framework/widgets/countdowns/countdown_widgets.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"

namespace od {

std::string FormatSeconds(int seconds, TimerFormat format) {
    switch (format) {
        case TimerFormat::SecondMinDigit: return std::to_string(seconds);
        case TimerFormat::SecondTwoDigit: return fmt::format("{:02}", seconds);
        case TimerFormat::SecondThreeDigit: return fmt::format("{:03}", seconds);
        // Minutes do not roll over into hours: 125 seconds gives "2:05" and 3725 gives "62:05".
        case TimerFormat::MinuteMinDigitSecondTwoDigit: return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
        case TimerFormat::MinuteTwoDigitSecondTwoDigit: return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    }
    return {};
}

void SecondsCountdown::OnCreate() {
    _textColor = _text->GetColor();
    _text->SetText(FormatSeconds(0, _settings.timerFormat));
    Show(0);
}

void SecondsCountdown::StartCountdown(float durationInSeconds) {
    _timeLeft = _duration = durationInSeconds;
    _finishTime = Time::Elapsed() + durationInSeconds;
    _active = true;
}

float SecondsCountdown::Warning() const {
    if (!_settings.useWarning || _timeLeft > _settings.warningDuration) return 0;
    // Half a sine wave per second: 0 at 2.0 seconds left, 1 at 2.5. At the end it holds 1, so the
    // text keeps the full warning colour.
    return _timeLeft <= 0 ? 1 : Clamp01(std::sin(std::fmod(_timeLeft, 1.0f) * kPi));
}

void SecondsCountdown::OnLateUpdate() {
    if (!_active) return;
    _timeLeft = static_cast<float>(_finishTime - Time::Elapsed());
    // Rounded up, so 2.1 seconds left reads as 3 and zero appears only when time has run out.
    _text->SetText(FormatSeconds(RoundToInt(std::ceil(TimeLeftClamped())), _settings.timerFormat));
    _text->SetColor(Lerp(_textColor, _settings.warningColor, Warning()));
    Show(Warning());
    if (_timeLeft > 0) return;
    // Cleared before the event, so that a listener can start the next countdown without having it
    // switched off here.
    _active = false;
    OnCountdownFinished.Raise();
}

void CountdownClockWidget::Show(float warning) {
    _fillImage->SetFillAmount(InverseLerp(0, DurationInSeconds(), TimeLeft()));
    _fillImage->SetColor(Lerp(_fillColor, Settings().warningColor, warning));
}

void CountdownTextWidget::Show(float warning) {
    // The final warning of 1 is ignored here, which returns the node to its usual size when time
    // is up.
    GetNode().SetLocalScale(_scale * Lerp(1.0f, Settings().warningScale, TimeLeft() > 0 ? warning : 0));
}

void CountdownRealClockWidget::StartCountdown(DateTime endTime, TimeSpan timePeriod) {
    _endTime = endTime;
    _timePeriod = timePeriod;
    // Forgetting the minute makes the next update draw even if the new countdown shows the same
    // one.
    _shownMinutes.reset();
    _active = true;
}

void CountdownRealClockWidget::ResetCountdown() {
    _timerText->SetText("00:00");
    _fillImage->SetFillAmount(0);
    _active = false;
}

void CountdownRealClockWidget::OnLateUpdate() {
    if (!_active) return;
    const TimeSpan remaining = _endTime - Engine::Current().GetClock().Now();
    if (remaining < TimeSpan::zero()) {
        // Resetting first leaves a countdown started by a listener untouched.
        ResetCountdown();
        return OnCountdownFinished.Raise();
    }
    const auto minutes = std::chrono::floor<std::chrono::minutes>(remaining);
    if (std::exchange(_shownMinutes, minutes) == minutes) return;
    _fillImage->SetFillAmount(
        InverseLerp(0, static_cast<float>(TotalSeconds(_timePeriod)), static_cast<float>(TotalSeconds(remaining))));
    _timerText->SetText((DateTime() + remaining).Format("HH:mm"));
}

void CountdownImageWidget::StartCountdown(bool waitFinalSprite) {
    GetNode().SetActive(true);
    Restart(_counting, Count(waitFinalSprite));
}

Routine CountdownImageWidget::Count(bool waitFinalSprite) {
    // Counts from the size down and reads at left - 1, so the unsigned index cannot wrap and an
    // empty list goes straight on to the end.
    for (std::size_t left = _settings.numberSprites.size(); left > 0; --left) {
        co_await ShowStage(_settings.numberSprites[left - 1], _settings.numberDuration);
    }
    if (!waitFinalSprite) OnCountdownFinished.Raise();
    if (_settings.finalSprite) co_await ShowStage(_settings.finalSprite, _settings.finalSpriteDuration);
    GetNode().SetActive(false);
    if (waitFinalSprite) OnCountdownFinished.Raise();
}

Routine CountdownImageWidget::ShowStage(Sprite sprite, float seconds) {
    constexpr double kRounding = 1e-5;
    auto& image = GetNode().GetOrAdd<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    // The small allowance ends a stage that is a rounding error short of its time, rather than
    // giving it another frame. With a duration of 0 the body never runs, so nothing is divided by
    // zero.
    for (const double start = Time::Elapsed(); Time::Elapsed() - start + kRounding < seconds;) {
        const float t = static_cast<float>(Time::Elapsed() - start) / seconds;
        GetNode().SetLocalScale(Lerp(1.0f, _settings.endScale, Clamp01(_settings.scaleAnimationCurve.Evaluate(t))));
        image.SetAlpha(Lerp(1.0f, _settings.endAlpha, Clamp01(_settings.alphaAnimationCurve.Evaluate(t))));
        co_await NextFrame();
    }
}

}  // namespace od
