#include "engine/storage/record_store.hpp"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/journal_sync.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

/// The file's contents are at fault, not the access to it.
class DamagedDatabase : public StorageError {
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

// The journal's layout, which the database library documents as part of its file format: a header, then frames of a
// header and a page each. Every header ends in a running checksum, and a frame of the current run repeats the salts of
// the journal's header.
constexpr std::uint32_t kJournalMagic = 0x377f0682;
constexpr std::uint32_t kJournalVersion = 3007000;
constexpr std::size_t kJournalHeader = 32, kFrameHeader = 24;
/// A write that a kill interrupts has reached the file up to a boundary of the file cache's pages, and one that a power
/// loss interrupts up to the end of a disk sector, which a file system that keeps a file's length by the sector may
/// take as the file's end: the sizes of both are multiples of this.
constexpr std::size_t kSector = 512;

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

struct JournalSum {
    /// The magic number's low bit: the checksum reads big-endian words.
    bool bigEndian;
    std::uint32_t first = 0, second = 0;

    void Add(std::string_view bytes) {
        const auto word = [&](std::size_t at) {
            const std::uint32_t value = BigEndianAt(bytes, at);
            return bigEndian ? value
                             : (value >> 24) | (value >> 8 & 0xff00u) | (value << 8 & 0xff0000u) | (value << 24);
        };
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndianAt(bytes, at) == first && BigEndianAt(bytes, at + 4) == second;
    }
};

/// What a start finds in a journal.
struct JournalFindings {
    /// What is wrong with it beyond what a crash or a power loss leaves.
    std::optional<std::string> damage;
    /// Its header is damaged, which leaves the database library nothing in it to read: it is renamed aside whole,
    /// which costs no room on a full disk.
    bool isUnreadable = false;
    /// Its replay stops before a frame further on that completes a change: kept aside, quietly, before it is folded.
    bool isReplayCut = false;
};

/// The first `count` bytes of a file, or fewer where it is shorter; nothing where it cannot be read.
std::optional<std::string> ReadStart(const fs::path& file, std::size_t count) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes(count, '\0');
    const ssize_t read = pread(descriptor, bytes.data(), count, 0);
    close(descriptor);
    if (read < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read));
    return bytes;
}

/// A crash leaves the change being written when it came (down to a frame's header without its page, or a write cut off
/// where a page of the system's file cache or a disk sector ends) and behind it frames that are no longer part of the
/// chain of checksums: of an earlier run, or of this one where a shorter change was written over the start of one that
/// a kill had cut short. Those stale frames chain among themselves and may mark a change as complete, just as frames
/// behind real damage do; and the database library's replay ends at the first frame that breaks the chain either way.
/// A power loss may also keep later sectors of a journal begun again and lose its header, whose frames were then never
/// synced, and so are all in the file as it was when the journal was emptied: the database library reads nothing past
/// such a header, and neither is it kept nor read on, however long it is. So only what neither leaves counts as
/// damage: a header cut short or not a journal's, but for the zeros that a file grown before its blocks were written
/// holds, and a frame of this journal cut where no write of whole frames or sectors ends. Past the last whole frame, a
/// tail that holds no frame of this journal (zeros, or what was appended) is a crash's cut as well.
JournalFindings ExamineJournal(const fs::path& journal) {
    const std::optional<std::string> header = ReadStart(journal, kJournalHeader);
    if (!header || header->empty()) return {};  // opening the database reports what cannot be read
    if (header->size() < kJournalHeader) return {.damage = "it is cut short in its header", .isUnreadable = true};
    const std::uint32_t magic = BigEndianAt(*header, 0), pageSize = BigEndianAt(*header, 8);
    JournalSum sum{.bigEndian = (magic & 1) != 0};
    sum.Add(std::string_view(*header).substr(0, kJournalHeader - 8));
    const bool isPageSize = pageSize >= 512 && pageSize <= 65536 && std::has_single_bit(pageSize);
    if ((magic & ~1u) != kJournalMagic || BigEndianAt(*header, 4) != kJournalVersion || !isPageSize ||
        !sum.Matches(*header, kJournalHeader - 8)) {
        if (std::ranges::all_of(*header, [](char byte) { return byte == '\0'; })) return {};
        return {.damage = "its header is damaged", .isUnreadable = true};
    }
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(journal);
    } catch (const StorageError&) {
        return {};
    }
    if (!bytes) return {};
    const std::string_view all = *bytes;
    const std::size_t frame = kFrameHeader + pageSize;
    const std::size_t rest = (all.size() - kJournalHeader) % frame;
    const bool isCutByCrash = rest == 0 || rest == kFrameHeader || all.size() % kSector == 0;
    const std::string_view tail = all.substr(all.size() - rest);
    const bool isOwnFrame = tail.size() >= 16 && tail.substr(8, 8) == all.substr(16, 8);
    if (!isCutByCrash && isOwnFrame) return {.damage = fmt::format("it is cut short at byte {}", all.size())};
    // The replay's chain: each frame carries the header's salts and a checksum that goes on from the one before.
    std::size_t at = kJournalHeader;
    for (; at + frame <= all.size(); at += frame) {
        if (all.substr(at + 8, 8) != all.substr(16, 8)) break;
        JournalSum next = sum;
        next.Add(all.substr(at, 8));
        next.Add(all.substr(at + kFrameHeader, pageSize));
        if (!next.Matches(all, at + 16)) break;
        sum = next;
    }
    for (; at + frame <= all.size(); at += frame) {
        if (BigEndianAt(all, at + 4) != 0) return {.isReplayCut = true};
    }
    return {};
}

bool HasBytes(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

/// Removed with what it holds at the end.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "orchardrop-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw StorageError(fmt::format("{} cannot be made: {}", pattern, std::generic_category().message(errno)));
        }
        _path = pattern;
    }
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;
    ~PrivateTemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

}  // namespace

class RecordStore::Connection {
public:
    Connection(const fs::path& file, std::string_view key, Access access = Access::Write) : _name(file.string()) {
        const bool readOnly = access != Access::Write, alone = access == Access::ReadFileAlone;
        const std::string address = alone ? ImmutableUri(file) : _name;
        sqlite3* database = nullptr;
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int result =
            sqlite3_open_v2(address.c_str(), &database, flags | (alone ? SQLITE_OPEN_URI : 0), storage::CountedFiles());
        _database.reset(database);
        Check(result);
        Check(storage::Key(database, key));
    }

    ~Connection() {
        // The last connection to close folds the journal into the file and deletes it, which must not go unsynced.
        if (_isSyncedElsewhere) sqlite3_exec(_database.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }

    /// From now on a commit does not wait for the disk, and `JournalSyncer` folds the journal into the file on a
    /// thread of its own. In this journal mode a commit survives a crash of the process all the same; a power loss
    /// costs what that thread has not synced yet. OFF rather than NORMAL: NORMAL also syncs the journal's header each
    /// time the journal starts over from its beginning, which is the first commit after every time that thread has
    /// emptied it. An empty journal holds no frames that an unsynced header could bring back, and the file layer syncs
    /// a header written over frames.
    void LeaveSyncsElsewhere() {
        if (std::exchange(_isSyncedElsewhere, true)) return;
        Check(sqlite3_exec(_database.get(), "PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0", nullptr, nullptr,
                           nullptr));
    }

    void SetUp() { Check(sqlite3_exec(_database.get(), kSetUp, nullptr, nullptr, nullptr)); }

    /// Every file that was set up has them; the first read also finds a wrong key or a damaged first page.
    void ExpectTables() {
        int count = 0;
        Run("SELECT count(*) FROM sqlite_master", {}, [&](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); });
        if (count == 0) throw DamagedDatabase(_name + ": holds no tables");
    }

    /// Folds the journal into the file and empties it, syncing both. With `isBusyFine`, another connection that is
    /// in the way leaves it for later.
    void Checkpoint(bool isBusyFine = false) {
        if (_isSyncedElsewhere)
            Check(sqlite3_exec(_database.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr));
        const int result =
            sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // Told before the next statement, which would put its own message in place of the failure's.
        std::exception_ptr failure;
        try {
            if (result != SQLITE_BUSY || !isBusyFine) Check(result);
        } catch (const StorageError&) {
            failure = std::current_exception();
        }
        if (_isSyncedElsewhere)
            Check(sqlite3_exec(_database.get(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr));
        if (failure) std::rethrow_exception(failure);
    }

    /// The problems that a full check finds, none when it finds none.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        Run("PRAGMA integrity_check", {}, [&](sqlite3_stmt* row) {
            if (std::string line = Column(row, 0); line != "ok") problems.push_back(std::move(line));
        });
        return problems;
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
            // A side file is missing because the folder does not let it be made.
            int error = sqlite3_system_errno(_database.get());
            if (error == 0 || error == ENOENT) {
                error = faccessat(AT_FDCWD, fs::path(_name).parent_path().c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
            }
            const std::string reason =
                error != 0 ? std::generic_category().message(error) : "the disk may be full, or the folder read-only";
            throw UnwritableDatabase(fmt::format("{} ({})", message, reason));
        }
        throw StorageError(message);
    }

    std::string _name;
    bool _isSyncedElsewhere = false;
    std::unique_ptr<sqlite3, CallOnEnd<sqlite3_close>> _database;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, CallOnEnd<sqlite3_finalize>>> _statements;
};

fs::path RecordStore::WriteDraft(const fs::path& file, std::string_view key, const Records& records) {
    const fs::path draft = file.string() + ".new";
    std::error_code ignored;
    for (const char* side : {"-journal", "-wal", "-shm"})
        fs::remove(draft.string() + side, ignored);  // of a try cut short
    ReplaceFile(draft, "");                          // the database library gives its side files the same rights
    // Closing the draft's only connection folds its journal into it and syncs it.
    Connection connection(draft, key);
    connection.SetUp();
    if (records.empty()) return draft;
    connection.Transact([&] {
        for (const auto& [id, record] : records) {
            connection.Run("INSERT INTO SavePrefRecord VALUES (?, ?)", {id, record.ownerId});
            for (const auto& [entry, text] : record.entries)
                connection.Run("INSERT INTO pref_dictionary VALUES (?, ?, ?)", {id, entry, text});
        }
    });
    return draft;
}

void RecordStore::CreateBlank(const fs::path& file, std::string_view key) {
    Rename(WriteDraft(file, key, {}), file);
}

RecordStore::RecordStore(const fs::path& file, std::string_view key) : _file(file), _key(key) {
    std::error_code ignored;  // opening the file reports it
    if (const std::error_code error = MakePrivateFolder(file.parent_path())) {
        throw StorageError(fmt::format("{} cannot be made: {}", file.parent_path().string(), error.message()));
    }
    const fs::path journal = file.string() + "-wal";
    std::optional<std::string> journalDamage;
    JournalFindings findings;
    SetAsideWhatIsNoFile();
    try {
        // The database library deletes a journal that it finds beside a file without bytes, although it may hold the
        // only copy of recent progress: so it is set aside before any connection opens the file.
        if (!HasBytes(file) && HasBytes(journal)) {
            throw DamagedDatabase(fmt::format("{}: {} beside its journal", file.string(),
                                              fs::exists(file, ignored) ? "is empty" : "is missing"));
        }
        if (!fs::exists(file, ignored)) CreateBlank(file, key);
        for (const fs::path& part : {file, journal, fs::path(file.string() + "-shm")}) MakePrivate(part);
        findings = ExamineJournal(journal);
        journalDamage = findings.damage;
        // Of no use to a reader, which on a full disk might not even be opened beside it.
        if (findings.isUnreadable) {
            KeepJournalAside(*journalDamage, /*isUnreadable=*/true);
            journalDamage.reset();
        }
        // Closing a writable connection folds a crash's journal into the file and deletes it, even into a damaged file:
        // so all is read first, which finds the damage while both can still be set aside as they were.
        std::optional<Connection> reader;
        if (fs::exists(journal, ignored)) reader.emplace(file, key, Access::Read).ExpectTables();
        if (findings.isReplayCut && !journalDamage) KeepQuietly(journal);
        if (journalDamage) {
            KeepJournalAside(*journalDamage, /*isUnreadable=*/false);
            journalDamage.reset();
        }
        if (reader) reader->ReadAll();
        reader.reset();
        _connection = std::make_unique<Connection>(file, key);
        _connection->ExpectTables();
        _connection->SetUp();
        // Play starts on an empty journal that is on the disk: what a crash left is folded now, behind the loading
        // screen, rather than by the first commit, which would have to sync a journal started over in its place.
        if (HasBytes(journal)) _connection->Checkpoint(/*isBusyFine=*/true);
        _records = _connection->ReadAll();
    } catch (const DamagedDatabase& error) {
        _connection.reset();
        OpenInPlaceOfDamaged(error.what());
    } catch (const UnwritableDatabase& error) {
        // The player is still to find their progress, with its journal's changes: the database library reads a
        // journal only where it may write, so that is read from copies.
        _connection.reset();
        if (!HasBytes(file)) throw;
        try {
            _records =
                HasBytes(journal) ? ReadCopies(file, key) : Connection(file, key, Access::ReadFileAlone).ReadAll();
        } catch (const StorageError&) {
            throw error;
        }
        // Kept aside before a writable connection folds the journal.
        _unkeptJournalDamage = journalDamage;
        _isUnkeptJournalUnreadable = findings.isUnreadable;
        Log::Error("{}; {}progress is not saved for as long as that lasts", error.what(),
                   journalDamage
                       ? fmt::format("{}: {}, and it is kept aside once it can be; ", journal.string(), *journalDamage)
                       : "");
    }
}

void RecordStore::OpenInPlaceOfDamaged(const std::string& damage) {
    std::error_code ignored;
    const fs::path journal = _file.string() + "-wal";
    // A file without bytes holds nothing, and what progress there is lies in its journal.
    const bool isJournalTheSave = !HasBytes(_file) && HasBytes(journal);
    // A journal that is not the file's own, of another profile or of a copy of the file restored from before, makes
    // a sound file unreadable too: so the file is tried alone before it is blamed.
    const bool isFileSound = !isJournalTheSave && fs::exists(journal, ignored) && IsReadableAlone(_file, _key);
    const bool isJournalAside = isJournalTheSave || isFileSound;
    std::optional<fs::path> journalAside;
    if (fs::exists(journal, ignored)) {
        journalAside = MoveAside(journal);
        fs::remove(_file.string() + "-shm", ignored);  // the journal's index, of no use without it
    }
    // Empty, it would be taken for damage at the next start if no blank one can be made in its place now.
    if (isJournalTheSave) fs::remove(_file, ignored);
    const fs::path aside = isJournalAside ? *journalAside : MoveAside(_file);
    _setAside.push_back(aside);
    // The journal that went with the file, to be seen with it.
    if (journalAside && !isJournalAside) _setAside.push_back(*journalAside);
    Log::Error("{}; {} moved aside as {}", damage, isJournalAside ? "the journal is" : "it is",
               aside.filename().string());
    try {
        if (!isFileSound) CreateBlank(_file, _key);
        _connection = std::make_unique<Connection>(_file, _key);
        _connection->SetUp();
        if (isFileSound) _records = _connection->ReadAll();
    } catch (const StorageError& unwritable) {
        // What was set aside is told of all the same; every change tries the file again.
        _connection.reset();
        Log::Error("{}; progress is not saved for as long as that lasts", unwritable.what());
    }
}

bool RecordStore::IsReadableAlone(const fs::path& file, std::string_view key) {
    try {
        Connection alone(file, key, Access::ReadFileAlone);
        alone.ExpectTables();
        alone.ReadAll();
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

void RecordStore::KeepQuietly(const fs::path& journal) {
    // One copy, replaced each time: what may be found in it is for someone who looks, and no alarm.
    try {
        ReplaceFile(journal.string() + ".kept", ReadFile(journal).value_or(""));
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

void RecordStore::KeepJournalAside(const std::string& damage, bool isUnreadable) {
    const fs::path journal = _file.string() + "-wal";
    try {
        _setAside.push_back(isUnreadable ? MoveAside(journal) : CopyAside(journal));
    } catch (const StorageError& error) {
        throw UnwritableDatabase(error.what());
    }
    std::error_code ignored;
    if (isUnreadable) fs::remove(_file.string() + "-shm", ignored);  // the journal's index, of no use without it
    Log::Error("{}: {}; {}, and it is kept as {}", journal.string(), damage,
               isUnreadable ? "none of its changes can be read" : "the changes from there on are lost",
               _setAside.back().filename().string());
}

RecordStore::Records RecordStore::ReadCopies(const fs::path& file, std::string_view key) {
    const PrivateTemporaryFolder folder;
    const fs::path copy = folder.Path() / file.filename();
    ReplaceFile(copy, ReadFile(file).value_or(""));
    ReplaceFile(copy.string() + "-wal", ReadFile(file.string() + "-wal").value_or(""));
    return Connection(copy, key).ReadAll();
}

RecordStore::Records RecordStore::ReadUntouched(const fs::path& file, std::string_view key) {
    // Beside a file with no bytes the database library deletes the journal, which may be all there is.
    if (!HasBytes(file)) return {};
    Connection reader(file, key, Access::Read);
    reader.ExpectTables();
    return reader.ReadAll();
}

RecordStore::Connection& RecordStore::Connected() {
    if (!_connection) {
        const bool isJournalKept = _unkeptJournalDamage.has_value();
        if (_unkeptJournalDamage) {
            KeepJournalAside(*_unkeptJournalDamage, _isUnkeptJournalUnreadable);
            _unkeptJournalDamage.reset();
        }
        if (!HasBytes(_file)) CreateBlank(_file, _key);
        auto connection = std::make_unique<Connection>(_file, _key);
        connection->SetUp();
        if (isJournalKept) connection->Checkpoint();
        _connection = std::move(connection);
    }
    return *_connection;
}

RecordStore::~RecordStore() {
    if (!_syncer) return;
    try {
        MeetingDamage([&] { _syncer->Flush(); });
    } catch (const StorageError& error) {
        Log::Error("{}; the last changes are lost", error.what());
    }
}

void RecordStore::Checkpoint() {
    if (!_connection) return;
    // A file put in place of a damaged one is on the disk whole, with no journal.
    MeetingDamage([&] {
        const auto heldOff = _syncer ? _syncer->HoldOff() : std::unique_lock<std::mutex>();
        if (_syncer) _syncer->Flush();
        _connection->Checkpoint();
    });
}

void RecordStore::SetAsideWhatIsNoFile() {
    struct Side {
        const char* suffix;
        /// Unlike the journal's index and a rollback journal, which the database library makes again unasked.
        bool mayHoldProgress;
    };
    for (const auto& [suffix, mayHoldProgress] :
         {Side{"", true}, Side{"-wal", true}, Side{"-shm", false}, Side{"-journal", false}}) {
        const fs::path part = _file.string() + suffix;
        std::error_code error;
        // Through a link, which may stand for the file on purpose, to what it points to.
        const fs::file_type type = fs::status(part, error).type();
        if (type == fs::file_type::not_found || type == fs::file_type::regular || type == fs::file_type::none) continue;
        const fs::path aside = MoveAside(part);
        Log::Error("{} was no regular file; moved aside as {}", part.string(), aside.filename().string());
        if (mayHoldProgress) _setAside.push_back(aside);
    }
}

bool RecordStore::IsDamaged() {
    // Not while the thread runs a change handed over to it on the same connection.
    const auto committing = _syncer ? _syncer->HoldCommits() : std::unique_lock<std::mutex>();
    try {
        const std::vector<std::string> problems = _connection->Problems();
        if (!problems.empty()) Log::Info("{}: {}", _file.string(), problems.front());
        return !problems.empty();
    } catch (const DamagedDatabase&) {
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

void RecordStore::ReplaceDamaged(const std::string& damage) {
    // Its connections may not outlive the file, nor run what was handed over and not written yet, which is in
    // `_records` as all else that is written again.
    _syncer.reset();
    // All is in the draft, on the disk, before it takes the file's name: until then a kill or a power loss leaves the
    // damaged file, which reads well.
    const fs::path draft = WriteDraft(_file, _key, _records);
    // Copied while the connection is open: closing the last one folds the journal into the file.
    const fs::path journal = _file.string() + "-wal";
    const std::optional<fs::path> journalAside = HasBytes(journal) ? std::optional(CopyAside(journal)) : std::nullopt;
    const fs::path aside = CopyAside(_file);
    _connection.reset();
    std::error_code ignored;
    for (const char* side : {"-wal", "-shm"}) fs::remove(_file.string() + side, ignored);
    Rename(draft, _file);
    _setAside.push_back(aside);
    if (journalAside) _setAside.push_back(*journalAside);
    Log::Error("{}; it is damaged, moved aside as {}, and what the game holds is written into a new one", damage,
               aside.filename().string());
    _connection = std::make_unique<Connection>(_file, _key);
    _connection->SetUp();
}

void RecordStore::MeetingDamage(const std::function<void()>& write, const std::function<void()>& afterReplacing) {
    try {
        write();
    } catch (const DamagedDatabase& error) {
        if (!_connection || !IsDamaged()) throw;
        ReplaceDamaged(error.what());
        if (afterReplacing) afterReplacing();
    }
}

void RecordStore::Commit(std::function<void(Connection&)> changes) {
    MeetingDamage([&] { CommitHere(changes); }, [&] { CommitHere(std::move(changes)); });
}

void RecordStore::CommitHere(std::function<void(Connection&)> changes) {
    Connection& connection = Connected();
    if (!_syncer) _syncer = std::make_unique<JournalSyncer>(_file, _key);
    connection.LeaveSyncsElsewhere();
    // May run on the syncing thread, after this returns: it holds what it writes.
    _syncer->Commit([&connection, changes = std::move(changes)] { connection.Transact([&] { changes(connection); }); });
}

const SavePrefRecord* RecordStore::Find(std::string_view id) const {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

void RecordStore::Merge(const Records& changes) {
    std::vector<std::string> added;
    for (const auto& [id, change] : changes) {
        if (!Find(id)) added.push_back(id);
    }
    Commit([changes, added](Connection& connection) {
        for (const auto& [id, change] : changes) {
            if (std::ranges::find(added, id) != added.end())
                connection.Run("INSERT OR IGNORE INTO SavePrefRecord VALUES (?, ?)", {id, change.ownerId});
            for (const auto& [key, text] : change.entries)
                connection.Run("INSERT OR REPLACE INTO pref_dictionary VALUES (?, ?, ?)", {id, key, text});
        }
    });
    // Only once it is committed or handed over, so that memory never claims what a restart would not find, but for
    // the moment that a change may wait while the journal is emptied.
    for (const auto& [id, change] : changes) {
        const auto [record, isAdded] = _records.try_emplace(id, change);
        if (isAdded) continue;
        for (const auto& [key, text] : change.entries) record->second.entries[key] = text;
    }
}

void RecordStore::RemoveEntries(const std::string& id, std::span<const std::string> keys) {
    const auto record = _records.find(id);
    if (record == _records.end()) return;
    Commit([id, keys = std::vector<std::string>(keys.begin(), keys.end())](Connection& connection) {
        for (const auto& key : keys) connection.Run("DELETE FROM pref_dictionary WHERE _id = ? AND key = ?", {id, key});
    });
    for (const auto& key : keys) record->second.entries.erase(key);
}

void RecordStore::Remove(const std::string& id) {
    Commit([id](Connection& connection) {
        connection.Run("DELETE FROM pref_dictionary WHERE _id = ?", {id});
        connection.Run("DELETE FROM SavePrefRecord WHERE _id = ?", {id});
    });
    _records.erase(id);
}

std::size_t RecordStore::LongestPath() {
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

}  // namespace od
