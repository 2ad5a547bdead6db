#include "app/legacy/legacy_save_conversion.hpp"

#include <set>

#include "app/legacy/legacy_storage.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/save/save_notices.hpp"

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

/// Where the class's old text lies. Preferences that were damaged and set aside took with them the key that remembers
/// the method, and the preference form that its absence means would leave an old file unread for ever. Such a file is
/// read while the database holds nothing of the class, which is all that it could be written over; once it holds
/// values, the file may be what an old switch of methods left behind, older than them, and is left alone.
SaveMethodType MethodOf(const SaveDefinition& definition, const std::string& key) {
    if (LegacyStorage::IsSaveMethodTypeRemembered() || !LegacyStorage::HasSaveFile(key) ||
        !Use<Preferences>().GetString(key).empty()) {
        return LegacyStorage::GetLastSaveMethodType();
    }
    SaveManager::LoadDatabaseForLegacyConversion(definition.type);
    if (!SaveManager::HasStoredValuesForLegacyConversion(definition.type)) return SaveMethodType::File;
    Log::Warning(
        "An old save of {} lies in {}.bin, and is left unread: the preferences that told whether it was still "
        "to be read are lost, and what was saved since may be newer",
        key, key);
    return SaveMethodType::Preferences;
}

/// Answers whether the class has an old text that can be read; one that cannot is set aside, or it would be met at
/// every start for ever.
bool Read(const SaveDefinition& definition, const std::string& key, SaveMethodType method) {
    try {
        const std::string text = LegacyStorage::Load(key, method);
        if (text.empty()) return false;
        // What the old text lacks keeps its stored value, rather than going back to its default.
        SaveManager::LoadDatabaseForLegacyConversion(definition.type);
        ReadWhole(definition, text);
        return true;
    } catch (const std::exception& error) {
        const std::filesystem::path aside = LegacyStorage::SetAside(key, method);
        Log::Error("The old save of {} cannot be read and is kept aside in {}: {}", key, aside.string(), error.what());
        Use<sdk::SaveNotices>().Report(sdk::SaveTrouble::SetAside, aside);
        return false;
    }
}

void ConvertClass(const SaveDefinition& definition) {
    const std::string key(definition.Key());
    const SaveMethodType method = MethodOf(definition, key);
    if (Read(definition, key, method) && SaveManager::SaveClassForLegacyConversion(definition.type)) {
        LegacyStorage::Delete(key, method);
    }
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
