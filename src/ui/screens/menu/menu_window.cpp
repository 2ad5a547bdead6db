/*
 * Runs the menu window: it wires the buttons, refreshes the score and avatar, and shows the
 * navigation panel while the window is up. `BuildView` creates every handle used here, so it comes
 * first in `OnCreate`. Closing puts the panels away, which makes the next opening play the
 * entrance in full.
 */
#include "ui/screens/menu/menu_window.hpp"

#include "app/app_manager.hpp"
#include "app/profile/avatar_manager.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/profile/profile_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/locale/localization.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "features/store/store_remote_config.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "services/share_sheet/share_sheet.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/screens/menu/menu_animations.hpp"

namespace od {
namespace {

constexpr int kLeastScoreForLeaderboard = 50;
/// For `OpenStorePopup`: the player lacks nothing in particular.
constexpr int kNoReason = -1;

void ShareBestScore() {
    Use<services::ShareSheet>().Share(Use<Localization>().Format(
        "Menu/ShareText", {{"SCORE", *OrchardropSaveData::bestScore}, {"GAME", std::string(kAppName)}}));
}

}  // namespace

void MenuWindow::OnCreate() {
    BuildView();
    // Without this the panels would already be in place at the first opening, and the entrance
    // would end at once.
    _entrance->PutAway();
    Listen(_playButton->OnClick, [this] { Play(); });
    Listen(_fingerDownReceiverWidget->OnFingerDown, [this] { Play(); });
    Listen(_shareButton->OnClick, &ShareBestScore);
    Listen(_storeButton->OnClick, [this] { Send<OpenStorePopup>(EnumName(GetScreenId()), kNoReason, kNoReason); });
    // The profile can change while the menu is open, when `OnPropertiesSet` would not run to
    // refresh the picture.
    Listen(ProfileCreationManager::OnProfileSaved, [this] { ShowAvatar(); });
}

void MenuWindow::OnPropertiesSet() {
    _bestScoreText->SetTerm("Menu/BestScore", {{"SCORE", *OrchardropSaveData::bestScore}});
    ShowAvatar();
}

void MenuWindow::On_UIOpen() {
    // A best score of 49 hides the button and 50 shows it; it is checked again at each opening.
    _leaderboardButton->GetNode().SetActive(OrchardropSaveData::bestScore >= kLeastScoreForLeaderboard);
    _storeButton->GetNode().SetActive(StoreRemoteConfig::StoreAvailable);
    UIFrameHelper::Instance()->GetUIFrame().ShowPanel(ScreenId::NavigationPanel);
}

void MenuWindow::WhileHiding() {
    UIFrameHelper::Instance()->GetUIFrame().HidePanel(ScreenId::NavigationPanel);
}

void MenuWindow::On_UIClose() {
    _entrance->PutAway();
}

void MenuWindow::Play() const {
    const auto start = [] { Send<StartGameplay>(); };
    // If `CanStartGamePlay` says no, `StartGameplay` is sent at once without asking for an ad.
    // Otherwise the request carries `start`, so the level's start is left to whoever handles it.
    if (!AppManager::Instance()->CanStartGamePlay()) return start();
    Send<RequestPotentialInterstitialAd>({InterstitialAdOrigin::start_level, GetScreenId(), start});
}

void MenuWindow::ShowAvatar() {
    _avatar->SetSprite(AvatarManager::GetAvatarSprite(ProfileSaveData::playerSpriteIndex));
}

}  // namespace od
