/*
 * Writes a bitmap to a PNG file by way of an SDL surface.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/sdl_pointer.hpp"

namespace od {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kPixelBytes = sizeof(Color32);
    // The surface borrows the pixels instead of copying them, so the bitmap must stay unchanged
    // until the file is written. The cast is only for SDL's signature, as saving just reads.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, kPixelBytes * 8,
                                           width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace od
