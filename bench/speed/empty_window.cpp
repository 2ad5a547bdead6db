// The floor for start-up and memory: a window like the game's that shows one colour.

#include <SDL.h>

#include "bench/speed/readings.hpp"

int main() {
    using namespace od::bench;
    constexpr int kFrames = 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Covers a failed window too, since SDL makes no renderer for a null window.
    if (!renderer) return EXIT_FAILURE;
    if (const std::string wrong = WrongSize(window); !wrong.empty()) {
        std::fprintf(stderr, "%s\n", wrong.c_str());
        return EXIT_FAILURE;
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        WaitUntilDrawn();
        // Told once the frame is drawn, so its arrival also marks the first frame by the clock.
        // `orchardrop-speed` looks up this name and `memory` as its floors.
        if (frame == 0) Tell("firstFrameCpu", ThreadCpuMs());
    }
    Tell("memory", PeakMemoryMiB());
    SDL_Quit();
}
