#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "ui/framework/controls/custom_button.hpp"

namespace od {

struct GamePieceDataContainer;

/// A piece set's tile: its picture, or a padlock that ignores presses.
class ShopSkinSelectionButton final : public CustomButton {
public:
    void Setup(const GamePieceDataContainer& set);
    const std::string& ContainerId() const { return _containerId; }
    bool IsLocked() const { return _isLocked; }
    void SetLockedState(bool locked);
    void SetSelected(bool selected);
    /// The mark that hops about during a random unlock.
    void SetRandomMark(bool on);
    /// Blinks that mark.
    Tween PlayUnlockAnimation();

    void OnCreate() override;
    bool AcceptsPress() const override { return !_isLocked && CustomButton::AcceptsPress(); }

private:
    void BuildView();

    Handle<Image> _icon;
    Handle<Node> _selectedIndicator;
    Handle<Node> _lockedIndicator;
    Handle<Image> _randomSelectedIndicator;
    std::string _containerId;
    bool _isLocked = false;
};

/// One page of the skin shop.
class ShopSkinPage final : public Component {
public:
    static constexpr std::size_t kContainersPerPage = 6;

    /// Shows up to a page of sets as the save has them, and hides the remaining buttons.
    void SetupButtons(std::span<const GamePieceDataContainer* const> sets);
    void ShowSelected(const std::string& setId);
    void PlaceX(float x);
    void SetInteractable(bool interactable);
    int GetLockedItemCount() const { return static_cast<int>(LockedButtons().size()); }
    /// Unlocks one of the locked sets at random at once, then hops among them to show which one.
    void SelectRandomSet(Action callback);

    /// With the set's id.
    Event<std::string> SkinSelected;

    void OnCreate() override;

private:
    void BuildView();
    std::vector<ShopSkinSelectionButton*> LockedButtons() const;
    /// The lit button of each hop; none for a single locked set. The last one is the winner.
    static std::vector<ShopSkinSelectionButton*> PlanHops(std::vector<ShopSkinSelectionButton*> pool);
    Routine HopRoutine(std::vector<ShopSkinSelectionButton*> hops, ShopSkinSelectionButton* winner, Action callback);

    std::vector<Handle<ShopSkinSelectionButton>> _skinButtons;
    /// Not the component's own scope: the unlock's showing goes on if the shop is closed over it.
    Scope _hopping;
};

}  // namespace od
