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
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(Index(0, rows), Color32{255, 255, 255, 0}) {}

    bool IsEmpty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return pixels[Index(x, y)]; }
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    /// In `std::size_t` throughout, so that a large picture's product cannot overflow an `int`.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace od
