#pragma once

#include <source_location>
#include <string_view>

namespace od::fuzz {

// Each fuzzer defines these two. An engine with a data folder of its own runs by then. A fault is a crash, a
// sanitizer's report, an exception that leaves `TryInput` or that the engine has to log, or a failed `Require`.

/// Once, before the first input.
void SetUp();
void TryInput(std::string_view bytes);

void Require(bool holds, std::source_location where = std::source_location::current());

}  // namespace od::fuzz
