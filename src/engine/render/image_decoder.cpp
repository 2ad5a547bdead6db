/*
 * Decodes a picture from memory into a `Bitmap`, answering nothing at each step that fails.
 */
#include "engine/render/image_decoder.hpp"

#include <SDL_image.h>

#include <utility>

#include "engine/render/sdl_pointer.hpp"

namespace od {

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    constexpr int kLongestSide = 8192;
    if (!std::in_range<int>(bytes.size())) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 0 leaves the stream open, so the line below closes it on every path, whether or not a
    // picture was loaded.
    const SdlPointer<SDL_Surface> decoded(IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    if (!decoded || decoded->w > kLongestSide || decoded->h > kLongestSide) return std::nullopt;

    // Gives the four bytes of a pixel the order of `Color32`.
    const SdlPointer<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // Copies by rows, because the surface's pitch may be wider than its pixels.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color32)));
    return bitmap;
}

}  // namespace od
