#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/scene/scope.hpp"
#include "sdk/core/identity/att_status.hpp"

namespace od::sdk {

OD_ENUM(GDPRComplianceResult, Unknown = 0, Applies = 1, DoesNotApply = 2);

/// Finds out whether GDPR applies where the player is.
class GDPRPlatformBase : public Scope {
public:
    static constexpr const char* kUnknownCountry = "ZZ";

    virtual void Initialize() = 0;
    /// Must answer, if only with `Unknown`, as loading waits for it. The answer may come inside the call.
    virtual void Fetch() = 0;

    /// With the country's code.
    Event<GDPRComplianceResult, std::string> OnGdprComplianceResult;
};

/// The phone's tracking-permission prompt.
class ATTPlatformBase : public Scope {
public:
    virtual void Initialize() = 0;
    virtual ATTStatus GetATTStatus() const = 0;
    /// `onComplete` may be empty.
    virtual void ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) = 0;
};

}  // namespace od::sdk
