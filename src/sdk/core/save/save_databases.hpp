#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/scope.hpp"
#include "engine/storage/record_store.hpp"
#include "sdk/core/save/save_definition.hpp"

namespace od::sdk {

/// The open save databases and the record of each class in them: the save manager's moving of values between memory
/// and disk. Failures are logged, not thrown.
class SaveDatabases : public Scope {
public:
    using Members = std::span<const SavedMember>;

    /// Opens the class's local database for the present user and finds or creates its record. Without
    /// `createsRecord`, a record that is not there is left to the next write, which makes it with the class's values in
    /// one transaction.
    void OpenLocal(const SaveDefinition& definition, bool createsRecord = true);
    /// Finds or creates the class's record in a synced database, which is written along from now on.
    void AttachSynced(const SaveDefinition& definition, std::shared_ptr<RecordStore> database);
    /// Whether opening was tried, successfully or not.
    bool IsAttached(const SaveDefinition& definition, SaveFieldType mode) const;
    void CloseAll();
    /// Folds the local databases' journals into their files.
    void Checkpoint();

    /// From the local record. A member that is missing or unreadable there keeps its value.
    void Read(const SaveDefinition& definition, Members members) const;
    /// Whether the local record holds any entry.
    bool HasLocalValues(const SaveDefinition& definition) const;
    /// Some of a class's members.
    struct Writing {
        const SaveDefinition* definition;
        Members members;
    };

    /// Writes those of `members` that belong in the record and differ from it. True when it now holds them all.
    bool Write(const SaveDefinition& definition, SaveFieldType mode, Members members);
    /// As the other, for several classes at once: those in one database file land in one transaction, all or none.
    /// Whether each record now holds its members.
    std::vector<bool> Write(SaveFieldType mode, std::span<const Writing> writings);
    /// The classes whose local record a write failed to change, as on a full disk, and that no write of all their
    /// members has held since.
    const std::set<std::type_index>& Owed() const { return _owed; }
    /// Adds or replaces entries of the local record.
    void MergeIntoLocal(const SaveDefinition& definition, const SavePrefRecord& source);
    void DeleteLocal(const SaveDefinition& definition, Members members);
    /// Also removes entries that no member has any longer.
    void ClearLocal(const SaveDefinition& definition);

    /// Counted. Each takes effect at the dispatcher's next run; in between, `Write` refuses.
    void RequestRestoreStart();
    void RequestRestoreFinish();
    bool IsRestoring() const { return _restores > 0; }

private:
    struct Place {
        /// Null when it could not be opened. It is not tried again, or defaults would be written over what it holds.
        std::shared_ptr<RecordStore> database;
        std::string recordId;
        std::string ownerId;

        const SavePrefRecord* Record() const { return database ? database->Find(recordId) : nullptr; }
    };

    std::shared_ptr<RecordStore> Open(const std::filesystem::path& file);
    void Attach(const SaveDefinition& definition, SaveFieldType mode, std::shared_ptr<RecordStore> database,
                bool createsRecord = true);
    const Place& PlaceOf(const SaveDefinition& definition, SaveFieldType mode) const;
    /// Runs a change of the database, and tells the player of a file that it found damaged and set aside.
    void Change(RecordStore& database, const std::filesystem::path& file, const std::function<void()>& change);
    /// What writing would change in the record; nothing, after a log line, when it may not be written.
    std::optional<SavePrefRecord> ChangesOf(const Writing& writing, SaveFieldType mode);
    void RemoveLocalEntries(const SaveDefinition& definition, std::span<const std::string> keys);

    std::map<std::filesystem::path, std::shared_ptr<RecordStore>> _localDatabases;
    std::map<std::pair<std::type_index, SaveFieldType>, Place> _places;
    int _restores = 0;
    /// Whether the saves set aside that the player has not seen a notice of yet were told of.
    bool _isUnseenTold = false;
    // For the log, which hears of a file that cannot be written once, not at every save. They outlast reopening.
    /// Why each file that could not be opened could not.
    std::map<std::filesystem::path, std::string> _unopened;
    std::set<std::filesystem::path> _reportedUnopened;
    /// Those whose last write failed.
    std::set<std::filesystem::path> _failing;
    std::set<std::type_index> _owed;
};

}  // namespace od::sdk
