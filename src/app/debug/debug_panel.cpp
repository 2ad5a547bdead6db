/*
 * Keeps the panel's visibility behind its activation, and carries out its actions through item
 * signals and the SDK's admin panel.
 */
#include "app/debug/debug_panel.hpp"

#include "app/signals/item_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/screens/admin_panel.hpp"

namespace od {

void DebugPanel::SetVisible(bool visible) {
    // Until activation even a request to hide is ignored, and a repeated value raises no event.
    if (!_isActivated || visible == _isVisible) return;
    _isVisible = visible;
    VisibilityChanged.Raise(visible);
}

void DebugPanel::GiveTestReward() const {
    if (TestRewardAmount <= 0) return;
    const ConsumableRewardSignalMeta meta{{ConsumableItemType::SkipItTicket, TestRewardAmount}};
    const DiffInfo diff{DiffReason::test, DiffReasonAction::test};
    Send<ConsumableEarned>(meta, diff, [meta, diff](bool granted) {
        // The popup waits for the grant's answer; `meta` and `diff` are captured as copies so that
        // they outlive this call.
        if (granted) Send<RewardGiven>("Test", {meta}, diff);
    });
}

void DebugPanel::ShowAdminPanel() {
    SetVisible(false);
    if (auto* panel = sdk::MarketingSDK::AdminPanel()) panel->ShowPanel();
}

}  // namespace od
