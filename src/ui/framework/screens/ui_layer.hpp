#pragma once

#include <vector>

#include "ui/framework/screens/screen_controller.hpp"

namespace od {

/// Keeps screens of one kind by id. An unknown id is logged and the call is skipped.
class AUILayer : public Component {
public:
    /// False when the id is taken; the first screen keeps it.
    bool RegisterScreen(AUIScreenController& screen);
    void UnregisterScreen(ScreenId id);
    void UnregisterAll();
    bool IsScreenRegistered(ScreenId id) const { return FindScreen(id) != nullptr; }
    AUIScreenController* FindScreen(ScreenId id) const;
    /// In the order of registration.
    std::vector<AUIScreenController*> ShownScreens() const;

    void ShowScreenById(ScreenId id, ScreenPropertiesPtr properties = nullptr);
    void HideScreenById(ScreenId id, bool animate);
    /// Every screen that is shown, also one that is still on its way in.
    virtual void HideAll(bool animate);

private:
    struct Registration {
        ScreenId id;
        Handle<AUIScreenController> screen;
        std::unique_ptr<Scope> listeners;
    };

    /// Puts the screen's node in its place; `listeners` lasts as long as the registration.
    virtual void ProcessScreenRegister(AUIScreenController& screen, Scope& listeners) = 0;
    virtual void ProcessScreenUnregister(AUIScreenController& /*screen*/) {}
    virtual void ShowScreen(AUIScreenController& screen, ScreenPropertiesPtr properties) = 0;
    virtual void HideScreen(AUIScreenController& screen, bool animate) = 0;

    std::vector<Registration> _registeredScreens;
};

}  // namespace od
