#include "engine/storage/record_store.hpp"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <functional>
#include <initializer_list>

#include "engine/core/log.hpp"
#include "engine/storage/crypto.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

/// The file's contents are at fault, not the access to it.
class DamagedDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

/// The disk is full, or the file or its folder may not be written.
class UnwritableDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

enum class Access {
    Write,
    Read,
    /// Without the side files that even a reader makes; blind to a journal.
    ReadFileAlone
};

constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS SavePrefRecord (_id TEXT PRIMARY KEY, owner_id TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS pref_dictionary (
        _id TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (_id, key)) WITHOUT ROWID;
)";

std::string Column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string(text, sqlite3_column_bytes(row, index)) : std::string();
}

std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file://";
    for (const unsigned char byte : fs::absolute(file).string())
        uri += byte == '/' ? "/" : fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

bool HasBytes(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

}  // namespace

class RecordStore::Connection {
public:
    Connection(const fs::path& file, std::string_view key, Access access = Access::Write) : _name(file.string()) {
        const bool readOnly = access != Access::Write, alone = access == Access::ReadFileAlone;
        const std::string address = alone ? ImmutableUri(file) : _name;
        sqlite3* database = nullptr;
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int result = sqlite3_open_v2(address.c_str(), &database, flags | (alone ? SQLITE_OPEN_URI : 0), nullptr);
        _database.reset(database);
        Check(result);
        // A raw key skips the stretching that a pass phrase needs, which would cost 50 ms at every start.
        const std::string rawKey = "x'" + crypto::ToHex(crypto::Sha256(key)) + "'";
        Check(sqlite3_key(database, rawKey.data(), static_cast<int>(rawKey.size())));
        Check(sqlite3_exec(database, readOnly ? "SELECT count(*) FROM sqlite_master" : kSetUp, nullptr, nullptr,
                           nullptr));
    }

    /// Reading everything at once also finds damage while the file can still be set aside untouched.
    Records ReadAll() {
        Records records;
        // A page that fails its authentication reads as zeros, and only the transaction's next read reports it: so
        // the long values come first.
        Run("BEGIN");
        Run("SELECT _id, key, value FROM pref_dictionary", {},
            [&](sqlite3_stmt* row) { records[Column(row, 0)].entries[Column(row, 1)] = Column(row, 2); });
        Run("SELECT _id, owner_id FROM SavePrefRecord", {},
            [&](sqlite3_stmt* row) { records[Column(row, 0)].ownerId = Column(row, 1); });
        Run("COMMIT");
        return records;
    }

    /// `sql` is a literal: its prepared form is kept under its address.
    void Run(const char* sql, std::initializer_list<std::string_view> arguments = {},
             const std::function<void(sqlite3_stmt*)>& onRow = {}) {
        const std::unique_ptr<sqlite3_stmt, CallOnEnd<sqlite3_reset>> statement(Prepared(sql));
        int index = 0;
        for (const std::string_view text : arguments) {
            Check(sqlite3_bind_text64(statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
        Check(result);
    }

    void Transact(const std::function<void()>& changes) {
        Run("BEGIN IMMEDIATE");
        try {
            changes();
            Run("COMMIT");
        } catch (...) {
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    template <auto Function>
    struct CallOnEnd {
        void operator()(auto* object) const { Function(object); }
    };

    sqlite3_stmt* Prepared(const char* sql) {
        auto& kept = _statements[sql];
        if (!kept) {
            sqlite3_stmt* statement = nullptr;
            Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
            kept.reset(statement);
        }
        return kept.get();
    }

    void Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_DONE) return;
        const std::string message = fmt::format("{}: {}", _name, sqlite3_errmsg(_database.get()));
        // A page that fails its authentication comes out as a plain SQLITE_ERROR.
        if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
            throw DamagedDatabase(message);
        }
        if (result == SQLITE_FULL || result == SQLITE_READONLY) throw UnwritableDatabase(message);
        if (result == SQLITE_IOERR || result == SQLITE_CANTOPEN) {
            throw UnwritableDatabase(message + " (the disk may be full, or the folder read-only)");
        }
        throw StorageError(message);
    }

    std::string _name;
    std::unique_ptr<sqlite3, CallOnEnd<sqlite3_close>> _database;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, CallOnEnd<sqlite3_finalize>>> _statements;
};

RecordStore::RecordStore(const fs::path& file, std::string_view key) : _file(file), _key(key) {
    std::error_code ignored;  // opening the file reports it
    fs::create_directories(file.parent_path(), ignored);
    const fs::path journal = file.string() + "-wal";
    try {
        // Closing a writable connection folds a crash's journal into the file and deletes it, even into a damaged file.
        if (fs::exists(journal, ignored) && fs::exists(file, ignored)) Connection(file, key, Access::Read);
        _connection = std::make_unique<Connection>(file, key);
        _records = _connection->ReadAll();
    } catch (const DamagedDatabase& error) {
        _connection.reset();
        if (fs::exists(journal, ignored)) MoveAside(journal);
        Log::Error("{}; moved aside as {}", error.what(), MoveAside(file).filename().string());
        _connection = std::make_unique<Connection>(file, key);
    } catch (const UnwritableDatabase& error) {
        // The player is still to find their progress; but a file that lacks its journal's changes is not it.
        _connection.reset();
        if (!HasBytes(file) || HasBytes(journal)) throw;
        _records = Connection(file, key, Access::ReadFileAlone).ReadAll();
        Log::Error("{}; progress is not saved for as long as that lasts", error.what());
    }
}

RecordStore::Connection& RecordStore::Connected() {
    if (!_connection) _connection = std::make_unique<Connection>(_file, _key);
    return *_connection;
}

RecordStore::~RecordStore() = default;

const SavePrefRecord* RecordStore::Find(std::string_view id) const {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

void RecordStore::Merge(const std::string& id, const SavePrefRecord& changes) {
    Connected().Transact([&] {
        if (!Find(id)) _connection->Run("INSERT OR IGNORE INTO SavePrefRecord VALUES (?, ?)", {id, changes.ownerId});
        for (const auto& [key, text] : changes.entries) {
            _connection->Run("INSERT OR REPLACE INTO pref_dictionary VALUES (?, ?, ?)", {id, key, text});
        }
    });
    const auto [record, added] = _records.try_emplace(id, changes);
    if (added) return;
    for (const auto& [key, text] : changes.entries) record->second.entries[key] = text;
}

void RecordStore::RemoveEntries(const std::string& id, std::span<const std::string> keys) {
    const auto record = _records.find(id);
    if (record == _records.end()) return;
    Connected().Transact([&] {
        for (const auto& key : keys)
            _connection->Run("DELETE FROM pref_dictionary WHERE _id = ? AND key = ?", {id, key});
    });
    for (const auto& key : keys) record->second.entries.erase(key);
}

void RecordStore::Remove(const std::string& id) {
    Connected().Transact([&] {
        _connection->Run("DELETE FROM pref_dictionary WHERE _id = ?", {id});
        _connection->Run("DELETE FROM SavePrefRecord WHERE _id = ?", {id});
    });
    _records.erase(id);
}

}  // namespace od
