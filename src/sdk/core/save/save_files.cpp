/*
 * Derives database paths and record ids from a save class, a field mode and a user id, and reads
 * user ids back out of the file names.
 */
#include "sdk/core/save/save_files.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kDefaultDatabase = "default";
constexpr std::string_view kExtension = ".db";

std::filesystem::path Folder() {
    return Engine::Current().DataDir() / "saves";
}

std::string_view Separator(SaveFieldType mode) {
    return mode == SaveFieldType::Local ? "_" : "Synced_";
}

}  // namespace

std::filesystem::path DatabaseFile(const SaveDefinition& definition, SaveFieldType mode, std::string_view userId) {
    const std::string_view name = definition.databaseName.empty() ? kDefaultDatabase : definition.databaseName;
    return Folder() / fmt::format("{}{}{}{}", name, Separator(mode), userId, kExtension);
}

std::string RecordId(const SaveDefinition& definition, SaveFieldType mode, std::string_view userId) {
    return fmt::format("{}_{}{}{}", userId, definition.Key(), Separator(mode),
                       Settings::Get().SelectedQorvaneBackendServerName);
}

std::vector<std::string> UserIdsWithDatabase() {
    // The prefix is "default_", which "defaultSynced_42.db" does not start with, so synced files
    // are left out.
    const std::string prefix = fmt::format("{}{}", kDefaultDatabase, Separator(SaveFieldType::Local));
    std::vector<std::string> ids;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
        const std::string name = entry.path().stem();
        // "default_42.db" yields "42"; a name ending in ".db-wal" has another extension and is
        // passed over.
        if (entry.path().extension() == kExtension && name.starts_with(prefix))
            ids.push_back(name.substr(prefix.size()));
    }
    return ids;
}

}  // namespace od::sdk
