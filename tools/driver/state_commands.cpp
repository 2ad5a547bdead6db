#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "engine/storage/record_store.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/settings.hpp"

namespace od::drive {

namespace {

const sdk::SaveDefinition& SaveClassOf(const Data& request) {
    const auto name = request["class"].As<std::string>();
    const sdk::SaveDefinition* save = sdk::SaveClassList::Find(name);
    if (!save) throw CommandError("unknown save class " + name);
    return *save;
}

}  // namespace

void AddSavedCommand(Driver& driver) {
    driver.AddCommand("saved", [](const Data& request, Json& answer) {
        const sdk::SaveDefinition& save = SaveClassOf(request);
        answer["values"] = Json::parse(save.ValuesAsJson());
        answer["later"] = Json::array();
        for (const sdk::SavedMember& member : save.members) {
            if (member.waitsForNextSave) answer["later"].push_back(member.key);
        }
    });
    // Read through a connection of its own, so that it is what a crash now would leave, and read only: a damaged file
    // is answered as an error and left for the game to meet.
    driver.AddCommand("stored", [](const Data& request, Json& answer) {
        const sdk::SaveDefinition& save = SaveClassOf(request);
        const std::string user = sdk::UserUtils::ConstantUserId();
        const RecordStore::Records records = RecordStore::ReadUntouched(
            sdk::DatabaseFile(save, sdk::SaveFieldType::Local, user), sdk::Settings::Get().Secrets["SaveKey"]);
        answer["values"] = Json::object();
        const auto record = records.find(sdk::RecordId(save, sdk::SaveFieldType::Local, user));
        for (const auto& [key, text] : record != records.end() ? record->second.entries : SavePrefRecord::Entries{}) {
            answer["values"][key] = Json::parse(text);
        }
    });
    // As a login that answers with another account does: the saves are that user's from here on.
    driver.AddCommand("user", [](const Data& request, Json& answer) {
        if (request.Has("id")) {
            if (!sdk::SaveManager::SwitchUser(request["id"].As<std::string>(), ""))
                throw CommandError("the id cannot name a file");
        }
        answer["id"] = sdk::UserUtils::ConstantUserId();
    });
}

void AddRemoteKeysCommand(Driver& driver) {
    driver.AddCommand("remoteKeys", [](const Data& /*request*/, Json& answer) {
        answer["ranges"] = Json::object();
        for (const sdk::RemoteKey& key : Use<sdk::RemoteConfigRegistry>().Keys()) {
            answer["keys"].push_back(key.Name());
            if (const auto& range = key.Range()) {
                const Json most = range->mostText.empty() ? Json() : Json(range->mostText);
                answer["ranges"][std::string(key.Name())] = Json::array({range->leastText, most});
            }
        }
    });
}

}  // namespace od::drive
