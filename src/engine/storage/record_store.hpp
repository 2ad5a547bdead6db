#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.hpp"

namespace od {

/// Texts by key, under an id.
struct SavePrefRecord {
    using Entries = std::map<std::string, std::string, std::less<>>;

    std::string ownerId;
    Entries entries;

    bool operator==(const SavePrefRecord&) const = default;
};

class JournalSyncer;

/// The disk is full, or a save database or its folder may not be written: what is saved is as it was.
class UnwritableDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

/// An encrypted database of records. Reading is served from memory. Each change is one transaction, which survives a
/// crash of the process once the call returns and reaches the disk a few seconds later, on a thread of its own, or at
/// the next `Checkpoint`; one that fails throws `StorageError` and changes nothing. A change that fails because a part
/// of the file that opening did not read is damaged sets the file aside as opening does (see `SetAside`), and lands in
/// a new one with all that is held, which takes the file's name only once it is whole on the disk; so does a change
/// that `Checkpoint` or closing writes again. The exception: a change that comes while that thread empties the journal
/// is in memory at once and is written by that thread as soon as the emptying is on the disk, in order, so a crash in
/// between costs it; should that write fail, the next change, `Checkpoint` or closing tries it again first, and throws
/// or logs what it met.
class RecordStore {
public:
    using Records = std::map<std::string, SavePrefRecord, std::less<>>;

    /// Opens or creates the file, for the user alone, and folds what a crash left in its journal into it. One that is
    /// damaged, empty or written with another key is logged and moved aside with its journal, and a new one takes its
    /// place; beside a file that is empty or missing, or that reads well without its journal, only the journal is
    /// moved aside, as it is what may hold the progress or what is at fault. Where no new file can be made, what was
    /// set aside is still answered, and every change tries again. A journal damaged beyond what a crash or a power
    /// loss leaves is logged and copied aside, and what comes before the damage is used, or renamed aside where its
    /// header is damaged, which leaves nothing in it to be read; one whose replay stops before
    /// a change that looks complete is copied to `<journal>.kept`, without a word, as that cannot be told from what a
    /// crash leaves. One that can be read but not written is logged and read with its journal's changes, and every
    /// change tries it again. What stands in the place of the file or of a side file and is not a regular file is
    /// logged and moved aside. Throws `StorageError` for a file that is locked or cannot be read, or whose folder
    /// cannot be made, and leaves it alone.
    RecordStore(const std::filesystem::path& file, std::string_view key);
    ~RecordStore();

    /// What the file holds with its journal's changes, read beside the connections that write it. Nothing is changed,
    /// folded or set aside, whatever is found; nothing is answered for a file with no bytes. Throws `StorageError`,
    /// also for a file that is damaged.
    static Records ReadUntouched(const std::filesystem::path& file, std::string_view key);

    const Records& All() const { return _records; }
    /// Null when there is no such record.
    const SavePrefRecord* Find(std::string_view id) const;

    /// Adds each record, or else adds or replaces the given entries in it, all in one transaction.
    void Merge(const Records& changes);
    void Merge(const std::string& id, const SavePrefRecord& changes) { Merge(Records{{id, changes}}); }
    void RemoveEntries(const std::string& id, std::span<const std::string> keys);
    void Remove(const std::string& id);
    /// Folds the journal into the file and waits for the disk, so that neither a power loss nor losing the journal
    /// would cost more than what changes after this.
    void Checkpoint();

    /// What opening, or a change that found the file damaged, set aside, because it could not be read.
    const std::vector<std::filesystem::path>& SetAside() const { return _setAside; }

    /// In bytes, the longest path by which the database library opens a file: it opens none by a longer one.
    static std::size_t LongestPath();

private:
    class Connection;

    /// Made under another name and renamed once it is set up, so that a crash cannot leave a file with no tables.
    static void CreateBlank(const std::filesystem::path& file, std::string_view key);
    /// The file's draft, set up with the records and whole on the disk, to be renamed. Throws `StorageError`.
    static std::filesystem::path WriteDraft(const std::filesystem::path& file, std::string_view key,
                                            const Records& records);
    /// What the file holds with its journal's changes, read from copies in a private temporary folder.
    static Records ReadCopies(const std::filesystem::path& file, std::string_view key);
    static bool IsReadableAlone(const std::filesystem::path& file, std::string_view key);
    /// Sets aside what a damaged file was found with, and opens a blank one or the sound file in its place; where no
    /// blank one can be made, every change tries again.
    void OpenInPlaceOfDamaged(const std::string& damage);
    /// The database library opens the file and its side files by name and waits on what is not a regular file there, on
    /// a pipe for ever: so whatever else stands in their place is set aside, as damage is.
    void SetAsideWhatIsNoFile();
    /// Whether a full check of the open file finds it damaged.
    bool IsDamaged();
    /// Sets aside, as it was found, a file that turned out to be damaged only once a change needed the damaged part,
    /// and puts a new one that holds what is held in its place. Throws `StorageError`.
    void ReplaceDamaged(const std::string& damage);
    /// Every road that writes (a change, what was handed over to the thread and is written again at a pause or at
    /// closing) meets a damaged page alike: a file that a full check finds damaged is replaced, and `afterReplacing`
    /// runs; otherwise what was met is thrown.
    void MeetingDamage(const std::function<void()>& write, const std::function<void()>& afterReplacing = {});
    void CommitHere(std::function<void(Connection&)> changes);
    /// Copies the damaged journal aside, or renames it where nothing in it can be read, with a log line. Throws
    /// `StorageError`.
    void KeepJournalAside(const std::string& damage, bool isUnreadable);
    static void KeepQuietly(const std::filesystem::path& journal);
    Connection& Connected();
    void Commit(std::function<void(Connection&)> changes);

    std::filesystem::path _file;
    std::string _key;
    /// Null while the file has not been writable.
    std::unique_ptr<Connection> _connection;
    /// Made with the first commit; stopped before the connection closes.
    std::unique_ptr<JournalSyncer> _syncer;
    Records _records;
    std::vector<std::filesystem::path> _setAside;
    /// The damage of a journal that could not be copied aside when the file was opened.
    std::optional<std::string> _unkeptJournalDamage;
    bool _isUnkeptJournalUnreadable = false;
};

}  // namespace od
