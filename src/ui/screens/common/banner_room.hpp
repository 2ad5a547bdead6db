#pragma once

#include <functional>

namespace od {

class Scope;

/// The canvas pixels that a banner advert covers at the foot of the window.
inline constexpr float kBannerHeight = 150;

/// Whether a banner may come up during a level.
bool MayBannerCoverLevel();

/// Tells `keepClear` how much of the menu's foot to leave to a banner: at once, and whenever that may have changed.
/// The room is kept while a banner is merely possible, so that nothing moves under the player's finger when it comes.
void FollowMenuBannerRoom(Scope& owner, std::function<void(float height)> keepClear);

}  // namespace od
