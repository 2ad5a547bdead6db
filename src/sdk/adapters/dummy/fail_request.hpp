#pragma once

#include <functional>
#include <type_traits>

namespace od::sdk {

/// Answers a request with failure and empty results, if anybody waits for the answer.
template <class... Results>
void FailRequest(const std::function<void(bool, Results...)>& done) {
    if (done) done(false, std::remove_cvref_t<Results>{}...);
}

}  // namespace od::sdk
