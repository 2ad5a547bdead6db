#pragma once

#include "ui/framework/screens/screen_controller.hpp"

namespace od {

/// A screen of the window layer, where one is current at a time.
class WindowController : public AUIScreenController {
public:
    bool HideOnForegroundLost() const { return _flags.hideOnForegroundLost; }
    bool IsPopup() const { return _flags.isPopup; }
    WindowPriority GetWindowPriority() const { return _flags.windowQueuePriority; }
    /// Asks the layer to close this window.
    virtual void UI_Close() { CloseRequest.Raise(); }

protected:
    /// Set them in `OnCreate`: `Flags().windowQueuePriority = WindowPriority::Enqueue;`
    WindowProperties& Flags() { return _flags; }

private:
    void SetProperties(ScreenPropertiesPtr properties) final;
    void HierarchyFixOnShow() final { GetNode().MoveToFront(); }

    WindowProperties _flags;
};

/// The base of full-screen windows. It has no transitions until given some.
template <std::derived_from<WindowProperties> TProps = WindowProperties>
class AWindowController : public WithProperties<WindowController, TProps> {};

}  // namespace od
