/*
 * Handles the buttons of the success popups and the landing of the stars. The number of stars won
 * arrives with the end of gameplay, is played out once the opening animation is over, and is
 * cleared on closing. Leaving for home or the next level passes a possible interstitial first.
 */
#include "ui/screens/level_end/level_success_popups.hpp"

#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/framework/controls/custom_button.hpp"

namespace od {
namespace {

constexpr float kStarAnimSeconds = 0.3f;
// Half the length of one animation, so stars overlap: three start at 0, 0.15 and 0.3 seconds, and
// the last lands at 0.6.
constexpr float kStarIntervalSeconds = kStarAnimSeconds / 2;

}  // namespace

void ALevelSuccessPopup::AddListeners() {
    Listen(_homeButton->OnClick, [this] { GoBackHome(); });
    Listen(_nextLevelButton->OnClick,
           [this] { LeaveAfterInterstitial<GameSuccessNextLevel>(InterstitialAdOrigin::finish_win_to_next_level); });
}

void ALevelSuccessPopup::GoBackHome() {
    LeaveAfterInterstitial<GameSuccessHome>(InterstitialAdOrigin::finish_win_to_home);
}

void StarToggle::PlayParticle() {
    _particle->Play();
}

void LevelSuccessOption1::OnCreate() {
    BuildView();
    // Needs the stars that BuildView has just created.
    ResetStars();
    Listen<GameplayFinished>([this](bool, const GameplayResultData& result) { _starsWon = result.progress.amount; });
}

void LevelSuccessOption1::On_UIOpenAnimationCompleted() {
    Tweener tweens = WhileOpen().Tweens();
    // An amount beyond the stars on show lights them all and goes no further.
    for (int index = 0; index < _starsWon && index < std::ssize(_stars); ++index) {
        StarToggle& star = *_stars[static_cast<std::size_t>(index)];
        star.SetIsOn(true);
        star.PlayParticle();
        tweens.Scale(star.GetGraphic()->GetNode(), 1.0f, kStarAnimSeconds)
            .Ease(Ease::OutBack)
            .Delay(kStarIntervalSeconds * static_cast<float>(index));
    }
}

void LevelSuccessOption1::ResetStars() {
    for (const auto& star : _stars) {
        star->SetIsOn(false, true);
        // Scale 0 gives the landing animation something to grow from.
        star->GetGraphic()->GetNode().SetLocalScale(0.0f);
    }
    _starsWon = 0;
}

void LevelSuccessOption2::OnCloseClicked() {
    ALevelSuccessPopup::OnCloseClicked();
    Send<ButtonClicked>(CustomButtonType::LevelSucceedButton);
}

}  // namespace od
