#pragma once

#include <typeindex>

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"

namespace od {

OD_ENUM(AppState, None = 0, Loading = 1, Menu = 2, Gameplay = 3);

/// The loading screen has finished waiting.
struct LoadingFinished : Signal<> {};
/// Old state, new state. Also sent when a state is entered again.
struct AppStateChanged : Signal<AppState, AppState> {};
/// Remote values are applied and every manager is initialised.
struct RemoteConfigFetched : Signal<> {};
/// The save class of this type wants saving.
struct SaveDataChanged : Signal<std::type_index> {};
/// The local day has changed.
struct Midnight : Signal<> {};

// The player's switches; true is on.
struct ChangeHapticState : Signal<bool> {};
struct ChangeMusicState : Signal<bool> {};
struct ChangeSoundState : Signal<bool> {};
struct ChangeDarkModeState : Signal<bool> {};

/// The connection probe's answer has changed; true is connected.
struct InternetStateChanged : Signal<bool> {};
/// Request: probe the connection now.
struct RefreshConnectionStatus : Signal<> {};

/// Request: ask for the notification permission if that is due.
struct NotificationPermissionRequest : Signal<> {};
/// The permission prompt is due.
struct NotificationPermissionRequestAccepted : Signal<> {};
/// The player should now be asked for a name and an avatar.
struct ProfileCreationActivated : Signal<> {};

}  // namespace od
