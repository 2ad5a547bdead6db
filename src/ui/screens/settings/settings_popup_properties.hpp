/*
 * Carries an application state, None unless one is given, to the settings popup.
 */
#pragma once

#include "app/signals/app_signals.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct SettingsPopupProperties : WindowProperties {
    explicit SettingsPopupProperties(AppState state = AppState::None) : appState(state) {}

    AppState appState;
};

}  // namespace od
