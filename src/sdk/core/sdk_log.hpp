#pragma once

#include <exception>
#include <string_view>

#include "engine/core/enum_names.hpp"

namespace od::sdk {

/// Compared as numbers: a line is written when the configured level is at least its own.
OD_ENUM(LogLevel, None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8);

/// The SDK's log, for any thread. The tag names the operation and defaults to the calling function.
class SDKLog {
public:
    static void Debug(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Info(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Warning(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Error(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    /// Written at every level.
    static void Editor(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    /// Passes the exception's own text on, unformatted, at level Error.
    static void Exception(const std::exception& exception);

    static LogLevel Level();
    /// A build from a live store is held at Error unless `force` is set.
    static void SetLogLevel(LogLevel level, bool force);
};

}  // namespace od::sdk
