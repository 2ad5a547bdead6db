#include "game/registration.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_definition.hpp"

namespace od {

void RegisterSaves() {
    using sdk::SaveClassList;

    // The SDK. The player's identity comes first, as it names the database.
    SaveClassList::Register<sdk::UserUtilsSave>();
    SaveClassList::Register<sdk::DeviceUtilsSave>();

    // The game.
}

}  // namespace od
