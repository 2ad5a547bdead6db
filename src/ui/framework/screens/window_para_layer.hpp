#pragma once

#include <vector>

#include "engine/tween/tween.hpp"

namespace od {

class Image;

/// Holds the popups, and the shade that darkens and shields whatever lies behind the newest one.
class WindowParaLayer final : public Component {
public:
    void OnCreate() override;
    void AddScreen(Node& popup);
    /// Brings the shade in front of the popups that are open so far.
    void DarkenBG();
    /// Lifts the shade when no popup is left.
    void RefreshDarken();
    bool IsDarkened() const;

private:
    void SetDarkened(bool darkened);

    Handle<Image> _shade;
    Tween _fade;
    std::vector<Handle<Node>> _containedScreens;
};

}  // namespace od
