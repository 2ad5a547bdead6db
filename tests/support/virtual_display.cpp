/*
 * Starts an X server, points this process's environment at it and, if asked, starts a window
 * manager there. The static functions reach the windows through DISPLAY, either with xdotool or
 * over a short connection of their own, so they need the environment that the constructor sets.
 * Windows are passed around as the decimal ids that xdotool prints.
 */
#include "support/virtual_display.hpp"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support/poll.hpp"

namespace od::test {

namespace {

/// Of the root window, or of one by its id.
std::vector<long> Cardinals(::Display* display, ::Window window, const char* property) {
    // A missing property is no failure: the call succeeds with format 0, and the answer is empty.
    // Xlib hands over items of format 32 as longs, even where a long has 64 bits.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    const Atom name = XInternAtom(display, property, False);
    if (XGetWindowProperty(display, window, name, 0, 16, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

}  // namespace

VirtualDisplay::VirtualDisplay(Manager manager) {
    // The server writes its display number to standard output once it is ready, so "99" makes
    // DISPLAY ":99".
    const auto number = _server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + _server.ErrorOutput());
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    if (manager == Manager::Absent) return;

    _manager = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"});
    ::Display* display = XOpenDisplay(nullptr);
    // A window manager sets this property on the root window when it takes over.
    const bool managed = PollUntil(
        [display] { return !Cardinals(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty(); });
    XCloseDisplay(display);
    if (!managed) throw std::runtime_error("the window manager did not start: " + _manager->ErrorOutput());
}

VirtualDisplay::~VirtualDisplay() {
    _manager.reset();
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
    // With no event mask, the event goes to the client that created the window. Closing the
    // display sends out what is still queued.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

VirtualDisplay::Placement VirtualDisplay::PlacementOf(const std::string& window) {
    ::Display* display = XOpenDisplay(nullptr);
    const ::Window id = std::stoul(window);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, id, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    // The position in the attributes is relative to the parent, which can be the manager's frame,
    // so the window's corner is translated to the root.
    XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::vector<long> frame = Cardinals(display, id, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    XCloseDisplay(display);
    // Without a manager the property is missing, and the four edges become 0.
    frame.resize(4);
    const auto edge = [&](std::size_t side) { return static_cast<int>(frame[side]); };
    // A 640x480 window at (101, 120) with edges 1, 1, 20 and 1 has the outer box 100, 100, 742,
    // 601.
    return {{x - edge(0), y - edge(2), x + attributes.width + edge(1), y + attributes.height + edge(3)},
            attributes.width,
            attributes.height};
}

}  // namespace od::test
