#pragma once

#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct TournamentJoinablePopupProperties : WindowProperties {
    explicit TournamentJoinablePopupProperties(bool firstTime = false) : isFirstTime(firstTime) {}

    /// The flag only marks the first race out, and a forced request carries it as it was at start-up: any record
    /// shows the same race.
    bool SameAs(const ScreenProperties& other) const override {
        return dynamic_cast<const TournamentJoinablePopupProperties*>(&other) != nullptr;
    }

    bool isFirstTime;
};

}  // namespace od
