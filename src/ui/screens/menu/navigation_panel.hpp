#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "ui/framework/screens/panel_controller.hpp"

namespace od {

class MenuInAnimation;

struct NavigationMenuItemMeta {
    /// Of its node.
    std::string name;
    Sprite icon;
    /// A term.
    std::string title;
};

/// One page's tab. The selected one is twice as wide as the others, lifts its icon and shows its title.
class NavigationMenuItem final : public Component {
public:
    NavigationMenuItem(NavigationMenuItemMeta meta, int index) : _meta(std::move(meta)), _index(index) {}

    /// Takes its place and its look for the page that is selected now.
    void ShowSelection(int selectedIndex, bool instant);
    void OnCreate() override;

private:
    NavigationMenuItemMeta _meta;
    int _index;
    Handle<Node> _iconRoot;
    Handle<Node> _titleText;
    Tween _change;
};

/// The bar under the menu's pages, with a highlight that follows their scrolling.
class NavigationPanel final : public APanelController<> {
public:
    /// Without the icon that rises above it.
    static constexpr float kHeight = 180;

    void OnCreate() override;

private:
    void On_UIClose() override;
    void PlaceHighlight(float scrollPosition);
    void SelectedIndexChanged(int index, bool instant);

    Handle<Node> _scrollHighlight;
    std::vector<Handle<NavigationMenuItem>> _navigationMenuItems;
    Handle<MenuInAnimation> _entrance;
};

}  // namespace od
