#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace od::test {

/// An X server of 1280x800 without a screen, and by default without a window manager. This process and its children
/// open their windows on it.
class VirtualDisplay {
public:
    /// The window manager frames each window with a title bar and edges, and the display is handed over once it has
    /// taken the screen.
    enum class Manager { Absent, Framing };

    explicit VirtualDisplay(Manager manager = Manager::Absent);
    ~VirtualDisplay();

    /// Runs xdotool to its end and answers the first line that it printed.
    static std::string Xdotool(std::vector<std::string> arguments);
    /// The id of the visible window with that title; empty when there is none.
    static std::string FindWindow(const std::string& title);
    /// What a window manager does when the close button is clicked.
    static void AskToClose(const std::string& window);
    struct Placement {
        /// Left, top, right and bottom of the window with its frame, in the screen's pixels.
        std::array<int, 4> outer;
        /// Of the window's own pixels.
        int width, height;
    };
    static Placement PlacementOf(const std::string& window);

private:
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset", "-nolisten", "tcp"}};
    std::unique_ptr<ChildProcess> _manager;
};

}  // namespace od::test
