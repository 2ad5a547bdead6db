#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.hpp"

namespace od {

/// Reads a PNG or JPEG file's bytes; nothing for anything else.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

}  // namespace od
