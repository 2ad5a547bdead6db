/*
 * Keeps a map of texts in memory and rewrites the whole JSON file on each change. Reads are served
 * from the map; the file is read only in the constructor.
 */
#include "services/secure_storage/local_secure_storage.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::services {

SecureStorage& SecureStorage::Current() {
    Engine& engine = Engine::Current();
    if (SecureStorage* installed = engine.Find<SecureStorage>()) return *installed;
    return engine.Install<SecureStorage, LocalSecureStorage>(engine.DataDir() / "services" / "secure_storage.json");
}

LocalSecureStorage::LocalSecureStorage(std::filesystem::path file) : _file(std::move(file)) {
    // Moving the damaged file away keeps its content from being replaced by the next `Write`.
    const auto setAside = [this](const std::exception& error) {
        Log::Error("{}; moved aside as {}", error.what(), MoveAside(_file).filename().string());
    };
    try {
        const auto text = ReadFile(_file, kLargestStateFile);
        // Without any text to read, the storage starts empty.
        if (text) _values = FromJson<Values>(Data::Parse(*text, _file.string()));
    } catch (const DataError& error) {
        setAside(error);
    } catch (const MisshapenFileError& error) {
        setAside(error);
    }
}

void LocalSecureStorage::Set(const std::string& key, const std::string& text) {
    _values[key] = text;
    Write();
}

void LocalSecureStorage::Remove(const std::string& key) {
    _values.erase(key);
    Write();
}

void LocalSecureStorage::Clear() {
    _values.clear();
    Write();
}

void LocalSecureStorage::Write() const {
    ReplaceFile(_file, ToJson(_values));
}

}  // namespace od::services
