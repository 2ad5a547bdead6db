#pragma once

#include <initializer_list>
#include <string>

#include "ui/framework/theme/theme.hpp"

/// What the views of the common popups share beyond the theme kit.
namespace od::theme {

/// Makes its node spring up from nothing whenever it comes into view.
class SpringIn final : public Component {
public:
    explicit SpringIn(float delaySeconds = 0) : _delaySeconds(delaySeconds) {}
    void OnEnable() override;

private:
    float _delaySeconds;
};

/// One figure of an illustration.
struct Prop {
    Sprite sprite;
    /// From the middle of the illustration.
    Vec2 at;
    float size;
    float degrees = 0;
    /// Drawn over a fruit.
    Sprite face = {};
    /// Stands still while the others bob.
    bool isFixed = false;
};

/// "illustration": figures, back to front, that spring up one after another before a sunburst.
Node& AddIllustration(Node& parent, Vec2 at, Color glow, std::initializer_list<Prop> props);
/// Bursts from `at` whenever `parent` comes into view.
void AddConfetti(Node& parent, Vec2 at);
/// Lines of body text across a standard panel, around the height `y`.
Text& AddMessage(Node& panel, std::string name, float y, std::string term);

struct PriceButton {
    CustomButtonWithText& button;
    Text& price;
};
/// A green pill with a caption, a coin and the label "coinAmount".
PriceButton AddGoldPriceButton(Node& parent, std::string name, const Box& box, std::string term);
/// The quiet way out under a main button.
CustomButtonWithText& AddNoThanksButton(Node& parent, std::string name, float y);

}  // namespace od::theme
