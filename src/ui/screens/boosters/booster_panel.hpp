#pragma once

#include <cstdint>
#include <vector>

#include "app/items/booster.hpp"
#include "engine/scene/node.hpp"

namespace od {

class CanvasGroup;
class CanvasLayer;
class CustomButton;
class SkipItInfoOnlyWidget;
class Text;

/// One booster's button. Its corner shows the stock or, without any, how more can be had.
class BoosterWidget final : public Component {
public:
    explicit BoosterWidget(Booster booster) : _booster(booster) {}

    Booster Kind() const { return _booster; }
    /// Where flying rewards land.
    Node& ItemReachAnimTarget() const { return *_boosterIcon; }
    /// Shows the stock as it is held now.
    void ShowStock() { SetAmount(Stock()); }
    void AddAmount(int count);
    /// Lifts it above the dimmed screen while its booster is being aimed, so that a second press can put that away.
    void SetAiming(bool isAiming);

    void OnCreate() override;

    /// With its viewport position.
    Event<Booster, Vec2> OnBoosterClicked;

private:
    void BuildView();
    /// The whole stock: the item holds more than an `int` can.
    std::int64_t Stock() const;
    void SetAmount(std::int64_t amount);

    Booster _booster;
    std::int64_t _amount = 0;
    Handle<CanvasLayer> _canvas;
    Handle<Node> _aimingGlow;
    Handle<Node> _boosterIcon;
    Handle<CustomButton> _boosterButton;
    Handle<Text> _amountText;
    Handle<Node> _plus;
    Handle<SkipItInfoOnlyWidget> _skipItInfoOnlyWidget;
};

/// The hammer and the rainbow on either side of its node. A press uses one, or offers it when there is none.
class BoosterPanel final : public Component {
public:
    /// Reads the stocks afresh.
    void Show();
    /// In the canvas's world space.
    Vec2 HammerPosition() const { return Widget(Booster::Hammer)->GetNode().Position(); }
    Vec2 RainbowPosition() const { return Widget(Booster::Rainbow)->GetNode().Position(); }

    void OnCreate() override;
    void OnEnable() override;

private:
    /// Null for a booster that the panel does not have.
    BoosterWidget* Widget(Booster booster) const;
    void SetAiming(Booster booster, bool isAiming);

    Handle<CanvasGroup> _canvasGroup;
    std::vector<Handle<BoosterWidget>> _boosterWidgets;
};

}  // namespace od
