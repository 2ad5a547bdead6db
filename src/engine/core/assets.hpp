#pragma once

#include <filesystem>

namespace od {

/// The read-only `assets/` folder: beside the program in a build, under `share/orchardrop/` once installed.
const std::filesystem::path& AssetsDir();

}  // namespace od
