#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace od {

/// The sprites, terms and glyphs that were asked for and not found. Main thread only.
class MissingAssets {
public:
    /// Logs an error the first time; `kind` is "sprite", "sound", "term" or "glyph".
    static void Report(std::string_view kind, std::string_view name) {
        if (_entries.insert(fmt::format("{} {}", kind, name)).second) Log::Error("Missing {}: {}", kind, name);
    }
    static const std::set<std::string>& All() { return _entries; }

private:
    static inline std::set<std::string> _entries;
};

}  // namespace od
