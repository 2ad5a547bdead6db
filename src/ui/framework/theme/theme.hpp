#pragma once

// The whole kit, for the `_view.cpp` file of a screen.

#include "ui/framework/theme/controls.hpp"      // IWYU pragma: export
#include "ui/framework/theme/elements.hpp"      // IWYU pragma: export
#include "ui/framework/theme/idle_motion.hpp"   // IWYU pragma: export
#include "ui/framework/theme/progress_bar.hpp"  // IWYU pragma: export
