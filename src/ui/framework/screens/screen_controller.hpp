#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "app/signals/screen_id.hpp"
#include "engine/scene/node.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

class ATransitionComponent;

/// What windows, popups and panels have in common. Derive from `AWindowController`, `PopupBase` or `APanelController`.
///
/// A screen is made once, at start-up, on an inactive node that fills the canvas. Its `OnCreate` builds its view and
/// chooses flags and transitions, and need not call the base's; `OnStart` waits for the first showing.
class AUIScreenController : public Component {
public:
    /// The id that its node is named after; known from `OnCreate` on.
    ScreenId GetScreenId() const;
    /// From the end of the in-transition to the end of the out-transition.
    bool IsVisible() const { return _isVisible; }
    /// From the start of the in-transition to the end of the out-transition.
    bool IsShown() const { return _phase != Phase::Hidden; }
    /// Open, not closing, and showing what a request with `properties` asks for; one without any asks for nothing
    /// in particular.
    bool IsShowing(const ScreenProperties* properties) const;
    /// False, with an error in the log, for a record of another screen's type.
    bool Accepts(const ScreenPropertiesPtr& properties) const;
    /// Turns true once a showing begins of what a request with `properties` asks for, though it may have ended since.
    /// A newer watch for the same thing turns the older ones false again: a request that is kept in place of a newer
    /// one stands for it. The screen forgets a watch once nobody holds it.
    std::shared_ptr<const bool> WatchShowings(ScreenPropertiesPtr properties);

    // For the layers. Everyone else goes through `UIFrame`.

    /// Follows `OnCreate`.
    virtual void FinishCreation() { AddListeners(); }
    /// Without `properties` it keeps the last ones. False when they were refused.
    bool Show(ScreenPropertiesPtr properties = nullptr);
    /// Does nothing to a screen that is not shown.
    void Hide(bool animate);
    void OnDestroy() override;

    Event<> InTransitionFinished;
    Event<> OutTransitionFinished;
    Event<> CloseRequest;
    Event<> ScreenDestroyed;

protected:
    /// `SetAnimIn<SimpleFadeTransition>(TransitionDirection::In, 0.2f)`
    template <class Transition, class... Args>
    Transition& SetAnimIn(Args... args) {
        auto& transition = GetNode().Add<Transition>(std::move(args)...);
        _animIn = transition;
        return transition;
    }
    /// A screen that has one opens all over again, `On_UIOpen` included, whenever a popup above it closes.
    template <class Transition, class... Args>
    Transition& SetAnimOut(Args... args) {
        auto& transition = GetNode().Add<Transition>(std::move(args)...);
        _animOut = transition;
        return transition;
    }
    bool HasAnimIn() const { return static_cast<bool>(_animIn); }

    /// For what `On_UIOpen` starts and listens to: cleared before each opening and after closing.
    Scope& WhileOpen() { return _whileOpen; }

    /// Once, after `OnCreate`.
    virtual void AddListeners() {}
    /// At every showing, also when a popup above closes. The node may still be inactive.
    virtual void OnPropertiesSet() {}
    /// Once the in-transition has begun; without one, after `On_UIOpenAnimationCompleted`.
    virtual void On_UIOpen() {}
    virtual void On_UIOpenAnimationCompleted() {}
    /// Once the out-transition has begun; without one, after `On_UIClose`.
    virtual void WhileHiding() {}
    /// The node is inactive by now.
    virtual void On_UIClose() {}

    virtual void SetProperties(ScreenPropertiesPtr properties) { _properties = std::move(properties); }
    virtual void HierarchyFixOnShow() {}
    const ScreenProperties* StoredProperties() const { return _properties.get(); }

private:
    enum class Phase { Hidden, Open, Closing };
    struct Watch {
        std::weak_ptr<bool> met;
        ScreenPropertiesPtr properties;
    };

    virtual bool IsOwnType(const ScreenProperties& properties) const = 0;
    virtual const std::type_info& PropertiesType() const = 0;
    void Open();
    void StopTransitions();
    void OnTransitionInFinished();
    void OnTransitionOutFinished();
    /// What it shows now, or showed last, is what a request with `asked` asks for.
    bool Shows(const ScreenProperties* asked) const;
    void NoteShowing();

    Handle<ATransitionComponent> _animIn;
    Handle<ATransitionComponent> _animOut;
    ScreenPropertiesPtr _properties;
    std::vector<Watch> _watches;
    Scope _whileOpen;
    Phase _phase = Phase::Hidden;
    /// Counts the hidings, so that a showing notices when one of its hooks has closed the screen.
    int _hideCount = 0;
    bool _isVisible = false;
};

/// Gives a kind of screen its typed `Properties()`.
template <class Base, class TProps>
class WithProperties : public Base {
public:
    const TProps& Properties() const {
        static const TProps kNone;
        const ScreenProperties* stored = this->StoredProperties();
        return stored ? static_cast<const TProps&>(*stored) : kNone;
    }

private:
    bool IsOwnType(const ScreenProperties& properties) const final {
        return dynamic_cast<const TProps*>(&properties) != nullptr;
    }
    const std::type_info& PropertiesType() const final { return typeid(TProps); }
};

}  // namespace od
