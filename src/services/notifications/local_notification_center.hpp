#pragma once

#include <filesystem>
#include <set>

#include "engine/scene/engine.hpp"
#include "services/notifications/notification_center.hpp"

namespace od::services {

/// Keeps the schedule in `services/notification_schedule.json` and has the desktop show what falls due while the game
/// is running in the background. What fell due while it was closed is dropped.
class LocalNotificationCenter final : public NotificationCenter, public System {
public:
    /// A desktop asks for no permission; with `NotRequested` it is granted a frame after the request.
    explicit LocalNotificationCenter(PostPermission permission = PostPermission::Allowed);

    PostPermission Permission() const override { return _permission; }
    void RequestPermission() override;
    void OpenSettings() override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    void DeleteChannel(const std::string& id) override { _channels.erase(id); }

    int Schedule(SystemNotification notification) override;
    std::vector<SystemNotification> Scheduled() const override { return _scheduled; }
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void DismissDisplayed(int id) override;
    void DismissAllDisplayed() override { _displayed.clear(); }
    std::optional<SystemNotification> LastOpened() const override { return _lastOpened; }

    const std::vector<SystemNotification>& Displayed() const { return _displayed; }
    /// As if the player had tapped that displayed notification.
    void Open(int id);

    void OnPhase(Phase phase) override;

private:
    void Load();
    void SaveIfChanged();
    void PostDue();

    std::filesystem::path _file;
    /// Earliest first.
    std::vector<SystemNotification> _scheduled;
    std::vector<SystemNotification> _displayed;
    std::optional<SystemNotification> _lastOpened;
    std::set<std::string> _channels;
    PostPermission _permission;
    int _lastId = 0;
    bool _changed = false;
};

}  // namespace od::services
