#pragma once

namespace od {

/// A component under the app's root that takes part in the end of loading. Every manager gets the first step, in
/// hierarchy order, before any gets the second.
class IManager {
public:
    virtual ~IManager() = default;

    /// Remote values are final from here on.
    virtual void OnRemoteConfigLoaded() {}
    /// Other managers may be asked from here on.
    virtual void Initialize() {}
};

}  // namespace od
