#pragma once

#include <string>

#include "engine/core/data.hpp"

namespace od::sdk {

/// The remote store configuration.
struct IAPInfo {
    static IAPInfo Read(const Data& data);
    std::string ToJson() const;

    Data document;
};

}  // namespace od::sdk
