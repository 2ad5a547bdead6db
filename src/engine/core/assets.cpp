#include "engine/core/assets.hpp"

namespace od {

const std::filesystem::path& AssetsDir() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const auto programDir = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
        const auto beside = programDir / "assets";
        return std::filesystem::exists(beside, ignored) ? beside : programDir.parent_path() / "share/orchardrop/assets";
    }();
    return folder;
}

}  // namespace od
