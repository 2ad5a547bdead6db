#pragma once

#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/journal_sync.hpp"
#include "engine/storage/record_store.hpp"
#include "support/temp_dir.hpp"

namespace od::test {

/// The bytes of a save database that reads well, all of it, with four bytes zeroed across the end of a page that was
/// freed, which only a change that takes a new page comes upon. Its records are `a`, `c`, `e` and `f`.
inline std::string DamagedWhereOnlyAWriteLooks(std::string_view key) {
    const TempDir folder;
    {
        RecordStore store(folder.Path() / "damaged.db", key);
        for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
            SavePrefRecord::Entries entries;
            for (const char* entry : {"k0", "k1", "k2", "k3"}) entries[entry] = std::string(700, *id);
            store.Merge(id, {"owner", entries});
        }
        for (const char* id : {"b", "d"}) store.Remove(id);
    }
    std::string bytes = folder.Read("damaged.db");
    constexpr std::size_t kPageEnd = 7 * 1024;
    for (std::size_t at = kPageEnd - 2; at < kPageEnd + 2; ++at) bytes.at(at) = '\0';
    return bytes;
}

/// The bytes of a save database whose pages all read well, with its records `a` and `b`: a new record cannot be
/// written, and a full check tells of a page used twice in its rows and throws nothing.
inline std::string DamagedWhereOnlyANewRecordLooks(std::string_view key) {
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "damaged.db";
    {
        RecordStore store(file, key);
        for (const char* id : {"a", "b"}) store.Merge(id, {"owner", {{"k", id}}});
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    storage::Key(database, key);
    sqlite3_exec(database,
                 "CREATE TRIGGER added AFTER INSERT ON SavePrefRecord BEGIN INSERT INTO missing VALUES (1); END;"
                 "PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('index', 'owners', 'SavePrefRecord', "
                 "3, 'CREATE INDEX owners ON SavePrefRecord (owner_id) WHERE owner_id > 0')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return folder.Read("damaged.db");
}

}  // namespace od::test
