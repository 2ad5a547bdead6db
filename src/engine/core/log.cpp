#include "engine/core/log.hpp"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

namespace od {
namespace {

std::mutex logMutex;
Log::Sink extraSink;
std::atomic<std::size_t> errorCount = 0;

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    if (severity == LogSeverity::Error) ++errorCount;
    const std::scoped_lock lock(logMutex);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (extraSink) extraSink(severity, line);
}

void Log::WriteLabelled(LogSeverity severity, fmt::string_view format, fmt::format_args args) {
    static constexpr std::array kLabels{"[INFO] ", "[WARNING] ", "[ERROR] "};
    Write(severity, kLabels[static_cast<std::size_t>(severity)] + fmt::vformat(format, args));
}

void Log::CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Error("Exception in {}", where);
    }
}

std::size_t Log::ErrorCount() {
    return errorCount;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(logMutex);
    extraSink = std::move(sink);
}

}  // namespace od
