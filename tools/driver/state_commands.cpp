#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/core/save/save_definition.hpp"

namespace od::drive {

void AddSavedCommand(Driver& driver) {
    driver.AddCommand("saved", [](const Data& request, Json& answer) {
        const auto name = request["class"].As<std::string>();
        const sdk::SaveDefinition* save = sdk::SaveClassList::Find(name);
        if (!save) throw CommandError("unknown save class " + name);
        answer["values"] = Json::parse(save->ValuesAsJson());
    });
}

void AddRemoteKeysCommand(Driver& driver) {
    driver.AddCommand("remoteKeys", [](const Data& /*request*/, Json& answer) {
        for (const sdk::RemoteKey& key : Use<sdk::RemoteConfigRegistry>().Keys()) answer["keys"].push_back(key.Name());
    });
}

}  // namespace od::drive
