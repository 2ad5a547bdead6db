#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace od::analytics {

struct CachedEvent {
    /// Compact JSON.
    std::string json;
    std::string eventUuid;
};

/// What one cache file held when it was read.
struct CachedData {
    std::string fileName;
    std::vector<CachedEvent> events;
    /// Bytes beyond these came later, and are no part of this.
    std::uintmax_t byteCount = 0;
    bool hasDamagedLines = false;
};

/// Keeps events in files until they are delivered, one enciphered event a line.
///
/// One thread appends while another reads and settles files. Two files named in the same second are one file, so any
/// file may still grow while it is being sent: settling touches only the bytes that were read. The lock is never held
/// for longer than a few file operations, however large the backlog.
class FileSystemEventCacher {
public:
    static constexpr int kDefaultMaxEventCount = 10;

    /// Takes over the files that earlier runs left in `folder`.
    FileSystemEventCacher(std::filesystem::path folder, std::string passPhrase);

    /// A file is closed once it holds more events than this, or a few MiB, whichever comes first.
    void SetMaxEventCountInFile(int count);
    /// A failure is logged, once for a spell of them, and loses the event.
    void CacheEvent(std::string_view json);

    /// Closes the current file, and answers the names of all files, oldest first.
    std::vector<std::string> CloseAndListFiles();
    /// Skips damaged lines. Nothing for an empty or unreadable file, which is removed.
    std::optional<CachedData> GetEventsFromFile(const std::string& fileName);
    /// Takes what was read out of its file, except for the events at `failedIndexes` (ascending). Throws
    /// `StorageError`, leaving the file as it was.
    void OnTrackResult(const CachedData& data, std::span<const std::size_t> failedIndexes);

private:
    struct OlderFirst {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    void FetchCachedFiles();
    void SetCurrentEventCacheFilePath();
    std::string LineOf(std::string_view json) const;
    CachedEvent EventOf(std::string_view line) const;
    std::string ReadWholeLines(const std::string& fileName);
    void UpdateFileWithEvents(const CachedData& data, std::span<const std::size_t> keptIndexes);
    void RemoveFile(const std::string& fileName);

    const std::filesystem::path _folder;
    const std::string _passPhrase;

    std::mutex _mutex;
    std::set<std::string, OlderFirst> _cachedFiles;
    std::string _currentFile;
    std::int64_t _eventCountInFile = 0;
    /// What this run appended to the current file.
    std::uintmax_t _byteCountInFile = 0;
    int _maxEventCountInFile = kDefaultMaxEventCount;
    /// The files in which a crash or a full disk may have left half a line.
    std::set<std::string> _maybeTornFiles;
    /// Since the last append that failed, until one works: a spell of failures is logged once.
    bool _isWriteFailing = false;
};

}  // namespace od::analytics
