#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "driver/driver.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/quit_signals.hpp"
#include "game/command_line.hpp"

namespace od::drive {
namespace {

constexpr const char* kProgram = "orchardrop-drive";

std::array<Flag, 2> DriverFlags(DriverOptions& options) {
    const auto readSeed = [&](const std::string& text) {
        const auto seed = ParseNumber<std::uint64_t>(text);
        if (!seed) throw std::runtime_error(fmt::format("\"{}\" is not a whole number of 0 or more", text));
        options.seed = *seed;
    };
    const auto readNow = [&](const std::string& text) {
        options.now = DateTime::Parse(text, DriverOptions::kTimePattern);
        if (!options.now) throw std::runtime_error(fmt::format("\"{}\" is not like 2027-03-04T10:00:00", text));
    };
    return {Flag{"--seed", "N", "Seeds the random source (default: 1)", readSeed},
            Flag{"--now", "TIME", "The local time to start at, as 2027-03-04T10:00:00", readNow}};
}

std::optional<std::string> ReadLine() {
    std::string line;
    for (int letter = std::getchar(); letter != '\n'; letter = std::getchar()) {
        if (letter == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(letter);
    }
    return line;
}

void Serve(Driver& driver) {
    while (!driver.HasQuit()) {
        const auto line = HasQuitSignalArrived() ? std::nullopt : ReadLine();
        if (!line) return driver.Quit();
        if (Trim(*line).empty()) continue;
        std::puts(driver.Answer(*line).c_str());
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace od::drive

int main(int argc, char** argv) {
    using namespace od::drive;
    DriverOptions options;
    const auto read = od::ReadCommandLine(kProgram, argc, argv, DriverFlags(options));
    if (const int* status = std::get_if<int>(&read)) return *status;
    options.game = std::get<od::GameOptions>(read);
    od::CatchQuitSignals();
    try {
        Driver driver(std::move(options));
        Serve(driver);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kProgram, error.what());
        return od::ExitStatusOf(error);
    }
}
