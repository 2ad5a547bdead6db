#pragma once

#include "engine/core/enum_names.hpp"

namespace od::sdk {

/// The answer to the tracking-transparency prompt.
OD_ENUM(ATTStatus, NotAvailable = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3);

}  // namespace od::sdk
