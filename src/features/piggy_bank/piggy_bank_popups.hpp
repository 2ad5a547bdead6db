/*
 * Declares the pig in a plain form and a form with an amount on it, and the two popups that show a
 * pig. A pig keeps two limits and a state, and an amount passed to UpdateCoins picks the stage to
 * show. Each popup holds handles into a node tree that its BuildView creates.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/screens/rewards/reward_popup.hpp"

namespace od {

class ClipPlayer;
class IAPPriceButton;
class ImagedProgressBar;
class ParticleSystem;
class PiggyBankManager;
class Text;
struct PiggyBankSaveItem;

// Numbered from zero because the stage images are kept in this order; a further state needs a
// further image and a larger array.
enum class PiggyBankObjectState { BeforeMin = 0, AfterMin = 1, Max = 2 };

/// The pig, with more gold about it the fuller it is.
class PiggyBankObject : public Component {
public:
    void Init(std::int64_t minBreakable, std::int64_t maxBreakable);
    void DecideState(std::int64_t amount);
    /// Shows the stage for `amount`.
    virtual void UpdateCoins(std::int64_t amount);
    PiggyBankObjectState State() const { return _state; }

    void OnCreate() override;

private:
    /// By state.
    std::array<Handle<Node>, 3> _stageImages;
    std::int64_t _minBreakable = 0;
    std::int64_t _maxBreakable = 0;
    PiggyBankObjectState _state = PiggyBankObjectState::BeforeMin;
};

class PiggyBankObjectWithAmount final : public PiggyBankObject {
public:
    // Virtual in the base, so a caller that holds a plain PiggyBankObject still reaches this
    // version.
    void UpdateCoins(std::int64_t amount) override;
    void SetAmount(std::int64_t amount);
    void OnCreate() override;

private:
    Handle<Node> _bestValueImage;
    Handle<Text> _amountText;
};

/// How full the bank is, with an advert that adds to it and the product that breaks it.
class PiggyBankPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void UpdateAllUI(bool isInstant);
    void Draw(const PiggyBankSaveItem& bank, bool isInstant);
    void UpdateDescText(std::int64_t breakableMax);
    void ShowRewardedAd();
    void OnPurchaseClicked();
    void OnPiggyBankIAPInfoUpdated();

    Handle<PiggyBankManager> _manager;
    // BuildView fills this handle and those below it, so nothing may use them before it has run.
    Handle<IAPPriceButton> _purchaseButton;
    Handle<CustomButton> _rewardedButton;
    Handle<Text> _rewardedAmountText;
    Handle<PiggyBankObjectWithAmount> _piggyObject;
    Handle<ImagedProgressBar> _progressBar;
    Handle<Node> _fillArea;
    Handle<Node> _minMarker;
    Handle<Text> _minMarkerText;
    Handle<Text> _maxMarkerText;
    Handle<Text> _description;
    Handle<Text> _multiplierText;
    Handle<ParticleSystem> _addParticle;
};

/// The pig fidgets until the player breaks it; then its gold comes out.
class PiggyBreakPopup final : public ARewardPopup<> {
public:
    void OnCreate() override;

private:
    enum class AnimationState { None, Idle, Break };

    void BuildView();
    void On_UIOpen() override;
    Routine Idle();
    void OnClaimClicked();
    void PlayBreak();
    void OnAnimationCompleted();
    void OnBreakStarted();

    Handle<Text> _titleText;
    Handle<CustomButton> _breakButton;
    Handle<Node> _tapToClaim;
    // The player sits on the very node that _piggyMiddleObject holds, so moving or scaling that
    // node carries everything inside the pig's tree with it.
    Handle<ClipPlayer> _piggy;
    Handle<Node> _piggyMiddleObject;
    Handle<ParticleSystem> _piggyIdleBackParticle;
    Handle<ParticleSystem> _openPiggyParticle;
    AnimationState _state = AnimationState::None;
    RoutineHandle _idleRoutine;
    bool _playBreakNext = false;
};

}  // namespace od
