#pragma once

#include "engine/scene/event.hpp"

namespace od {

/// The developers' panel, without its looks: `Use<DebugPanel>()`. It cannot be opened until it is activated.
class DebugPanel {
public:
    /// Allows the opening gesture, and the mark that shows when an error is logged.
    void Activate() { _isActivated = true; }
    bool IsActivated() const { return _isActivated; }

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);

    /// Grants `TestRewardAmount` skip-it tickets and shows them in a reward popup.
    void GiveTestReward() const;
    void ShowAdminPanel();

    int TestRewardAmount = 0;
    Event<bool> VisibilityChanged;

private:
    bool _isActivated = false;
    bool _isVisible = false;
};

}  // namespace od
