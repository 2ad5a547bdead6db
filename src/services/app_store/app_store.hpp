#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.hpp"

namespace od::services {

OD_ENUM(ReviewError, NoError, StoreNotFound, RequestFailed, LaunchFailed);

/// The store from which the game was installed. Every callback comes on the main thread, in a later frame.
class AppStore {
public:
    virtual ~AppStore() = default;

    /// Asks for a ticket that is good for one rating prompt.
    virtual void RequestReviewFlow(std::function<void(ReviewError, const std::string& ticket)> done) = 0;
    /// The store decides whether the prompt appears, and does not tell.
    virtual void LaunchReviewFlow(const std::string& ticket, std::function<void(ReviewError)> done) = 0;
    virtual void OpenStorePage(const std::string& applicationId) = 0;
};

}  // namespace od::services
