/*
 * Keeps a local record store in step with a file in a shared folder. Open gives out a database
 * whose session starts in its constructor and repeats one exchange: drop what the cloud deleted or
 * gave to another owner, upload local changes, then download. The state after the last finished
 * download, `_agreed`, tells a local change from an old value and a deletion in the cloud from a
 * record that is new here.
 */
#include "services/cloud_sync/local_cloud_sync.hpp"

#include <stdexcept>
#include <vector>

#include "engine/scene/engine.hpp"

namespace od::services {
namespace {

constexpr double kExchangeSeconds = 0.5;
constexpr int kCloudUnavailable = 1;

/// The entries of `record` that `known` lacks or has otherwise.
SavePrefRecord ChangesOf(SavePrefRecord record, const SavePrefRecord* known) {
    if (!known) return record;
    // With a=1, b=2 in `record` and a=1, b=3 in `known`, b=2 is left. An entry that `known` alone
    // holds is not reported.
    std::erase_if(record.entries, [known](const auto& entry) {
        const auto found = known->entries.find(entry.first);
        return found != known->entries.end() && found->second == entry.second;
    });
    return record;
}

class LocalSyncedDatabase final : public SyncedDatabase, Scope {
public:
    LocalSyncedDatabase(const std::filesystem::path& file, std::filesystem::path cloudFile, std::string_view key)
        : _copy(std::make_shared<RecordStore>(file, key)), _cloudFile(std::move(cloudFile)), _key(key) {
        StartSession();
    }

    const std::shared_ptr<RecordStore>& Records() const override { return _copy; }
    void StartSession() override {
        if (IsSessionActive()) return;
        _hasDownloaded = false;
        Restart(_session, RunSession());
    }
    void StopSession() override { _session.Stop(); }
    bool IsSessionActive() const override { return _session.IsActive(); }
    bool IsSubscribed() const override { return true; }
    bool HasUploaded() const override { return _copy->All() == _agreed; }
    bool HasDownloaded() const override { return _hasDownloaded; }

private:
    Routine RunSession() {
        // Gives the caller of Open time to subscribe before the first exchange raises events.
        co_await NextFrame();
        while (true) {
            Exchange();
            co_await RealSeconds(kExchangeSeconds);
        }
    }

    void Exchange() {
        std::vector<std::string> invalidated;
        try {
            RecordStore cloud(_cloudFile, _key);
            // Dropping comes first, or Upload would put a deleted record back into the cloud.
            // Upload precedes Download so that a local edit survives: with 3 agreed and in the
            // cloud and 5 in the copy, the cloud becomes 5 and Download finds nothing to change.
            DropInvalidated(cloud, invalidated);
            Upload(cloud);
            Download(cloud);
        } catch (const StorageError& error) {
            OnSessionError.Raise(kCloudUnavailable, error.what());
        }
        // Raised after an error too, since these records have already left the copy and `_agreed`
        // and would not be found again.
        for (const std::string& id : invalidated) OnRecordInvalidated.Raise(id);
    }

    void DropInvalidated(const RecordStore& cloud, std::vector<std::string>& invalidated) {
        // Walks a temporary copy, because the loop erases from `_agreed` itself.
        for (const auto& [id, agreed] : RecordStore::Records(_agreed)) {
            const SavePrefRecord* current = cloud.Find(id);
            if (current && current->ownerId == agreed.ownerId) continue;
            _copy->Remove(id);
            _agreed.erase(id);
            invalidated.push_back(id);
        }
    }

    void Upload(RecordStore& cloud) const {
        for (const auto& [id, record] : _copy->All()) {
            const auto agreed = _agreed.find(id);
            const SavePrefRecord changes = ChangesOf(record, agreed == _agreed.end() ? nullptr : &agreed->second);
            // A record without entries has no changes, so the second test is what creates it in
            // the cloud.
            if (!changes.entries.empty() || !cloud.Find(id)) cloud.Merge(id, changes);
        }
    }

    void Download(const RecordStore& cloud) {
        for (const auto& [id, record] : cloud.All()) {
            // Removed whole, so that the merge below does not mix the former owner's entries with
            // the new one's.
            if (const auto* held = _copy->Find(id); held && held->ownerId != record.ownerId) _copy->Remove(id);
            const SavePrefRecord changes = ChangesOf(record, _copy->Find(id));
            if (!changes.entries.empty() || !_copy->Find(id)) _copy->Merge(id, changes);
        }
        _agreed = _copy->All();
        _hasDownloaded = true;
    }

    std::shared_ptr<RecordStore> _copy;
    std::filesystem::path _cloudFile;
    std::string _key;
    /// What the copy and the cloud both held after the last exchange.
    RecordStore::Records _agreed;
    RoutineHandle _session;
    bool _hasDownloaded = false;
};

}  // namespace

CloudSync& CloudSync::Current() {
    Engine& engine = Engine::Current();
    if (CloudSync* installed = engine.Find<CloudSync>()) return *installed;
    return engine.Install<CloudSync, LocalCloudSync>(engine.DataDir() / "services" / "cloud_sync");
}

Routine LocalCloudSync::LogIn(std::string /*appId*/, std::string token) {
    co_await NextFrame();
    if (token.empty()) throw std::invalid_argument("The cloud refused an empty token.");
    _hasUser = true;
}

std::shared_ptr<SyncedDatabase> LocalCloudSync::Open(const std::filesystem::path& file, std::string_view key) {
    // The file name alone picks the cloud file, so copies in different folders meet there if their
    // names match.
    return std::make_shared<LocalSyncedDatabase>(file, _cloudFolder / file.filename(), key);
}

}  // namespace od::services
