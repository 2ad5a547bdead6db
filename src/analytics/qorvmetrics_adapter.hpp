#pragma once

#include <optional>
#include <string>

#include "engine/scene/scope.hpp"

namespace od::sdk {
enum class LevelStatus;
}

namespace od::analytics {

/// Listens to the SDK's managers and sends the events that every game has: session, sign-up, consent and social.
/// Make it before the facade announces its managers.
class QorvmetricsAdapter final : public Scope {
public:
    QorvmetricsAdapter();

    /// Starts the client.
    void Initialize();

    /// For a hyper-casual game only; any other sends level events of its own.
    static void SendLevelEvent(int levelProgressIndex, sdk::LevelStatus status, const std::string& levelId,
                               std::optional<float> time);

private:
    void ListenToManagers();
    void ListenForConsent();
    void ListenForSocialEvents();
    void OnClientStarted();
    void SendSessionEvent();
    std::optional<std::string> TakeNotificationLogin();

    std::optional<int> _lastNotificationId;
};

}  // namespace od::analytics
