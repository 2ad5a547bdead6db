#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace od::sdk {

/// A manager's short message to the player.
class InfoDialogPanel final : public Component {
public:
    void ShowInfoMessage(const std::string& message) { _message = message; }
    const std::string& Message() const { return _message; }

private:
    std::string _message;
};

}  // namespace od::sdk
