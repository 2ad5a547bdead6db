#pragma once

#include <functional>

namespace od::test {

/// Waits in real time for `done`, calling `step` between looks. False when `seconds` pass first.
bool PollUntil(const std::function<bool()>& done, double seconds = 20, const std::function<void()>& step = {});

}  // namespace od::test
