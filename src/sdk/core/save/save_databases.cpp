/*
 * Tracks which record of which open database holds each class's values, and moves those values
 * between memory and disk as texts. A class is attached first, which files a `Place` for its type
 * and mode; reads, writes and deletions then find the record through `PlaceOf`. Writing works out
 * what differs from the record and merges only that, in one transaction for each database. Changes
 * to a database run through `Change`, which reports damaged files that were set aside.
 */
#include "sdk/core/save/save_databases.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/save/save_notices.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"

namespace od::sdk {
namespace {

/// False, after a log line, when `action` failed.
bool Attempt(std::string_view operation, const auto& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        SDKLog::Error(error.what(), operation);
        return false;
    }
}

void ReadMember(const SaveDefinition& definition, const SavedMember& member, std::string_view text) {
    // A read can throw with part of the value already changed. The text from before is therefore
    // kept and read back on failure, which gives the member its old value rather than a mixture.
    const std::string before = member.toText();
    const std::string source = fmt::format("{}.{}", definition.Name(), member.key);
    if (Attempt("Load", [&] { member.read(Data::Parse(text, source)); })) return;
    Attempt("Load", [&] { member.read(Data::Parse(before, source)); });
}

/// Of what opening a database set aside, the player is sent to the database itself rather than to its journal: that
/// holds their progress, whichever is larger.
std::optional<std::filesystem::path> MainAside(const std::filesystem::path& database,
                                               std::span<const std::filesystem::path> setAside) {
    if (setAside.empty()) return std::nullopt;
    // For a database `a.db` this matches names that start with `a.db.unreadable`, whatever
    // follows; if none does, the first file set aside is taken.
    const std::string ownName = database.filename().string() + ".unreadable";
    const auto own = std::ranges::find_if(
        setAside, [&](const std::filesystem::path& aside) { return aside.filename().string().starts_with(ownName); });
    return own == setAside.end() ? setAside.front() : *own;
}

void WarnOfRefusedWrite(bool isRestoring, bool isValid, SaveDatabases::Members members) {
    std::string names;
    for (const SavedMember& member : members) names += member.key + " - ";
    const auto word = [](bool value) { return value ? "True" : "False"; };
    Log::Warning("Couldn't save. IsRestoring : {} - IsValid : {} Members : {}", word(isRestoring), word(isValid),
                 names);
}

}  // namespace

void SaveDatabases::OpenLocal(const SaveDefinition& definition, bool createsRecord) {
    Attach(definition, SaveFieldType::Local,
           Open(DatabaseFile(definition, SaveFieldType::Local, UserUtils::ConstantUserId())), createsRecord);
}

void SaveDatabases::AttachSynced(const SaveDefinition& definition, std::shared_ptr<RecordStore> database) {
    Attach(definition, SaveFieldType::Synced, std::move(database));
}

std::shared_ptr<RecordStore> SaveDatabases::Open(const std::filesystem::path& file) {
    // The null entry goes in before the opening is tried. If that throws, the null stays, and
    // later calls return it without another try until `CloseAll` empties the map.
    const auto [entry, isNew] = _localDatabases.try_emplace(file);
    if (!isNew) return entry->second;
    // Happens once in this object's life, since `CloseAll` does not reset the flag, and before the
    // opening below, which reports by itself what it sets aside.
    if (!std::exchange(_isUnseenTold, true)) Use<SaveNotices>().TellOfUnseen(file.parent_path());
    try {
        entry->second = std::make_shared<RecordStore>(file, Settings::Get().Secrets["SaveKey"]);
        SDKLog::Info("Database file created: " + file.filename().string());
        _unopened.erase(file);
        if (const auto aside = MainAside(file, entry->second->SetAside())) {
            Use<SaveNotices>().Report(SaveTrouble::SetAside, *aside, entry->second->SetAside());
        }
    } catch (const StorageError& error) {
        SDKLog::Error(fmt::format("{}. Nothing will be saved until the next start.", error.what()));
        _unopened[file] = error.what();
        Use<SaveNotices>().Report(SaveTrouble::NotKept, file);
    }
    return entry->second;
}

void SaveDatabases::Attach(const SaveDefinition& definition, SaveFieldType mode, std::shared_ptr<RecordStore> database,
                           bool createsRecord) {
    const std::string userId = UserUtils::ConstantUserId();
    // The place is filed even when `database` is null, so that `IsAttached` can tell that opening
    // was tried. Attaching again replaces the place of the same type and mode.
    Place& place = _places[{definition.type, mode}] = {std::move(database), RecordId(definition, mode, userId), userId};
    if (!createsRecord || !place.database || place.Record() || definition.members.empty()) return;
    // Merging a record with an owner but no entries creates it empty, so `HasLocalValues` is still
    // false afterwards.
    const auto create = [&] { place.database->Merge(place.recordId, {.ownerId = userId}); };
    if (Attempt("Attach", [&] { Change(*place.database, DatabaseFile(definition, mode, place.ownerId), create); })) {
        SDKLog::Info("Record was not found and has been created: " + place.recordId);
    }
}

bool SaveDatabases::IsAttached(const SaveDefinition& definition, SaveFieldType mode) const {
    return _places.contains({definition.type, mode});
}

bool SaveDatabases::HasLocalValues(const SaveDefinition& definition) const {
    const SavePrefRecord* record = PlaceOf(definition, SaveFieldType::Local).Record();
    return record && !record->entries.empty();
}

const SaveDatabases::Place& SaveDatabases::PlaceOf(const SaveDefinition& definition, SaveFieldType mode) const {
    // A class that was never attached gets this empty place, whose `Record()` is null, so callers
    // treat it like a database that did not open.
    static const Place nowhere;
    const auto found = _places.find({definition.type, mode});
    return found == _places.end() ? nowhere : found->second;
}

// The places share ownership of the databases, so both maps must be emptied before a local one is
// let go; a synced one lives on while its supplier holds it. What is owed, failing or unopened
// stays noted.
void SaveDatabases::CloseAll() {
    _places.clear();
    _localDatabases.clear();
}

void SaveDatabases::Checkpoint() {
    for (const auto& [file, database] : _localDatabases) {
        if (!database) continue;
        try {
            Change(*database, file, [&] { database->Checkpoint(); });
        } catch (const UnwritableDatabase& error) {
            // What was written is in the journal all the same, and the next fold tries again.
            SDKLog::Warning(error.what(), "Checkpoint");
        } catch (const StorageError& error) {
            SDKLog::Error(error.what(), "Checkpoint");
        }
    }
}

void SaveDatabases::Change(RecordStore& database, const std::filesystem::path& file,
                           const std::function<void()>& change) {
    // `SetAside()` still lists earlier files, so only what `change` adds is reported: with 1
    // before and 3 after, the last 2. An exception from `change` passes to the caller.
    const std::size_t asideBefore = database.SetAside().size();
    change();
    const auto setAside = std::span(database.SetAside()).subspan(asideBefore);
    if (const auto aside = MainAside(file, setAside))
        Use<SaveNotices>().Report(SaveTrouble::SetAside, *aside, setAside);
}

void SaveDatabases::Read(const SaveDefinition& definition, Members members) const {
    const SavePrefRecord* record = PlaceOf(definition, SaveFieldType::Local).Record();
    if (!record) return;
    for (const SavedMember& member : members) {
        const auto entry = record->entries.find(member.key);
        if (entry != record->entries.end()) ReadMember(definition, member, entry->second);
    }
}

// Has three outcomes that `Write` tells apart: nothing when writing is refused, a record without
// entries when all is stored already, and otherwise the entries that differ.
std::optional<SavePrefRecord> SaveDatabases::ChangesOf(const Writing& writing, SaveFieldType mode) {
    const SaveDefinition& definition = *writing.definition;
    const bool isLocal = mode == SaveFieldType::Local;
    const Place& place = PlaceOf(definition, mode);
    const std::filesystem::path file = DatabaseFile(definition, mode, place.ownerId);
    // Every class of a file that could not be opened fails alike, at every save: the first says it for all of them.
    if (!place.database && !definition.members.empty() && _unopened.contains(file)) {
        if (_reportedUnopened.insert(file).second) {
            Log::Error("Attempted to write to {} file but failed because file is null ({}). Class : {}",
                       isLocal ? "local" : "synced", _unopened.at(file), definition.qualifiedName);
        }
        return std::nullopt;
    }
    if (!place.database || definition.members.empty()) {
        Log::Error("Attempted to write to {} file but failed because file is null. Class : {}",
                   isLocal ? "local" : "synced", definition.qualifiedName);
        return std::nullopt;
    }
    // A synced record can be taken away in the cloud; a local one that could not be created yet is created now.
    const SavePrefRecord* record = place.Record();
    // Without a record, a local write goes ahead and the merge creates it, while a synced one is
    // refused.
    const bool isValid = record || isLocal;
    if (IsRestoring() || !isValid) {
        WarnOfRefusedWrite(IsRestoring(), isValid, writing.members);
        return std::nullopt;
    }
    // Compares texts, not values. Without a record nothing counts as stored, so a first local
    // write carries every member it was given.
    const auto isStored = [record](const std::string& key, const std::string& text) {
        if (!record) return false;
        const auto entry = record->entries.find(key);
        return entry != record->entries.end() && entry->second == text;
    };
    SavePrefRecord changes{.ownerId = place.ownerId};
    for (const SavedMember& member : writing.members) {
        // The local record takes members of both modes, the synced one only synced members.
        if (!isLocal && member.mode != SaveFieldType::Synced) continue;
        if (std::string text = member.toText(); !isStored(member.key, text))
            changes.entries[member.key] = std::move(text);
    }
    return changes;
}

bool SaveDatabases::Write(const SaveDefinition& definition, SaveFieldType mode, Members members) {
    return Write(mode, std::array{Writing{&definition, members}}).front();
}

std::vector<bool> SaveDatabases::Write(SaveFieldType mode, std::span<const Writing> writings) {
    /// What goes into one file, and whose it is.
    struct Batch {
        std::filesystem::path file;
        RecordStore::Records changes;
        std::vector<std::size_t> writings;
    };
    std::vector<bool> held(writings.size(), false);
    // What a class owes is its local record, which the next start reads, and only a write of all its members pays it.
    const bool owes = mode == SaveFieldType::Local;
    // Only a write of as many members as the class has clears its debt. After a write of 2 out of
    // 5, the other 3 may still be outdated on disk, so the class stays in `_owed`.
    const auto hold = [&](std::size_t index) {
        held[index] = true;
        const SaveDefinition& definition = *writings[index].definition;
        if (owes && writings[index].members.size() == definition.members.size()) _owed.erase(definition.type);
    };
    // Keyed by the store, so that classes whose records share a file end up in one `Merge`.
    std::map<RecordStore*, Batch> batches;
    for (std::size_t index = 0; index < writings.size(); ++index) {
        std::optional<SavePrefRecord> changes = ChangesOf(writings[index], mode);
        // A refusal, as during a restore, adds nothing to `_owed`, which takes only merges that
        // failed.
        if (!changes) continue;
        if (changes->entries.empty()) {
            hold(index);
            continue;
        }
        const SaveDefinition& definition = *writings[index].definition;
        const Place& place = PlaceOf(definition, mode);
        Batch& batch = batches[place.database.get()];
        batch.file = DatabaseFile(definition, mode, place.ownerId);
        // Two writings can name the same record: `try_emplace` keeps what the first put there, and
        // for a key in both the later text wins, so 5 and then 7 stores 7.
        auto& record =
            batch.changes.try_emplace(place.recordId, SavePrefRecord{.ownerId = place.ownerId}).first->second;
        for (auto& [key, text] : changes->entries) record.entries.insert_or_assign(key, std::move(text));
        batch.writings.push_back(index);
    }
    for (auto& [database, batch] : batches) {
        try {
            Change(*database, batch.file, [&] { database->Merge(batch.changes); });
            // Ends the run of failures, so that the next one is logged and reported again.
            _failing.erase(batch.file);
            for (const std::size_t index : batch.writings) hold(index);
        } catch (const std::exception& error) {
            // The batch is all or none, so every class in it now owes its local record. For a
            // synced write `owes` is false and nothing is noted.
            for (const std::size_t index : batch.writings) {
                if (owes) _owed.insert(writings[index].definition->type);
            }
            // Each save tries again, and says so only when writing had worked since the last time.
            if (_failing.insert(batch.file).second) {
                SDKLog::Error(error.what(), "Write");
                Use<SaveNotices>().Report(SaveTrouble::NotKept, batch.file);
            }
        }
    }
    return held;
}

// Does not ask `IsRestoring`, unlike `Write`, so values can go into the local record while a
// restore runs. The members in memory do not change until `Read` is called.
void SaveDatabases::MergeIntoLocal(const SaveDefinition& definition, const SavePrefRecord& source) {
    const Place& place = PlaceOf(definition, SaveFieldType::Local);
    if (!place.database) return;
    Attempt("Restore", [&] {
        Change(*place.database, DatabaseFile(definition, SaveFieldType::Local, place.ownerId),
               [&] { place.database->Merge(place.recordId, source); });
    });
}

void SaveDatabases::DeleteLocal(const SaveDefinition& definition, Members members) {
    std::vector<std::string> keys;
    for (const SavedMember& member : members) keys.push_back(member.key);
    RemoveLocalEntries(definition, keys);
}

void SaveDatabases::ClearLocal(const SaveDefinition& definition) {
    const SavePrefRecord* record = PlaceOf(definition, SaveFieldType::Local).Record();
    if (!record) return;
    // The keys are copied out first, because the removal changes the very record they come from.
    std::vector<std::string> keys;
    for (const auto& entry : record->entries) keys.push_back(entry.first);
    RemoveLocalEntries(definition, keys);
}

void SaveDatabases::RemoveLocalEntries(const SaveDefinition& definition, std::span<const std::string> keys) {
    const Place& place = PlaceOf(definition, SaveFieldType::Local);
    if (!place.database) return;
    Attempt("Delete", [&] {
        Change(*place.database, DatabaseFile(definition, SaveFieldType::Local, place.ownerId),
               [&] { place.database->RemoveEntries(place.recordId, keys); });
    });
}

void SaveDatabases::RequestRestoreStart() {
    VireoMainThreadDispatcher::Enqueue(Guard([this] {
        // Only the first of overlapping restores raises the event. Its handlers run before the
        // count rises, so a `Write` they make is not yet refused for restoring.
        if (!IsRestoring()) {
            UserUtils::CheckUserId();
            Log::Warning("Restoring has started!");
            SaveManager::OnRestoreStarted.Raise();
        }
        ++_restores;
    }));
}

void SaveDatabases::RequestRestoreFinish() {
    VireoMainThreadDispatcher::Enqueue(Guard([this] {
        // The floor at 0 keeps a surplus finish from cancelling a later start. With two
        // overlapping restores the count goes 1, 2, 1, 0, and the event waits for the 0, when
        // `Write` no longer refuses for restoring.
        _restores = std::max(_restores - 1, 0);
        if (IsRestoring()) return;
        Log::Warning("Restoring has finished!");
        SaveManager::OnRestoreFinished.Raise();
    }));
}

}  // namespace od::sdk
