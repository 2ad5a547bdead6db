/*
 * Registers screens by id and passes show and hide requests on to the hooks of the derived layer.
 * A registration owns the listeners on its screen, and erasing it ends them; a destroyed screen
 * unregisters itself through one of them. Requests by id look the screen up first, and HideAll
 * works from the screens shown at that moment.
 */
#include "ui/framework/screens/ui_layer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace od {

bool AUILayer::RegisterScreen(AUIScreenController& screen) {
    const ScreenId id = screen.GetScreenId();
    if (IsScreenRegistered(id)) {
        Log::Error("[AUILayerController] Screen controller already registered for id: {}", EnumName(id));
        return false;
    }
    _registeredScreens.push_back({id, screen, std::make_unique<Scope>()});
    // The Scope lies on the heap, so this reference holds even if ProcessScreenRegister adds
    // screens and the vector moves its entries.
    Scope& listeners = *_registeredScreens.back().listeners;
    listeners.Listen(screen.ScreenDestroyed, [this, id] { UnregisterScreen(id); });
    ProcessScreenRegister(screen, listeners);
    return true;
}

void AUILayer::UnregisterScreen(ScreenId id) {
    const auto entry = std::ranges::find(_registeredScreens, id, &Registration::id);
    if (entry == _registeredScreens.end()) {
        Log::Error("[AUILayerController] Screen controller not registered for id: {}", EnumName(id));
        return;
    }
    const Handle<AUIScreenController> screen = entry->screen;
    // The handle is copied out first, as erasing destroys the entry. The hook then runs with the
    // id already free, so FindScreen gives null for it.
    _registeredScreens.erase(entry);
    if (screen) ProcessScreenUnregister(*screen);
}

void AUILayer::UnregisterAll() {
    while (!_registeredScreens.empty()) UnregisterScreen(_registeredScreens.back().id);
}

AUIScreenController* AUILayer::FindScreen(ScreenId id) const {
    const auto entry = std::ranges::find(_registeredScreens, id, &Registration::id);
    return entry == _registeredScreens.end() ? nullptr : entry->screen.Get();
}

std::vector<AUIScreenController*> AUILayer::ShownScreens() const {
    std::vector<AUIScreenController*> shown;
    for (const Registration& entry : _registeredScreens) {
        if (entry.screen && entry.screen->IsShown()) shown.push_back(entry.screen.Get());
    }
    return shown;
}

void AUILayer::ShowScreenById(ScreenId id, ScreenPropertiesPtr properties) {
    if (auto* screen = FindScreen(id)) {
        // Properties that the screen does not accept end the call without a log entry here.
        if (screen->Accepts(properties)) ShowScreen(*screen, std::move(properties));
    } else {
        Log::Error("[AUILayerController] Screen ID {} not registered{}!", EnumName(id),
                   properties ? "" : " to this layer");
    }
}

void AUILayer::HideScreenById(ScreenId id, bool animate) {
    if (auto* screen = FindScreen(id)) {
        HideScreen(*screen, animate);
    } else {
        Log::Error("[AUILayerController] Could not hide Screen ID {} as it is not registered to this layer!",
                   EnumName(id));
    }
}

void AUILayer::HideAll(bool animate) {
    for (auto* screen : ShownScreens()) screen->Hide(animate);
}

}  // namespace od
