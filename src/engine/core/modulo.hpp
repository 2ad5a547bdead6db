#pragma once

namespace od {

/// The remainder that is never negative, which wraps any index into a list; `divisor` must be positive.
constexpr int Modulo(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace od
