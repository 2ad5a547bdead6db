#pragma once

#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct TournamentJoinablePopupProperties : WindowProperties {
    explicit TournamentJoinablePopupProperties(bool firstTime = false) : isFirstTime(firstTime) {}

    bool isFirstTime;
};

}  // namespace od
