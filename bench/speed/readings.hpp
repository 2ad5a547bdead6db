#pragma once

#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>

/// What a measuring process reads off itself, and how it tells the report. Shared with the empty window, which links
/// nothing of the game.
namespace od::bench {

inline constexpr int kWindowWidth = 540, kWindowHeight = 960;

/// Since the process began, loading its libraries included. Unlike the clock, it does not count other programs' turns.
inline double ThreadCpuMs() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// The most that has been resident at once.
inline double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    return 0;
}

/// Empty when the window and what is drawn into it are the size that the figures name, or else what they are: a smaller
/// window costs less of everything.
inline std::string WrongSize(SDL_Window* window) {
    int width = 0, height = 0, drawnWidth = 0, drawnHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &drawnWidth, &drawnHeight);
    if (width == kWindowWidth && height == kWindowHeight && drawnWidth == width && drawnHeight == height) return "";
    return "the window is " + std::to_string(width) + "x" + std::to_string(height) + ", drawn at " +
           std::to_string(drawnWidth) + "x" + std::to_string(drawnHeight) + ", not the " +
           std::to_string(kWindowWidth) + "x" + std::to_string(kWindowHeight) + " that is measured";
}

/// Without a display nothing makes a frame wait for the one before it, and unfinished frames pile up in memory.
inline void WaitUntilDrawn() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
}

/// `note` is one word, such as the screen on which a worst case was met.
inline void Tell(const std::string& name, double value, const std::string& note = "") {
    std::printf("%s %f %s\n", name.c_str(), value, note.c_str());
    std::fflush(stdout);
}

}  // namespace od::bench
