#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace od::test {

/// The path of one of the build's own programs.
std::string BuiltProgram(const std::string& name);

/// A program that runs beside the test, and is killed when this object or the test's process ends.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" to set a variable and "NAME" to unset one.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    void CloseInput();
    /// Waits for the next line of its standard output; empty once that has ended.
    std::optional<std::string> ReadLine();
    /// All of its standard error so far.
    std::string ErrorOutput() const { return _folder.Read("stderr"); }

    pid_t Id() const { return _id; }
    void SendSignal(int signal);
    /// Waits for its end, and answers its exit status, or 128 plus the signal that ended it.
    int WaitForExit();

private:
    TempDir _folder;
    pid_t _id = 0;
    /// Both its standard input and its standard output.
    int _socket = -1;
    std::optional<int> _status;
};

}  // namespace od::test
