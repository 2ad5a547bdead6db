/*
 * Drops lines above the configured level and passes the rest to the engine's log. All but
 * Exception go through one formatter, and the level is the only state they share.
 */
#include "sdk/core/sdk_log.hpp"

#include <atomic>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/identity/device_utils.hpp"

namespace od::sdk {
namespace {

// Atomic because lines come from any thread. Until SetLogLevel is called, Error and Editor lines
// and exceptions are written.
std::atomic<LogLevel> currentLevel = LogLevel::Error;

// Gives, for example, "[Qorvane-INFO] [Fr:14:05:09] text | LogIn". Debug, Info and Editor share
// one severity, so the word alone tells them apart.
void Write(LogSeverity severity, std::string_view word, std::string_view message, std::string_view tag) {
    // The device's clock rather than the engine's: the log also works before the engine starts and after it ends.
    const std::string time = SystemClock().Now().Format("HH:mm:ss");
    Log::Write(severity, fmt::format("[Qorvane-{}] [Fr:{}] {} | {}", word, time, message, tag));
}

}  // namespace

void SDKLog::Debug(std::string_view message, std::string_view tag) {
    if (Level() >= LogLevel::Debug) Write(LogSeverity::Info, "DEBUG", message, tag);
}

void SDKLog::Info(std::string_view message, std::string_view tag) {
    if (Level() >= LogLevel::Info) Write(LogSeverity::Info, "INFO", message, tag);
}

void SDKLog::Warning(std::string_view message, std::string_view tag) {
    // At level Warning, which is 2, this passes and so does Error with 1, but Info with 4 does
    // not.
    if (Level() >= LogLevel::Warning) Write(LogSeverity::Warning, "WARNING", message, tag);
}

void SDKLog::Error(std::string_view message, std::string_view tag) {
    if (Level() >= LogLevel::Error) Write(LogSeverity::Error, "ERROR", message, tag);
}

void SDKLog::Editor(std::string_view message, std::string_view tag) {
    Write(LogSeverity::Info, "EDITOR", message, tag);
}

void SDKLog::Exception(const std::exception& exception) {
    if (Level() >= LogLevel::Error) Log::Write(LogSeverity::Error, exception.what());
}

LogLevel SDKLog::Level() {
    return currentLevel;
}

void SDKLog::SetLogLevel(LogLevel level, bool force) {
    // In a live app, Debug without `force` becomes Error, and so does None: errors cannot be
    // silenced there unless forced.
    currentLevel = !force && level != LogLevel::Error && DeviceUtils::IsAppLive() ? LogLevel::Error : level;
}

}  // namespace od::sdk
