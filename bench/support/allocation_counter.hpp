#pragma once

#include <cstddef>

namespace od::bench {

/// Counts the calling thread's uses of `operator new` from its construction on.
class AllocationCounter {
public:
    std::size_t Count() const { return Total() - _atStart; }

private:
    static std::size_t Total();

    std::size_t _atStart = Total();
};

}  // namespace od::bench
