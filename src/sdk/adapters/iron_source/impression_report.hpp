#pragma once

#include "engine/scene/routine.hpp"
#include "sdk/managers/ads/ad_info.hpp"

namespace od::sdk {

/// Tells the maker's endpoint, if the settings name one, of an impression. A report that fails is tried twice more, a
/// minute apart, and then dropped.
Routine SendImpressionReport(AdInfo info);

}  // namespace od::sdk
