#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::services {

enum class PostPermission { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// None 0, low 2, default 3, high 4.
    int importance = 3;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool bypassesDoNotDisturb = false;
    /// Secret -1, private 0, public 1.
    int lockScreenVisibility = 1;
    std::vector<std::int64_t> vibrationPattern;
};

/// A notification as the system holds it.
struct SystemNotification {
    std::optional<int> id;
    std::string channel;
    std::string title;
    std::string text;
    /// Handed back to the game when the notification is tapped.
    std::optional<std::string> intentData;
    /// Local time.
    DateTime fireTime;
    /// On the game's icon.
    std::optional<int> number = 0;
    bool autoCancel = false;
    std::string smallIcon;
    std::string largeIcon;
    OD_JSON_FIELDS(id, channel, title, text, intentData, fireTime, number, autoCancel, smallIcon, largeIcon);
};

/// The system's notification service, which keeps a schedule for the game and posts what falls due.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual PostPermission Permission() const = 0;
    /// `Permission` is `RequestPending` until the player has answered.
    virtual void RequestPermission() = 0;
    virtual void OpenSettings() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    /// Replaces a scheduled one of the same id. Answers the id, which the system picks when there is none.
    virtual int Schedule(SystemNotification notification) = 0;
    virtual std::vector<SystemNotification> Scheduled() const = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    /// The one whose tap last opened the game.
    virtual std::optional<SystemNotification> LastOpened() const = 0;

    /// One fell due while the game was running.
    Event<SystemNotification> Received;
};

}  // namespace od::services
