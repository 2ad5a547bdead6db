#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace od {

enum class LogSeverity { Info, Warning, Error };

/// The engine's log: one line a call on stderr, from any thread.
class Log {
public:
    using Sink = std::function<void(LogSeverity, std::string_view line)>;

    /// Writes a line as it stands; for the logs above the engine, which have their own format.
    static void Write(LogSeverity severity, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteLabelled(LogSeverity::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteLabelled(LogSeverity::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteLabelled(LogSeverity::Error, format, fmt::make_format_args(args...));
    }
    /// Logs the exception being handled; call it inside a `catch`.
    static void CurrentException(std::string_view where);

    /// Error lines written since the process started.
    static std::size_t ErrorCount();
    /// Also hands every line to `sink`, until an empty one is set.
    static void SetSink(Sink sink);

    /// From now on lines name what lies under `handle`, a path by which the process reaches a folder that it holds
    /// open, by that folder's own path, which is what a person can go and look for: where it is at the time of the
    /// line, as it may have been renamed meanwhile, or `name` where the system cannot say.
    static void NameHeldFolder(std::string handle, std::string name);
    /// `text` with every path under a held folder's handle named as lines name it.
    static std::string Shown(std::string_view text);

private:
    static void WriteLabelled(LogSeverity severity, fmt::string_view format, fmt::format_args args);
};

/// Runs `action`, logging an exception instead of letting it end the game.
template <class Action>
void RunLogged(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace od
