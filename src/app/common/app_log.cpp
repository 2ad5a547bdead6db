/*
 * Formats the game's messages and passes them to the engine log if the current level admits them.
 * A higher level admits more, and the starting level lets only errors through, apart from editor
 * messages, which skip the test.
 */
#include "app/common/app_log.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/time.hpp"

namespace od {

using sdk::LogLevel;

std::string AppLog::Format(std::string_view tag, std::string_view levelWord, std::string_view message) {
    // The tag goes last, so message "ready" with tag "Load" ends in "ready | Load".
    return fmt::format("[Qorvane-{}] [Fr:{}] {} | {}", levelWord, Time::Frame(), message, tag);
}

void AppLog::Debug(std::string_view message, std::string_view tag) {
    // Debug and info messages share one engine severity; only the level word in the text tells
    // them apart.
    if (_level >= LogLevel::Debug) Log::Write(LogSeverity::Info, Format(tag, "DEBUG", message));
}

void AppLog::Info(std::string_view message, std::string_view tag) {
    if (_level >= LogLevel::Info) Log::Write(LogSeverity::Info, Format(tag, "INFO", message));
}

void AppLog::Warning(std::string_view message, std::string_view tag) {
    if (_level >= LogLevel::Warning) Log::Write(LogSeverity::Warning, Format(tag, "WARNING", message));
}

void AppLog::Error(std::string_view message, std::string_view tag) {
    if (_level >= LogLevel::Error) Log::Write(LogSeverity::Error, Format(tag, "ERROR", message));
}

void AppLog::Editor(std::string_view message, std::string_view tag) {
    Log::Write(LogSeverity::Info, Format(tag, "EDITOR", message));
}

void AppLog::Exception(const std::exception& exception) {
    if (_level >= LogLevel::Error) Log::Write(LogSeverity::Error, exception.what());
}

}  // namespace od
