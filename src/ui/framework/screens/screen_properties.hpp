#pragma once

#include <concepts>
#include <memory>

namespace od {

/// What becomes of a window that is opened while another is current.
enum class WindowPriority { ForceForeground, Enqueue };

/// Where a panel is drawn. `MainMenuScroll` and `None` lie under the popups and the input blocker, the others above.
enum class PanelPriority { None, Prioritary, Tutorial, Blocker, MainMenuScroll, AnimationLayer };

/// What a screen is opened with. A screen's own record derives from one of the two below, and can be made without
/// arguments: that is what the screen sees until it is given one.
struct ScreenProperties {
    virtual ~ScreenProperties() = default;
    /// Whether a screen opened with `other` shows what it shows with this. A record that its maker builds afresh for
    /// every request compares its fields; any other is only itself.
    virtual bool SameAs(const ScreenProperties& other) const { return this == &other; }
};

struct WindowProperties : ScreenProperties {
    /// Hidden when a window that is no popup opens over it.
    bool hideOnForegroundLost = true;
    WindowPriority windowQueuePriority = WindowPriority::ForceForeground;
    /// Leaves the window beneath in view, darkened.
    bool isPopup = false;
    /// Makes the three above replace the window's own from now on; otherwise they are ignored.
    bool suppressTemplateProperties = false;
};

struct PanelProperties : ScreenProperties {
    PanelPriority priority = PanelPriority::None;
};

using ScreenPropertiesPtr = std::shared_ptr<const ScreenProperties>;
using WindowPropertiesPtr = std::shared_ptr<WindowProperties>;

/// Two requests for one screen show the same thing: both without properties, or with records that are the same.
inline bool SameProperties(const ScreenProperties* one, const ScreenProperties* other) {
    if (!one || !other) return one == other;
    return one->SameAs(*other);
}

/// Turns a record into what the frame, the queues and the signals pass around.
template <std::derived_from<ScreenProperties> TProps>
std::shared_ptr<TProps> Share(TProps properties) {
    return std::make_shared<TProps>(std::move(properties));
}

}  // namespace od
