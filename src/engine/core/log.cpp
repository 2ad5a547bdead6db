/*
 * Turns log calls into single lines on stderr and, when one is set, an extra sink. Labelled calls
 * and caught exceptions end up in Write, which first passes the line through Shown to swap the
 * handles of held folders for readable paths. Two mutexes guard the sink and the folder names
 * separately.
 */
#include "engine/core/log.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace od {
namespace {

// Guards extraSink and keeps lines whole. It is held while the sink runs and is not recursive, so
// a sink must not log or set a sink itself.
std::mutex logMutex;
Log::Sink extraSink;
std::atomic<std::size_t> errorCount = 0;

std::mutex namesMutex;
std::vector<std::pair<std::string, std::string>> heldFolderNames;  // handle, name

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Where the folder that `handle` holds is now, as it may have been renamed since it was taken: `name` where the system
/// cannot say, or where the folder is gone.
std::string NameNow(const std::string& handle, const std::string& name) {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(handle.c_str(), target.data(), target.size());
    // readlink cuts a long path without saying so, so a result that fills the buffer may be
    // incomplete and counts as unknown.
    if (length <= 0 || length == std::ssize(target) || target[0] != '/') return name;
    const std::string_view now(target.data(), static_cast<std::size_t>(length));
    return now.ends_with(" (deleted)") ? name : std::string(now);
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    if (severity == LogSeverity::Error) ++errorCount;
    // Done before logMutex is taken, so this path never holds both mutexes at once.
    const std::string shown = Shown(line);
    const std::scoped_lock lock(logMutex);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(shown.size()), shown.data());
    if (extraSink) extraSink(severity, shown);
}

void Log::WriteLabelled(LogSeverity severity, fmt::string_view format, fmt::format_args args) {
    // Indexed by LogSeverity, so the order must match the enumerators.
    static constexpr std::array kLabels{"[INFO] ", "[WARNING] ", "[ERROR] "};
    Write(severity, kLabels[static_cast<std::size_t>(severity)] + fmt::vformat(format, args));
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows to recover the type. With no exception being handled this would terminate the
        // process.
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

void Log::NameHeldFolder(std::string handle, std::string name) {
    const std::scoped_lock lock(namesMutex);
    heldFolderNames.emplace_back(std::move(handle), std::move(name));
}

std::string Log::Shown(std::string_view text) {
    const std::scoped_lock lock(namesMutex);
    std::string shown(text);
    for (const auto& [handle, name] : heldFolderNames) {
        std::optional<std::string> now;
        for (std::size_t at = shown.find(handle); at != std::string::npos; at = shown.find(handle, at)) {
            const std::size_t end = at + handle.size();
            // A handle ending in 7 also matches the start of one ending in 71; that match is
            // skipped whole.
            if (end < shown.size() && IsDigit(shown[end])) {  // the handle of another folder, whose number goes on
                at = end;
                continue;
            }
            // Looked up at the first real match only, so lines without the handle cost no system
            // call.
            if (!now) now = NameNow(handle, name);
            shown.replace(at, handle.size(), *now);
            // Continues after the inserted name; a name that contains the handle would otherwise
            // be replaced without end.
            at += now->size();
        }
    }
    return shown;
}

}  // namespace od
