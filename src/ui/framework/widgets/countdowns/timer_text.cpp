/*
 * Shows the time left until a set moment and reports ticks and the end. Setting the moment and the
 * once-a-second routine both go through CheckComplete, which stores the state, updates the text
 * and raises one of the two events.
 */
#include "ui/framework/widgets/countdowns/timer_text.hpp"

#include <fmt/core.h>

#include "app/localization/localization_helper.hpp"
#include "sdk/core/time_manager.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {

std::string TimerText::GetTimeText(TimeSpan span, int dayParts) {
    if (span >= std::chrono::days(1)) return LocalizationHelper::GetTimeAsString(span, dayParts);
    return (DateTime() + span).Format(span >= std::chrono::hours(1) ? "HH:mm:ss" : "mm:ss");
}

void TimerText::SetWaitUntil(DateTime time) {
    _waitUntil = time;
    CheckComplete(IsTimeUp());
}

TimeSpan TimerText::RemainingWaitTime() const {
    return _waitUntil - sdk::TimeManager::GetSystemTime();
}

void TimerText::CheckComplete(bool done) {
    // Stored before the events, so a listener to OnComplete that sets a new time keeps the timer
    // running.
    _completed = done;
    if (done) {
        if (completeText) GetText().SetTerm(*completeText);
        OnComplete.Raise();
    } else {
        GetText().SetText(GetTimeText(RemainingWaitTime(), dayParts));
        OnTick.Raise();
    }
}

Routine TimerText::Tick() {
    for (;;) {
        // The loop outlives completion: it idles until SetWaitUntil clears the flag, then ticks
        // again.
        if (!_completed) CheckComplete(IsTimeUp());
        co_await Seconds(1);
    }
}

void TimerWidget::OnCreate() {
    Node& root = GetNode();
    const float height = root.Size().y;
    root.Add<Image>("theme/pill_dark", ImageMode::SlicedAcross);
    theme::AddPicture(root, "icon", "icons/clock", {{height * 0.3f, 2}, Vec2::All(height * 1.25f), anchor::kLeft});
    Node& label = theme::AddSheet(root, "timerText", {height * 0.9f, 0, height * 0.25f, 0});
    // TimerText looks for a Text on its own node, so this one gives it the outlined style.
    label.Add<Text>(theme::Outlined(std::max(height * 0.58f, theme::kSmallestText)));
    _timerText = label.Add<TimerText>();
    Listen(_timerText->OnTick, [this] { OnTimerTick.Raise(); });
    Listen(_timerText->OnComplete, [this] { OnTimerEnd.Raise(); });
}

}  // namespace od
