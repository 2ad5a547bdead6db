#pragma once

#include <map>
#include <memory>

#include "app/signals/ui_signals.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class Data;
struct ProgressiveEventMission;

OD_ENUM(InGameNotificationId, None = 0, ProgressiveEvent = 1, WeeklyMission = 2, ProgressiveEventUnlocked = 101);

/// What a banner is asked for with, by `EnqueueNotification`.
struct INotificationData {
    InGameNotificationId inGameNotificationId;

    explicit INotificationData(InGameNotificationId id) : inGameNotificationId(id) {}
    virtual ~INotificationData() = default;
    /// Its place in the gameplay queue.
    virtual GameplayProcessPriority Priority() const = 0;
};

/// A mission was completed.
struct ProgressiveNotificationData final : INotificationData {
    std::shared_ptr<const ProgressiveEventMission> progressiveEventMission;

    explicit ProgressiveNotificationData(std::shared_ptr<const ProgressiveEventMission> mission)
        : INotificationData(InGameNotificationId::ProgressiveEvent), progressiveEventMission(std::move(mission)) {}
    GameplayProcessPriority Priority() const override { return GameplayProcessPriority::RewardNotification; }
};

/// The event has opened with this mission.
struct ProgressiveNotificationDataUnlocked final : INotificationData {
    std::shared_ptr<const ProgressiveEventMission> progressiveEventMission;

    explicit ProgressiveNotificationDataUnlocked(std::shared_ptr<const ProgressiveEventMission> mission)
        : INotificationData(InGameNotificationId::ProgressiveEventUnlocked),
          progressiveEventMission(std::move(mission)) {}
    GameplayProcessPriority Priority() const override { return GameplayProcessPriority::UnlockFeatureNotification; }
};

/// A banner that slides over a level. It lives in the gameplay screen and registers with the manager in `OnCreate`.
class InGameNotification : public Component {
public:
    virtual void PrepareNotification(const INotificationData& data) = 0;
    /// Unless `instant`, it must end in `NotificationCompleted`.
    virtual void PlayNotification(bool instant) = 0;
    virtual void HaltNotification() = 0;

    /// Seconds, each way.
    float notificationInOutDuration = 0.5f;
    Event<> NotificationCompleted;
};

struct InGameNotificationPrioritiesRemoteConfig {
    OD_REMOTE_KEY(std::string, InGameNotificationPrioritiesConfigJson, R"({"ProgressiveEvent":0, "WeeklyMissions":1})");
};

/// The gameplay queue's own priorities do not depend on these.
struct InGameNotificationPriorities {
    int progressiveEvent = 0;
    int weeklyMissions = 1;

    static InGameNotificationPriorities Read(const Data& data);
};

/// Turns each `EnqueueNotification` into a process of the gameplay queue, so that banners wait until the player rests.
class InGameNotificationManager final : public Component, public Singleton<InGameNotificationManager> {
public:
    void Register(InGameNotificationId id, InGameNotification& banner) { _notificationDictionary[id] = banner; }

    InGameNotificationState State() const { return _state; }
    const InGameNotificationPriorities& Priorities() const { return _notificationPriorities; }

    void OnCreate() override;

private:
    void OnEnqueueNotification(const std::shared_ptr<INotificationData>& data);
    void Play(InGameNotification& banner, const INotificationData& data, bool instant, const Action& complete);

    std::map<InGameNotificationId, Handle<InGameNotification>> _notificationDictionary;
    InGameNotificationPriorities _notificationPriorities;
    InGameNotificationState _state = InGameNotificationState::None;
};

}  // namespace od
