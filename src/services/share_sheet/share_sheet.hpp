#pragma once

#include <string>

namespace od::services {

/// Lets the player pass a text on to another application. The game goes on meanwhile and learns nothing of it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const std::string& text) = 0;
};

}  // namespace od::services
