#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/save/save_definition.hpp"

namespace od::sdk {

// Where a save class is stored. Players' files depend on every letter of these names.

/// "saves/default_<user>.db" or "saves/defaultSynced_<user>.db" in the data folder.
std::filesystem::path DatabaseFile(const SaveDefinition& definition, SaveFieldType mode, std::string_view userId);
/// "<user>_<class key>_<server>" or "<user>_<class key>Synced_<server>".
std::string RecordId(const SaveDefinition& definition, SaveFieldType mode, std::string_view userId);
/// The users who have a default local database on this device.
std::vector<std::string> UserIdsWithDatabase();

}  // namespace od::sdk
