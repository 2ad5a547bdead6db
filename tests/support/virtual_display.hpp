#pragma once

#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace od::test {

/// An X server without a screen or a window manager. This process and its children open their windows on it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool to its end and answers the first line that it printed.
    static std::string Xdotool(std::vector<std::string> arguments);
    /// The id of the visible window with that title; empty when there is none.
    static std::string FindWindow(const std::string& title);
    /// What a window manager does when the close button is clicked.
    static void AskToClose(const std::string& window);

private:
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset", "-nolisten", "tcp"}};
};

}  // namespace od::test
