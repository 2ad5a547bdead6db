#pragma once

#include <string>

#include "engine/ui/button.hpp"
#include "ui/framework/theme/controls.hpp"

// For what lies over the game without being one of its screens: adverts and the developers' panels.

namespace od::theme {

/// Darkens the parent's rectangle and stops every finger.
inline void AddShade(Node& parent) {
    auto& shade = AddSheet(parent, "shade").Add<Image>();
    shade.SetColor(kBlack.WithAlpha(0.7f));
    shade.SetRaycastTarget(true);
}

/// Silent and still, so that it suits time scale 0, and analytics does not hear of it.
inline Button& AddPlainButton(Node& parent, std::string name, const Box& box, const ButtonLook& look) {
    return AddButtonFace(parent, std::move(name), box, look).Add<Button>();
}

}  // namespace od::theme
