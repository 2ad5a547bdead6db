#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

class UIFrame;
class UISettings;
enum class AppState : int;
enum class CustomButtonType : int;
enum class GameplayProcessPriority : int;
enum class MenuProcessPriority;
enum class ScreenId : int;

/// Turns the game's signals into screens: at once, or in their turn through the process queues. It also keeps the
/// input block, checks the installed version when loading ends, and asks for a rating at the right moment.
///
/// Create it before anything that may ask for a popup, so that it and its queues hear of a new app state first.
class UIManager final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    /// Once, when the managers that the screens rely on exist.
    void CreateScreens(const UISettings& settings);

    /// The popup counts as running until it has fully closed.
    void EnqueuePopupToMenuProcessQueue(MenuProcessPriority priority, ScreenId id,
                                        WindowPropertiesPtr properties = nullptr);

private:
    void ListenForFlow();
    void ListenForWindows();
    void ListenForMenuPopups();
    template <class S>
    void OpenOn(ScreenId id);

    void OnAppStateChanged(AppState state);
    void OnButtonClicked(CustomButtonType type);
    void OnForcedPopup(ScreenId id, const WindowPropertiesPtr& properties);
    void OnLoadingFinished();
    void EnqueueGameplayPopup(GameplayProcessPriority priority, ScreenId id, const WindowPropertiesPtr& properties);
    /// A request for a popup, which a showing of it with the same properties meets: one that is on show when the
    /// request is made, or one that begins afterwards, by a button or by another request.
    struct PopupRequest {
        ScreenId id;
        WindowPropertiesPtr properties;
        /// Whether a showing has met it since it was made; none for a screen that is not registered.
        std::shared_ptr<const bool> met;
    };
    /// None when what is on show meets it already. Otherwise the screen watches for its showings from now on.
    std::optional<PopupRequest> RequestPopup(ScreenId id, WindowPropertiesPtr properties);
    Routine OpenInLevel(PopupRequest request, Action complete);
    /// Also one on its way in or out.
    bool IsPopupShown() const;
    void OpenQueuedPopup(const PopupRequest& request, const Action& complete);
    void OutsideStateChange(Action action);
    void RefreshInputBlock();

    Handle<UIFrame> _uiFrame;
    /// An id may hold the block several times.
    std::vector<std::string> _blockIds;
    AppState _appState{};
    bool _isChangingState = false;
};

}  // namespace od
