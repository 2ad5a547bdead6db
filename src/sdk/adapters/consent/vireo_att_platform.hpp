#pragma once

#include "sdk/adapters/dummy/dummy_consent_platforms.hpp"

namespace od::sdk {

/// The tracking-permission prompt of the system that the game runs on. This one has none to show.
class VireoATTPlatform final : public DummyATTPlatform {};

}  // namespace od::sdk
