#include "fuzz/harness.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "support/temp_dir.hpp"

namespace od::fuzz {
namespace {

/// On standard output, as the runs close standard error to be rid of the game's log.
[[noreturn]] void Fail(std::string_view reason) {
    fmt::print("{}\n", reason);
    std::fflush(stdout);
    std::abort();
}

}  // namespace

void Require(bool holds, std::source_location where) {
    if (!holds) Fail(fmt::format("{}:{}: does not hold", where.file_name(), where.line()));
}

}  // namespace od::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace od;
    static const test::TempDir dataDir;
    // Never destroyed: the statics that it would use on the way are made later, and so end sooner.
    [[maybe_unused]] static auto* const engine =
        new Engine({.clock = std::make_shared<VirtualClock>(DateTime(2027, 3, 4, 10)), .dataDir = dataDir.Path()});
    Log::SetSink([](LogSeverity, std::string_view line) {
        if (line.starts_with("[ERROR] Exception in")) fuzz::Fail(line);
    });
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        od::fuzz::TryInput({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& error) {
        od::fuzz::Fail(error.what());
    }
    return 0;
}
