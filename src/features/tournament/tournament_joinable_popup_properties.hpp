#pragma once

#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct TournamentJoinablePopupProperties : WindowProperties {
    explicit TournamentJoinablePopupProperties(bool firstTime = false) : isFirstTime(firstTime) {}

    bool SameAs(const ScreenProperties& other) const override {
        const auto* joinable = dynamic_cast<const TournamentJoinablePopupProperties*>(&other);
        return joinable && joinable->isFirstTime == isFirstTime;
    }

    bool isFirstTime;
};

}  // namespace od
