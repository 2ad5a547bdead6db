#include "support/virtual_display.hpp"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace od::test {

VirtualDisplay::VirtualDisplay() {
    const auto number = _server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + _server.ErrorOutput());
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    _server.SendSignal(SIGTERM);  // so that it removes its socket
    _server.WaitForExit();
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(std::move(arguments));
    const auto line = tool.ReadLine();
    tool.WaitForExit();
    return line.value_or("");
}

std::string VirtualDisplay::FindWindow(const std::string& title) {
    return Xdotool({"search", "--onlyvisible", "--name", title});
}

void VirtualDisplay::AskToClose(const std::string& window) {
    ::Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

}  // namespace od::test
