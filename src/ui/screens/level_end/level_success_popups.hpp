#pragma once

#include <vector>

#include "sdk/core/remote_config/remote_key.hpp"
#include "ui/framework/controls/custom_toggles.hpp"
#include "ui/screens/level_end/level_end_popup.hpp"

namespace od {

class ParticleSystem;

struct LevelSuccessRemoteConfig {
    /// Without effect: every opening shows the button.
    OD_REMOTE_KEY(bool, IsNextLevelButtonActive, true);
};

/// After a level was won: on to the next one, or home.
class ALevelSuccessPopup : public LevelEndPopup<> {
protected:
    /// Builds the frame with both ways out, and answers the panel for the picture above them.
    Node& BuildFrame();
    void AddListeners() override;
    void OnCloseClicked() override { GoBackHome(); }

private:
    void GoBackHome();

    Handle<CustomButton> _nextLevelButton;
    Handle<CustomButton> _homeButton;
};

/// A star that is lit or not; it fills its node.
class StarToggle final : public CustomToggle {
public:
    void PlayParticle();
    void OnCreate() override;

private:
    Handle<ParticleSystem> _particle;
};

/// With the stars won, which land one after another.
class LevelSuccessOption1 final : public ALevelSuccessPopup {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpenAnimationCompleted() override;
    void On_UIClose() override { ResetStars(); }
    void ResetStars();

    std::vector<Handle<StarToggle>> _stars;
    int _starsWon = 0;
};

/// Without stars.
class LevelSuccessOption2 final : public ALevelSuccessPopup {
public:
    void OnCreate() override;

private:
    void OnCloseClicked() override;
};

}  // namespace od
