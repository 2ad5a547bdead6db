#pragma once

#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {

class APremiumOfferManager;

/// A menu button that shows while its offer can be bought.
class AOfferFloatingButton : public CustomFloatingButton {
public:
    using CustomFloatingButton::CustomFloatingButton;

    IUnlockable* Manager() const final;
    void UpdateFloatingButton() final;
    void OnCreate() final;

private:
    /// Null in a game without the offer's manager.
    virtual APremiumOfferManager* Offer() const = 0;
    void UpdateNotifierVisibility() final { SetMarker(false); }
};

class NoAdsFloatingButton final : public AOfferFloatingButton {
public:
    NoAdsFloatingButton() : AOfferFloatingButton({"items/no_ads", "NoAds/Title", CustomButtonType::NoAdsButton}) {}

private:
    APremiumOfferManager* Offer() const override;
};

class LimitedOfferFloatingButton final : public AOfferFloatingButton {
public:
    LimitedOfferFloatingButton()
        : AOfferFloatingButton({"items/gift", "LimitedOffer/Caption", CustomButtonType::LimitedOfferFloatingButton}) {}

private:
    APremiumOfferManager* Offer() const override;
};

/// A level's button that shows while its offer can be bought. It draws itself in its node.
class AInGameOfferButton : public CustomButton {
public:
    AInGameOfferButton(CustomButtonType type, Sprite icon) : CustomButton(type), _icon(icon) {}

    /// It has appeared or gone.
    Event<> OnUpdateButtonState;

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

private:
    virtual const APremiumOfferManager& Offer() const = 0;

    Sprite _icon;
};

class InGameNoAdsButton final : public AInGameOfferButton {
public:
    InGameNoAdsButton() : AInGameOfferButton(CustomButtonType::NoAdsButton, "items/no_ads") {}

private:
    const APremiumOfferManager& Offer() const override;
};

class InGameLimitedOfferButton final : public AInGameOfferButton {
public:
    InGameLimitedOfferButton() : AInGameOfferButton(CustomButtonType::LimitedOfferFloatingButton, "items/gift") {}

private:
    const APremiumOfferManager& Offer() const override;
};

/// While both offer buttons show and no popup covers the level, asks every so often for them to be swapped.
class InGameInAppButtonController final : public Component {
public:
    InGameInAppButtonController(InGameLimitedOfferButton& limitedButton, InGameNoAdsButton& noAdsButton)
        : _limitedButton(limitedButton), _noAdsButton(noAdsButton) {}

    void OnCreate() override;
    void OnEnable() override;

private:
    void CheckButtons();
    Routine Count();

    Handle<InGameLimitedOfferButton> _limitedButton;
    Handle<InGameNoAdsButton> _noAdsButton;
    RoutineHandle _counting;
    bool _isCounterOn = false;
    /// Whole seconds.
    int _counter = 0;
};

}  // namespace od
