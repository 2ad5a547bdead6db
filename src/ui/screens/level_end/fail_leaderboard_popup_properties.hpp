/*
 * Window properties with a single flag, false unless the opener passes it explicitly.
 */
#pragma once

#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct FailLeaderboardPopupProperties : WindowProperties {
    explicit FailLeaderboardPopupProperties(bool byFail = false) : triggeredByFail(byFail) {}

    bool triggeredByFail;
};

}  // namespace od
