#include "engine/core/clock.hpp"

#include <ctime>

namespace od {
namespace {

std::chrono::seconds ZoneOffsetAt(DateTime utc) {
    const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm fields{};
    return std::chrono::seconds(localtime_r(&seconds, &fields) ? fields.tm_gmtoff : 0);
}

}  // namespace

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the answer, so a first guess picks the side of a daylight-saving change.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace od
