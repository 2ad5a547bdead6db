/*
 * Connects the level's HUD to the rest of the game. `OnCreate` builds the widgets and then
 * subscribes to four groups of events: finger, level, buttons and features. Finger input goes out
 * as signals to the board, level signals come back as texts, bars and popup requests, and
 * `Initialize` refreshes the HUD from the save data each time a level starts. The advert break
 * relay lives only from a level's start until its end or a press on the home button.
 */
#include "ui/screens/gameplay/gameplay_window.hpp"

#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/skin_shop/shop_remote_config.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "gameplay/game_progress_manager.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/screens/boosters/booster_panel.hpp"
#include "ui/screens/gameplay/gameplay_hud_animations.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

/// Null unless the player could buy the adverts away.
NoAdsManager* NoAdsOffer() {
    auto* offer = AppManager::Instance()->Find<NoAdsManager>();
    return offer && offer->Purchasable() ? offer : nullptr;
}

}  // namespace

// `BuildView` must run first, because the listeners use the handles it fills.
void GameplayWindow::OnCreate() {
    BuildView();
    SetAnimIn<GameplayWindowAnim>(TransitionDirection::In);
    ListenToFinger();
    ListenToLevel();
    ListenToButtons();
    ListenToFeatures();
}

void GameplayWindow::OnStart() {
    ShowBannerArea(NoAdsOffer() != nullptr);
}

void GameplayWindow::On_UIOpen() {
    // Switches the frame around the image, so the caption and the face inside it go too.
    _nextItemImage->GetNode().Parent()->SetActive(OrchardropRemoteConfig::IsNextPieceVisible);
    _clearSmallPiecesButton->GetNode().SetActive(false);
    _boosterPanel->Show();
    // Only ever switches the button on; hiding it is left to `TournamentStateChanged`.
    if (TournamentSaveData::tournamentState == TournamentState::OnGoing) _tournamentButton->SetActive(true);
}

void GameplayWindow::On_UIClose() {
    _clearSmallPiecesButton->GetNode().SetActive(false);
}

// A press snaps the piece to the finger, a drag moves it and a release drops it. The tutorial
// slider stays through the press and goes at the first drag or release, or once a booster is
// initialized.
void GameplayWindow::ListenToFinger() {
    Listen(_fingerMovementNotifier->OnPointerDownEvent, [](Vec2 point) { Send<SnapGameItem>(point.x); });
    Listen(_fingerMovementNotifier->OnDragEvent, [this](Vec2 point, Vec2 delta) {
        Send<MoveGameItem>(point, delta.x);
        _tutorialSliderWidget->SetActive(false);
    });
    Listen(_fingerMovementNotifier->OnPointerUpEvent, [this](Vec2 point) {
        Send<DropItem>(point.x);
        _tutorialSliderWidget->SetActive(false);
    });
    Listen<GameplayProcessStarted>([this] { _fingerMovementNotifier->StopMovement(); });
    Listen(BoosterManager::OnBoosterInitialized, [this] { _tutorialSliderWidget->SetActive(false); });
}

void GameplayWindow::ListenToLevel() {
    Listen<OnLevelStarted>([this](bool isLevelEmpty) { Initialize(isLevelEmpty); });
    Listen<OnLevelFinished>([this] { _adBreakRelay.Stop(); });
    Listen<ScoreChanged>([this](int score) { _scoreText->SetText(std::to_string(score)); });
    Listen<BestScoreChanged>([this](int score) { _bestScoreText->SetText(std::to_string(score)); });
    Listen<NextPieceChanged>([this](Sprite piece, Sprite face) { ShowNextPiece(piece, face); });
    Listen<EnableClearSmallPieces>([this](bool show) { OnEnableClearSmallPieces(show); });
    // `UpdateBar` refreshes the bar and reports whether this change deserves the new level popup.
    Listen<GameProgressChanged>([this](int level, int /*amount*/, float normalizedAmount) {
        if (_gameProgressBarWidget->UpdateBar(level, normalizedAmount)) Send<OpenNewGameProgressLevelPopup>(level);
    });
    Listen<NewPieceUnlocked>([](int index, const std::string& name, const PieceVisuals& visuals) {
        Send<OpenNewPieceUnlockedPopup>(index, name, visuals);
    });
}

void GameplayWindow::ListenToButtons() {
    Listen(_restartButton->OnClick, [this] { OnRestartClicked(); });
    // Also ends the advert relay, since the level is left without `OnLevelFinished` being needed.
    // It comes back at the next `OnLevelStarted`.
    Listen(_homeButton->OnClick, [this] {
        AppManager::Instance()->OnPauseGameplay();
        _adBreakRelay.Stop();
    });
    Listen(_shopButton->OnClick, [] { Send<OpenShopPopup>(); });
    Listen(_clearSmallPiecesButton->OnClick, [this] { OnClearSmallPiecesClicked(); });
    Listen(_closeBannerButton->OnClick, [this] {
        // Looks the offer up again on each click, as it may have stopped being purchasable since
        // the button was shown.
        if (auto* offer = NoAdsOffer()) offer->Purchase(EnumName(GetScreenId()));
    });
}

void GameplayWindow::ListenToFeatures() {
    Listen<RemoteConfigFetched>([this] { _shopButton->GetNode().SetActive(ShopRemoteConfig::IsShopEnabled); });
    // Asks the manager again instead of assuming the result, so the area follows what `NoAdsOffer`
    // says after the purchase.
    Listen<NoAdsPurchased>([this] { ShowBannerArea(NoAdsOffer() != nullptr); });
    Listen<TournamentStateChanged>([this](TournamentState, TournamentState state) {
        _tournamentButton->SetActive(state == TournamentState::OnGoing);
    });
}

void GameplayWindow::Initialize(bool isLevelEmpty) {
    _scoreText->SetText(std::to_string(OrchardropSaveData::lastScore));
    _bestScoreText->SetText(std::to_string(OrchardropSaveData::bestScore));
    _tutorialSliderWidget->SetActive(true);
    _gameProgressBarWidget->Setup(GlobalSaveData::ProgressLevel.AmountAsInt(),
                                  GameProgressManager::Instance()->CurrentProgressAmountNormalized());
    // A restart may begin a level while the old relay still runs. Stopping it first keeps one
    // `AdBreakStarted` from opening two popups.
    _adBreakRelay.Stop();
    _adBreakRelay = Listen<AdBreakStarted>([] { Send<OpenAdBreakPopup>(); });

    // A best score of 0 is taken to mean a first game. With an empty board, a best score of 1200
    // and a configured count of 2 the signal is sent; with a best score of 0 it is not.
    const bool hasPlayedBefore = OrchardropSaveData::bestScore != 0;
    if (isLevelEmpty && hasPlayedBefore && OrchardropRemoteConfig::StartWithPieceRewardedCount != 0) {
        Send<LevelStartedEmpty>();
    }
}

void GameplayWindow::ShowNextPiece(Sprite piece, Sprite face) {
    _nextItemImage->SetSprite(piece);
    _nextItemFaceImage->SetSprite(face);
    // Pieces may come without a face; the image is hidden then, so the face of the piece before
    // does not stay on show.
    _nextItemFaceImage->GetNode().SetActive(static_cast<bool>(face));
}

void GameplayWindow::OnEnableClearSmallPieces(bool show) {
    Node& button = _clearSmallPiecesButton->GetNode();
    // The signal may repeat the state already shown. Returning early keeps the ticket widget from
    // being shown anew each time.
    if (button.IsActiveSelf() == show) return;
    button.SetActive(show);
    _cleanSkipItWidget->Show();
}

void GameplayWindow::OnClearSmallPiecesClicked() {
    // Hidden before anything else, so a second tap cannot spend another ticket or ask for another
    // advert.
    _clearSmallPiecesButton->GetNode().SetActive(false);
    // A ticket replaces the advert: it is consumed, the interstitial cooldown is reset, and the
    // pieces are cleared at once.
    if (GlobalSaveData::SkipItTicket.CanUse(1)) {
        Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::SkipItTicket, 1}),
                                 {DiffReason::clear_small_pieces, DiffReasonAction::skip_it});
        Send<RequestInterstitialCooldownReset>();
        return Send<ClearSmallPieces>();
    }
    // Runs when the advert request reports back. Without a full view nothing is cleared and the
    // button returns, so the player can try again.
    const auto onResult = [this](bool watched) {
        if (watched) return Send<ClearSmallPieces>();
        _clearSmallPiecesButton->GetNode().SetActive(true);
    };
    Send<RequestRewardedAd>({RewardedAdOrigin::gameplay_clear_small_pieces, GetScreenId(), Guard(onResult)});
}

void GameplayWindow::OnRestartClicked() {
    // Handed to the advert request and not run here: the window closes and the level resets only
    // when that request calls back.
    const auto restart = [this] {
        UI_Close();
        Send<ResetLevel>();
    };
    Send<RequestPotentialInterstitialAd>({InterstitialAdOrigin::reset_level, GetScreenId(), Guard(restart)});
}

}  // namespace od
