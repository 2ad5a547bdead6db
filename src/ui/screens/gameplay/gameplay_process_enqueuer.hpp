#pragma once

#include <string>
#include <vector>

#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

/// Gathers the popups that a level asks for during a frame, and hands them to the gameplay queue at its end.
class GameplayProcessEnqueuer final : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct PopupQueueData {
        GameplayProcessPriority priority;
        ScreenId screenId;
        WindowPropertiesPtr properties;
    };

    void Add(GameplayProcessPriority priority, ScreenId id, WindowPropertiesPtr properties = nullptr);
    void AddNewPiece(int index, const std::string& name, const PieceVisuals& visuals);

    std::vector<PopupQueueData> _tempQueue;
    AppState _appState = AppState::None;
};

}  // namespace od
