#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/sdk_log.hpp"

namespace od {

/// The game's log. The tag names the operation and defaults to the calling function.
class AppLog {
public:
    static void Debug(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Info(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Warning(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Error(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    /// Written at every level.
    static void Editor(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    /// Passes the exception's own text on, unformatted, at level Error.
    static void Exception(const std::exception& exception);

    static std::string Format(std::string_view tag, std::string_view levelWord, std::string_view message);

    static sdk::LogLevel Level() { return _level; }
    static void SetLogLevel(sdk::LogLevel level) { _level = level; }

private:
    static inline sdk::LogLevel _level = sdk::LogLevel::Error;
};

}  // namespace od
