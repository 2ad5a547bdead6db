#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/data.hpp"

namespace od {

/// What one run of the game is started with.
struct GameOptions {
    std::filesystem::path dataDir;
    /// An object: a JSON merge patch over `assets/data/MarketingSettings.json`.
    Data settingsPatch = Data::Parse("{}", "settings");
    /// A flat object of remote keys, as the remote service would send them.
    Data remoteValues = Data::Parse("{}", "remote values");
    /// In pixels; without it the window fits the desktop.
    std::optional<Vec2> windowSize;
};

}  // namespace od
