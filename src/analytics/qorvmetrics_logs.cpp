/*
 * Formats the analytics client's log lines and drops those above the current level. The four text
 * methods share one writer, which stamps a line with the seconds since a start time, while
 * Exception sends the bare text past it. The level and the start time are atomics, so one thread
 * may change them while another writes.
 */
#include "analytics/qorvmetrics_logs.hpp"

#include <atomic>

#include "engine/core/log.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::analytics {
namespace {

using sdk::LogLevel;
using sdk::TimeManager;

std::atomic<LogLevel> currentLevel = LogLevel::Error;
std::atomic<DateTime> startTime;

void Write(LogLevel level, LogSeverity severity, std::string_view word, std::string_view message,
           std::string_view tag) {
    // A higher level lets more through: a line passes when its own level is at or below the
    // current one.
    if (currentLevel < level) return;
    const double seconds = TotalSeconds(TimeManager::GetUtcTime() - startTime.load());
    Log::Write(severity, fmt::format("[Qorvmetrics-{}] [Fr:{}] {} | {}", word, seconds, message, tag));
}

}  // namespace

void QorvmetricsLogs::Init(LogLevel level, double elapsedSeconds) {
    // With 12 elapsed seconds the start lies 12 seconds back, so the next line reads about 12, not
    // 0.
    startTime = TimeManager::GetUtcTime().AddSeconds(-elapsedSeconds);
    SetLogLevel(level, false);
}

void QorvmetricsLogs::SetLogLevel(LogLevel level, bool force) {
    // Without force, a live build gets Error whatever was asked for, even None.
    currentLevel = !force && sdk::DeviceUtils::IsAppLive() ? LogLevel::Error : level;
}

LogLevel QorvmetricsLogs::Level() {
    return currentLevel;
}

void QorvmetricsLogs::Error(std::string_view message, std::string_view tag) {
    Write(LogLevel::Error, LogSeverity::Error, "ERROR", message, tag);
}

void QorvmetricsLogs::Warning(std::string_view message, std::string_view tag) {
    Write(LogLevel::Warning, LogSeverity::Warning, "WARNING", message, tag);
}

void QorvmetricsLogs::Info(std::string_view message, std::string_view tag) {
    Write(LogLevel::Info, LogSeverity::Info, "INFO", message, tag);
}

void QorvmetricsLogs::Debug(std::string_view message, std::string_view tag) {
    Write(LogLevel::Debug, LogSeverity::Info, "DEBUG", message, tag);
}

void QorvmetricsLogs::Exception(const std::exception& exception) {
    if (currentLevel > LogLevel::None) Log::Write(LogSeverity::Error, exception.what());
}

}  // namespace od::analytics
