#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace od::test {

/// What can stand at a file's name and is no regular file, or is far larger than any that the game keeps.
struct Misshapen {
    /// As the game's log line names it.
    std::string kind;
    std::function<void(const std::filesystem::path&)> make;
    /// Whether it is in the way of an append, and so goes aside.
    bool isInTheWay = true;
};

inline std::vector<Misshapen> MisshapenShapes() {
    namespace fs = std::filesystem;
    return {
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, /*isInTheWay=*/false},
        {"larger than it can be",
         [](const fs::path& at) {
             std::ofstream(at) << "{}";
             fs::resize_file(at, std::uint64_t{1} << 30);  // sparse: no disk is spent
         },
         /*isInTheWay=*/false},
    };
}

}  // namespace od::test
