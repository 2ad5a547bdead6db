#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.hpp"
#include "engine/core/date_time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace od {

enum class TimerFormat {
    SecondMinDigit,
    SecondTwoDigit,
    SecondThreeDigit,
    MinuteMinDigitSecondTwoDigit,
    MinuteTwoDigitSecondTwoDigit,
};

std::string FormatSeconds(int seconds, TimerFormat format);

struct CountdownSettings {
    TimerFormat timerFormat = TimerFormat::SecondMinDigit;
    /// Pulses once a second during the last `warningDuration` seconds.
    bool useWarning = false;
    float warningDuration = 3;
    Color warningColor{1, 0, 0, 1};
    /// The text widget's alone.
    float warningScale = 1.4f;
};

/// Counts seconds of game time down on a text.
class SecondsCountdown : public Component {
public:
    void StartCountdown(float durationInSeconds);
    bool IsCountdownActive() const { return _active; }
    float DurationInSeconds() const { return _duration; }
    /// May end a little below 0.
    float TimeLeft() const { return _timeLeft; }
    float TimeLeftClamped() const { return std::max(0.0f, _timeLeft); }

    void OnCreate() override;
    void OnLateUpdate() override;

    Event<> OnCountdownFinished;

protected:
    SecondsCountdown(Text& text, const CountdownSettings& settings) : _text(text), _settings(settings) {}

    const CountdownSettings& Settings() const { return _settings; }
    /// `warning` runs from 0, the usual look, to 1 at the height of a pulse.
    virtual void Show(float warning) = 0;

private:
    float Warning() const;

    Handle<Text> _text;
    CountdownSettings _settings;
    Color _textColor;
    double _finishTime = 0;
    float _duration = 0;
    float _timeLeft = 0;
    bool _active = false;
};

/// With a fill that drains.
class CountdownClockWidget final : public SecondsCountdown {
public:
    CountdownClockWidget(Image& fillImage, Text& timerText, const CountdownSettings& settings = {})
        : SecondsCountdown(timerText, settings), _fillImage(fillImage), _fillColor(fillImage.GetColor()) {}

private:
    void Show(float warning) override;

    Handle<Image> _fillImage;
    Color _fillColor;
};

/// Its node swells with each warning pulse.
class CountdownTextWidget final : public SecondsCountdown {
public:
    explicit CountdownTextWidget(Text& text, const CountdownSettings& settings = {})
        : SecondsCountdown(text, settings), _scale(text.GetNode().LocalScale()) {}

private:
    void Show(float warning) override;

    Vec2 _scale;
};

/// Hours and minutes to a moment of the device's clock, so it counts on while the game is closed. Days are not shown.
class CountdownRealClockWidget final : public Component {
public:
    CountdownRealClockWidget(Image& fillImage, Text& timerText) : _fillImage(fillImage), _timerText(timerText) {}

    /// The fill is full with `timePeriod` left.
    void StartCountdown(DateTime endTime, TimeSpan timePeriod);
    void ResetCountdown();
    bool IsCountdownActive() const { return _active; }
    DateTime EndTime() const { return _endTime; }
    TimeSpan TimePeriod() const { return _timePeriod; }

    void OnCreate() override { ResetCountdown(); }
    void OnLateUpdate() override;

    Event<> OnCountdownFinished;

private:
    Handle<Image> _fillImage;
    Handle<Text> _timerText;
    DateTime _endTime;
    TimeSpan _timePeriod{};
    std::optional<std::chrono::minutes> _shownMinutes;
    bool _active = false;
};

struct CountdownImageSettings {
    /// Shown from the last to the first.
    std::vector<Sprite> numberSprites;
    Sprite finalSprite;
    Curve scaleAnimationCurve = Curve::Linear(0, 1);
    float endScale = 1.5f;
    Curve alphaAnimationCurve = Curve::Linear(0, 1);
    float endAlpha = 0;
    float numberDuration = 0.75f;
    float finalSpriteDuration = 0.75f;
};

/// "Three, two, one, go" in pictures. Its node is inactive in between.
class CountdownImageWidget final : public Component {
public:
    explicit CountdownImageWidget(CountdownImageSettings settings) : _settings(std::move(settings)) {}

    /// Reports its end after the final sprite, or else as soon as the numbers are over.
    void StartCountdown(bool waitFinalSprite);
    void OnCreate() override { GetNode().SetActive(false); }

    Event<> OnCountdownFinished;

private:
    Routine Count(bool waitFinalSprite);
    Routine ShowStage(Sprite sprite, float seconds);

    CountdownImageSettings _settings;
    RoutineHandle _counting;
};

}  // namespace od
