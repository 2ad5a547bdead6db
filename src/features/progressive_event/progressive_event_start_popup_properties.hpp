/*
 * Carries the end time, title and prize to the start popup; every argument has a default, so it
 * can also be built empty, and `explicit` keeps a bare date from converting into it.
 */
#pragma once

#include "app/signals/feature_signals.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct ProgressiveEventStartPopupProperties : WindowProperties {
    explicit ProgressiveEventStartPopupProperties(DateTime end = {}, ProgressiveEventTitle eventTitle = {},
                                                  ProgressiveEventPrize eventPrize = {})
        : eventTime(end), title(std::move(eventTitle)), prize(eventPrize) {}

    /// When the event ends.
    DateTime eventTime;
    ProgressiveEventTitle title;
    ProgressiveEventPrize prize;
};

}  // namespace od
