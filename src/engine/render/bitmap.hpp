#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/color.hpp"

namespace od {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), Color32{255, 255, 255, 0}) {}

    bool IsEmpty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace od
