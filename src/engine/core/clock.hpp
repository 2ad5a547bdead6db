#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.hpp"

namespace od {

/// The wall clock; may be read on any thread. Local time follows the process's zone (`TZ`).
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    DateTime Now() const { return ToLocal(UtcNow()); }
    /// Told the real length of every frame, for a clock that does not run by itself.
    virtual void OnFramePassed(TimeSpan /*length*/) {}

    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
};

/// Moves with the frames and when told to, so that a run can be repeated.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utc) : _ticks(utc.Ticks()) {}

    DateTime UtcNow() const override { return DateTime::FromTicks(_ticks); }
    void OnFramePassed(TimeSpan length) override { Advance(length); }
    /// A negative span sets the clock back.
    void Advance(TimeSpan span) { _ticks = (UtcNow() + span).Ticks(); }

private:
    std::atomic<std::int64_t> _ticks;
};

}  // namespace od
