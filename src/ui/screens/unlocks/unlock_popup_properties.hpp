/*
 * Holds the values that the unlock popups read through Properties(). Each constructor has a
 * default for every argument, so the properties can exist before anyone fills them, and each is
 * explicit, so a bare int, string or sprite does not turn into popup properties by itself.
 */
#pragma once

#include <string>

#include "app/signals/ui_signals.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct NewGameProgressLevelPopupProperties : WindowProperties {
    explicit NewGameProgressLevelPopupProperties(int level = 0) : newLevel(level) {}

    int newLevel;
};

struct NewPieceUnlockedPopupProperties : WindowProperties {
    explicit NewPieceUnlockedPopupProperties(std::string name = {}, PieceVisuals visuals = {})
        : itemName(std::move(name)), item(visuals) {}

    /// The piece's term.
    std::string itemName;
    // Without a faceSprite in it, PieceShowcase::Show hides the face layer.
    PieceVisuals item;
};

struct NewPieceUnlockedRewardedPopupProperties : WindowProperties {
    explicit NewPieceUnlockedRewardedPopupProperties(std::string name = {}, PieceVisuals visuals = {},
                                                     bool rewarded = false)
        : itemName(std::move(name)), item(visuals), isRewardedTriggered(rewarded) {}

    /// The piece's term.
    std::string itemName;
    PieceVisuals item;
    /// Offer to swap the piece in hand for it.
    bool isRewardedTriggered;
};

struct NewSetUnlockedPopupProperties : WindowProperties {
    explicit NewSetUnlockedPopupProperties(Sprite sprite = {}) : pieceSprite(sprite) {}

    Sprite pieceSprite;
};

}  // namespace od
