#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"

namespace od {

/// The one way to read JSON text that came from remote values or a save. `T` is anything `Data::As` reads.
template <class T>
struct NullableJsonParser {
    /// Nothing for empty text and "null", and, with a warning that names `source`, for text that is not a `T`. The
    /// caller then falls back to its defaults.
    static std::optional<T> Parse(std::string_view text, std::string_view source = "JSON text") {
        if (text.empty()) return std::nullopt;
        try {
            const Data data = Data::Parse(text, std::string(source));
            if (!data.IsNull()) return data.As<T>();
        } catch (const DataError& error) {
            Log::Warning("Ignoring {}", error.what());
        }
        return std::nullopt;
    }
};

}  // namespace od
