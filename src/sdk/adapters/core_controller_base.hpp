#pragma once

#include "engine/scene/scope.hpp"

namespace od::sdk {

enum class InitializeStatus { None = 0, InitializeWorking = 1, Initialized = 2, NotInitialized = 3 };

/// Starts one outside SDK exactly once, for all the adapters that need it. An engine module: `Use<Controller>()`.
class CoreControllerBase : public Scope {
public:
    bool IsInitialized() const { return _status == InitializeStatus::Initialized; }

protected:
    InitializeStatus _status = InitializeStatus::None;
};

}  // namespace od::sdk
