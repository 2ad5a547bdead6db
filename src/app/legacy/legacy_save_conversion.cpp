#include "app/legacy/legacy_save_conversion.hpp"

#include <set>

#include "app/legacy/legacy_storage.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od::legacy {
namespace {

using sdk::SaveDefinition;
using sdk::SaveManager;

Handle<LegacySaveConversion> instance;

/// All of the text or, when that throws, none of it.
void ReadWhole(const SaveDefinition& definition, std::string_view text) {
    std::vector<std::string> before;
    for (const auto& member : definition.members) before.push_back(member.toText());
    try {
        definition.readLegacyText(text);
    } catch (...) {
        for (std::size_t index = 0; index < before.size(); ++index) {
            definition.members[index].read(Data::Parse(before[index], definition.members[index].key));
        }
        throw;
    }
}

void ConvertClass(const SaveDefinition& definition) {
    const std::string key(definition.Key());
    const std::string text = LegacyStorage::Load(key);
    if (text.empty()) return;
    // What the old text lacks keeps its stored value, rather than going back to its default.
    SaveManager::LoadDatabaseForLegacyConversion(definition.type);
    ReadWhole(definition, text);
    if (SaveManager::SaveClassForLegacyConversion(definition.type)) LegacyStorage::Delete(key);
}

}  // namespace

void LegacySaveConversion::OnCreate() {
    if (instance) return Destroy();
    instance = this;
    std::set<std::string_view> customKeys;
    for (const SaveDefinition& definition : sdk::SaveClassList::All()) {
        if (!definition.customKeyName.empty() && !customKeys.insert(definition.customKeyName).second) {
            Log::Error("Duplicated CustomKeyName at SaveDefinitionClassAttribute is : {}", definition.customKeyName);
        }
        try {
            ConvertClass(definition);
        } catch (const std::exception& error) {
            Log::Error("The old save of {} was not converted and is kept: {}", definition.Key(), error.what());
        }
    }
}

}  // namespace od::legacy
