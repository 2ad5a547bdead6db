#pragma once

#include "engine/scene/event.hpp"

namespace od {

struct MainMenuScrollRectDragBegin : Signal<> {};
/// With the velocity of the release.
struct MainMenuScrollRectDragEnded : Signal<float> {};
/// The raw scroll position.
struct MainMenuScrollRectScrollValueChanged : Signal<float> {};
/// The position among the pages.
struct MainMenuScrollValueChangedSignal : Signal<float> {};
/// The page now selected.
struct MainMenuSelectedIndexChangedSignal : Signal<int> {};
struct MainMenuDragEnded : Signal<> {};
struct MainMenuScrollingCompleted : Signal<> {};
/// The page whose navigation item was pressed.
struct NavigationMenuItemClickedSignal : Signal<int> {};

// Requests to darken the menu and to lighten it again, over so many seconds.
struct MenuDarkenOverlayFadeIn : Signal<float> {};
struct MenuDarkenOverlayFadeOut : Signal<float> {};

}  // namespace od
