#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace od::test {

/// Records the log, and fails the test at its end for every error line that the test did not take.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogSeverity severity, std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _text.append(line).push_back('\n');
            if (severity == LogSeverity::Error) _errors.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Log::SetSink(nullptr);
        for (const std::string& line : _errors) ADD_FAILURE() << "Unexpected error: " << line;
    }

    /// Marks the error lines that contain `text` as expected and answers how many there were.
    int TakeErrors(std::string_view text = "") {
        const std::scoped_lock lock(_mutex);
        const auto matches = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::erase_if(_errors, matches));
    }
    /// Every line so far, of any severity.
    std::string Text() const {
        const std::scoped_lock lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
    std::vector<std::string> _errors;
};

}  // namespace od::test
