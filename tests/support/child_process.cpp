/*
 * Starts a program with fork and exec, and talks to it over one socket pair that serves as both
 * its standard input and its standard output. Standard error goes to a file in a temporary folder,
 * so it can be read at any time without blocking the program. The exit status is collected once
 * and kept, which is what later signals and waits go by.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace od::test {
namespace {

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // "A=1" and "A" both give the prefix "A=", which removes the old value. Only "A=1" starts
        // with that prefix and is added again.
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string BuiltProgram(const std::string& name) {
    // Looks beside the running test's own executable, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    environment = EnvironmentWith(environment);
    // Built before the fork, because a child forked from a process with several threads must not
    // allocate memory.
    const auto arguments = NullTerminated(command), variables = NullTerminated(environment);
    const auto errorFile = _folder.Path() / "stderr";
    std::array<int, 2> ends{};
    // Both ends close on exec, but the copies that dup2 makes do not. The program thus keeps just
    // its standard streams and no stray end that would hide the end of input.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (_id = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (_id == 0) {
        constexpr int kNotFound = 127;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
        execvpe(arguments.front(), arguments.data(), variables.data());
        // Reached only if exec fails. `_exit` leaves out the exit handlers and buffered output
        // copied from the test.
        _exit(kNotFound);
    }
    // While the parent held this end, reading would never see the end of the output.
    close(ends[1]);
    _socket = ends[0];
}

ChildProcess::~ChildProcess() {
    // The kill must come first, or the wait could last as long as the program does.
    SendSignal(SIGKILL);
    WaitForExit();
    close(_socket);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    // Without the flag, writing to a program that has ended would kill the test with SIGPIPE.
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ChildProcess::CloseInput() {
    // Closes one direction only, so remaining output can still be read.
    shutdown(_socket, SHUT_WR);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    // Reads single bytes so as to take nothing past the newline. An empty line gives "", and a
    // last line without a newline is still returned.
    for (char letter = 0; read(_socket, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

void ChildProcess::SendSignal(int signal) {
    // After the exit has been collected, the system may give the same id to another process.
    if (!_status) kill(_id, signal);
}

int ChildProcess::WaitForExit() {
    constexpr int kSignalBase = 128;
    if (int status = 0; !_status && waitpid(_id, &status, 0) == _id) {
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
    }
    return _status.value_or(-1);
}

}  // namespace od::test
