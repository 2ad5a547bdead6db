#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace od {

/// Something under way that calls back later and belongs to a `Scope`. Main thread only.
class Activity {
public:
    enum class Kind { Listener, Routine, Tween, Request };

    explicit Activity(Kind kind) : _kind(kind) { ++Count(kind); }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() { Deactivate(); }

    Kind GetKind() const { return _kind; }
    bool IsActive() const { return _active; }
    /// Ends it without calling anything back.
    void Cancel() {
        if (Deactivate()) OnCancelled();
    }

    static std::size_t LiveCount(Kind kind) { return Count(kind); }

protected:
    virtual void OnCancelled() {}

private:
    static std::size_t& Count(Kind kind) {
        static std::array<std::size_t, 4> counts{};
        return counts[static_cast<std::size_t>(kind)];
    }
    bool Deactivate() {
        if (!_active) return false;
        _active = false;
        --Count(_kind);
        return true;
    }

    Kind _kind;
    bool _active = true;
};

/// Lets its holder end an activity early. Dropping the handle leaves the activity running.
class ActivityHandle {
public:
    ActivityHandle() = default;
    explicit ActivityHandle(const std::shared_ptr<Activity>& activity) : _activity(activity) {}

    bool IsActive() const {
        const auto activity = _activity.lock();
        return activity && activity->IsActive();
    }
    /// Harmless when it has already ended or never began.
    void Stop() {
        if (const auto activity = _activity.lock()) activity->Cancel();
    }

private:
    std::weak_ptr<Activity> _activity;
};

using Subscription = ActivityHandle;
using RoutineHandle = ActivityHandle;

}  // namespace od
