#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/files.hpp"

namespace od {

/// Texts by key, under an id.
struct SavePrefRecord {
    using Entries = std::map<std::string, std::string, std::less<>>;

    std::string ownerId;
    Entries entries;

    bool operator==(const SavePrefRecord&) const = default;
};

/// An encrypted database of records. Reading is served from memory. Each change is one transaction that is on the disk
/// when the call returns; one that fails throws `StorageError` and changes nothing.
class RecordStore {
public:
    using Records = std::map<std::string, SavePrefRecord, std::less<>>;

    /// Opens or creates the file. One that is damaged, or was written with another key, is logged and moved aside, and
    /// a new one takes its place. One that can be read but not written is logged, and every change tries it again.
    /// Throws `StorageError` for a file that is locked or cannot be read, and leaves it alone.
    RecordStore(const std::filesystem::path& file, std::string_view key);
    ~RecordStore();

    const Records& All() const { return _records; }
    /// Null when there is no such record.
    const SavePrefRecord* Find(std::string_view id) const;

    /// Adds the record, or else adds or replaces the given entries in it.
    void Merge(const std::string& id, const SavePrefRecord& changes);
    void RemoveEntries(const std::string& id, std::span<const std::string> keys);
    void Remove(const std::string& id);

private:
    class Connection;

    Connection& Connected();

    std::filesystem::path _file;
    std::string _key;
    /// Null while the file has not been writable.
    std::unique_ptr<Connection> _connection;
    Records _records;
};

}  // namespace od
