#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.hpp"
#include "engine/scene/routine.hpp"
#include "engine/storage/record_store.hpp"

namespace od::services {

/// How the service deals with a copy whose history no longer fits the cloud's.
enum class ClientResetStep { BeforeReset, AfterRecovery, AfterDiscard, ManualFallback };

/// A local copy of a cloud database. It is read and written at any time, and kept in step while its session is active.
class SyncedDatabase {
public:
    virtual ~SyncedDatabase() = default;

    virtual const std::shared_ptr<RecordStore>& Records() const = 0;

    virtual void StartSession() = 0;
    virtual void StopSession() = 0;
    virtual bool IsSessionActive() const = 0;
    /// The cloud has accepted the subscription to every record.
    virtual bool IsSubscribed() const = 0;
    virtual bool HasUploaded() const = 0;
    virtual bool HasDownloaded() const = 0;

    /// The id of a record that was deleted or replaced in the cloud.
    Event<std::string> OnRecordInvalidated;
    /// A code and a message.
    Event<int, std::string> OnSessionError;
    /// The text is the reason for a manual fallback.
    Event<ClientResetStep, std::string> OnClientReset;
};

/// The service that mirrors save databases between a player's devices. Main thread only; failures throw.
class CloudSync {
public:
    virtual ~CloudSync() = default;

    /// The installed service, or else the local one.
    static CloudSync& Current();

    /// With a JSON Web Token.
    virtual Routine LogIn(std::string appId, std::string token) = 0;
    virtual bool HasUser() const = 0;
    /// Opens or creates the local copy with its session active. Nothing is downloaded before the call returns.
    virtual std::shared_ptr<SyncedDatabase> Open(const std::filesystem::path& file, std::string_view key) = 0;
};

}  // namespace od::services
