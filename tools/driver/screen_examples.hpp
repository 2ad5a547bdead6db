#pragma once

#include "app/signals/screen_id.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od::drive {

/// What `show` opens the screen with; empty for one that needs nothing.
ScreenPropertiesPtr ExampleProperties(ScreenId id);

}  // namespace od::drive
