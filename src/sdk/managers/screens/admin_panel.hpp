#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"

namespace od::sdk {

/// Lists, for developers, the ids that the services report while the game runs.
class AdminPanel final : public Component {
public:
    struct Line {
        std::string title;
        std::string message;
    };

    void AddAdminPanelItemWithLineItem(std::string title, std::string message) {
        _lines.push_back({std::move(title), std::move(message)});
    }
    const std::vector<Line>& Lines() const { return _lines; }
    void Show() { _isShown = true; }
    bool IsShown() const { return _isShown; }

private:
    bool _isShown = false;
    std::vector<Line> _lines;
};

}  // namespace od::sdk
