#pragma once

#include <exception>
#include <string_view>

#include "sdk/core/sdk_log.hpp"

namespace od::analytics {

/// The analytics client's log. Lines may be written on any thread while the engine exists; the tag defaults to the
/// calling function.
class QorvmetricsLogs {
public:
    /// Lines count their seconds from `elapsedSeconds` before now.
    static void Init(sdk::LogLevel level, double elapsedSeconds);
    /// A build from a live store is held at Error unless `force` is set.
    static void SetLogLevel(sdk::LogLevel level, bool force);
    static sdk::LogLevel Level();
    /// For a caller whose debug line is costly to make.
    static bool IsDebugOn() { return Level() >= sdk::LogLevel::Debug; }

    static void Error(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Warning(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Info(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Debug(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    /// Passes the exception's own text on, unformatted, at level Error.
    static void Exception(const std::exception& exception);
};

}  // namespace od::analytics
