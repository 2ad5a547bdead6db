#pragma once

#include <cstdint>

#include "engine/core/date_time.hpp"

namespace od::sdk {

// A date's stored 64-bit form: its kind in the top two bits and its ticks below. A local date is marked by the top bit
// and kept as UTC, so that it means the same moment in another zone.

std::int64_t LocalDateToBinary(DateTime local);
/// A local date comes back in the present zone, any other as it was stored.
DateTime DateFromBinary(std::int64_t binary);

}  // namespace od::sdk
