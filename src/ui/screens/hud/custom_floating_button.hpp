#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/tween/tween.hpp"
#include "ui/framework/controls/text_buttons.hpp"

namespace od {

class FloatingButtonContentAnimator;
class FloatingButtonProgressAnimation;
class IUnlockable;
class TimerText;

struct FloatingButtonLook {
    Sprite icon;
    /// The term of the default footer.
    std::string caption;
    CustomButtonType type = CustomButtonType::None;
    /// What flies into the button in `PlayProgressAnimation`; without one there is no such animation.
    Sprite progressItem = {};
    bool hasProgressBar = false;
};

/// A feature's round button in the menu: a picture, a marker, and a footer with a caption, a countdown or "Claim". It
/// sizes and builds its node, and is hidden while its feature is locked.
///
///     class WheelFloatingButton final : public CustomFloatingButton {
///     public:
///         WheelFloatingButton() : CustomFloatingButton({"icons/wheel", "Wheel/Title", CustomButtonType::Wheel}) {}
///         IUnlockable* Manager() const override;
///         void UpdateFloatingButton() override;  // the base's, then UseClaimFooter() or UseCountdownFooter(date)
///
///     private:
///         void UpdateNotifierVisibility() override { SetMarker(HasFreeSpin()); }
///     };
class CustomFloatingButton : public CustomButton {
public:
    /// With the footer.
    static constexpr Vec2 kSize{176, 196};

    explicit CustomFloatingButton(FloatingButtonLook look) : CustomButton(look.type), _look(std::move(look)) {}

    /// Null for a button that no lock hides.
    virtual IUnlockable* Manager() const = 0;
    /// The base updates only the marker.
    virtual void UpdateFloatingButton() { UpdateNotifierVisibility(); }

    /// Starts the marker's wiggling now and then.
    virtual void PlayContentAnimation(float delaySeconds);
    /// The item comes from the side of the window's middle.
    virtual void PlayProgressAnimation(Action onComplete);
    /// A full bar turns gold and brings the claim footer; leaving it brings the default one back.
    void FillProgressBar(float fill, bool instant);
    void Punch();

    void UseClaimFooter();
    /// With the caption.
    virtual void UseDefaultFooter();
    /// The default footer, counting down to a local time.
    void UseCountdownFooter(DateTime until);
    void HideFooter();

    FloatingButtonContentAnimator& ContentAnimator() const;

    /// An override calls this first.
    void OnCreate() override;

protected:
    /// From now on the button follows its manager's lock. An override calls this last.
    virtual void OnRemoteConfigLoaded();
    /// Gives each of `_localizations` its term.
    virtual void Localize();
    virtual void UpdateNotifierVisibility() = 0;

    void SetMarker(bool isActive);
    /// Across the foot of the picture, such as an amount.
    void SetOverText(std::string text);
    /// On a tag at the shoulder of the picture, such as a rank; empty hides the tag.
    void SetBehindText(std::string text);
    Image& Icon() const;
    TimerText& Timer() const;

    std::vector<TextLocalization> _localizations;

private:
    enum class Footer { None, Caption, Countdown, Claim };

    void BuildView();
    void BuildFooters();
    void ShowFooter(Footer footer);
    void FollowLock();

    FloatingButtonLook _look;
    Handle<Node> _content;
    Handle<Image> _icon;
    Handle<Text> _overText;
    Handle<Text> _behindText;
    Handle<Node> _behindTextRoot;
    Handle<Image> _progressBar;
    Handle<Node> _footerRoot;
    Handle<Text> _footerLocalizer;
    Handle<TimerText> _timerText;
    Handle<Node> _claimRoot;
    Handle<FloatingButtonContentAnimator> _contentAnimator;
    Handle<FloatingButtonProgressAnimation> _progressAnimation;
    /// Those who wait for the progress animation.
    std::vector<Action> _onProgressShown;
    Tween _fill;
    Tween _punch;
};

/// One that only leads somewhere: it never shows the marker.
class GenericFloatingButton final : public CustomFloatingButton {
public:
    using CustomFloatingButton::CustomFloatingButton;

    IUnlockable* Manager() const override { return _manager; }
    /// Before loading ends; the manager must outlive the button.
    void SetManager(IUnlockable* manager) { _manager = manager; }

private:
    void UpdateNotifierVisibility() override { SetMarker(false); }

    IUnlockable* _manager = nullptr;
};

}  // namespace od
