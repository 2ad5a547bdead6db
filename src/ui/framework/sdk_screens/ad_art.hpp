#pragma once

#include "ui/framework/theme/elements.hpp"

/// What the test adverts and the mediation's placeholders look like.
namespace od::ad_art {

// Canvas orders: a banner lies over the game's interface, and a full-screen advert over all but the developers' panels.
inline constexpr int kBannerOrder = 500;
inline constexpr int kFullScreenOrder = 800;

enum class Poster { Interstitial, Rewarded };

/// Where a poster has room for one button.
inline constexpr theme::Box kActionBox{{0, -640}, {600, 170}};

/// Covers the parent and stops every finger. The caller adds the controls.
Node& AddPoster(Node& parent, std::string name, Poster poster, std::string captionTerm);
/// "closeButton", in the poster's corner.
Event<>& AddCloseButton(Node& poster);
/// Along the parent's lower edge.
Node& AddBanner(Node& parent, std::string name, std::string captionTerm);
/// Moves a banner to `anchor::kTop` or `anchor::kBottom`.
void DockBanner(Node& banner, Vec2 edge);

}  // namespace od::ad_art
