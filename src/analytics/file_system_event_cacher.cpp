#include "analytics/file_system_event_cacher.hpp"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>
#include <utility>

#include "analytics/qorvmetrics_logs.hpp"
#include "engine/core/data.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::analytics {
namespace {

namespace fs = std::filesystem;
using Logs = QorvmetricsLogs;

constexpr std::string_view kTag = "FileSystemEventCacher";
constexpr std::string_view kFilePrefix = "events_";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// A file is closed at this size whatever the batch size, which is the server's and has no bound, so that ordinary
/// growth stays far below the size past which a file is taken for swollen and removed unread.
constexpr std::uintmax_t kFullFile = kLargestStateFile / 4;

/// 0 for a file that is not named by the cache.
std::int64_t NumberIn(std::string_view fileName) {
    if (!fileName.starts_with(kFilePrefix)) return 0;
    fileName.remove_prefix(kFilePrefix.size());
    return ParseNumber<std::int64_t>(fileName.substr(0, fileName.find('.'))).value_or(0);
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw StorageError(fmt::format("{} cannot be read: {}", file.string(), error.message()));
    return size;
}

std::string ReadFrom(const fs::path& file, std::uintmax_t offset) {
    const std::uintmax_t size = SizeOf(file);
    if (size <= offset) return {};
    std::string bytes(size - offset, '\0');
    std::ifstream input(file, std::ios::binary);
    if (!input.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes))) {
        throw StorageError(file.string() + " cannot be read");
    }
    return bytes;
}

}  // namespace

bool FileSystemEventCacher::OlderFirst::operator()(const std::string& a, const std::string& b) const {
    const std::int64_t numberA = NumberIn(a);
    const std::int64_t numberB = NumberIn(b);
    return std::tie(numberA, a) < std::tie(numberB, b);
}

FileSystemEventCacher::FileSystemEventCacher(fs::path folder, std::string passPhrase)
    : _folder(std::move(folder)), _passPhrase(std::move(passPhrase)) {
    try {
        if (const std::error_code error = MakePrivateFolder(_folder)) {
            throw fs::filesystem_error("cannot make the event cache's folder", _folder, error);
        }
        FetchCachedFiles();
    } catch (const fs::filesystem_error& error) {
        Logs::Error(error.what(), kTag);
    }
    SetCurrentEventCacheFilePath();
}

void FileSystemEventCacher::FetchCachedFiles() {
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().filename();
        if (name.starts_with('.')) {
            Logs::Warning("File name can not start with dot(.) -> " + name);
            RemoveFile(name);
        } else {
            _cachedFiles.insert(name);
            _maybeTornFiles.insert(name);
        }
    }
}

void FileSystemEventCacher::SetMaxEventCountInFile(int count) {
    const std::scoped_lock lock(_mutex);
    _maxEventCountInFile = count;
}

void FileSystemEventCacher::SetCurrentEventCacheFilePath() {
    Logs::Debug("Events file name updated", kTag);
    _currentFile = fmt::format("{}{}.dat", kFilePrefix, sdk::TimeManager::GetUtcNowUnixSeconds());
    _eventCountInFile = 0;
    _byteCountInFile = 0;
}

std::string FileSystemEventCacher::LineOf(std::string_view json) const {
    return sdk::SecurityUtils::Encrypt(json, _passPhrase) + '\n';
}

void FileSystemEventCacher::CacheEvent(std::string_view json) {
    if (Logs::IsDebugOn()) Logs::Debug(fmt::format("Cache Event: {}", json), kTag);
    std::string line = LineOf(json);

    const std::scoped_lock lock(_mutex);
    if (_maybeTornFiles.erase(_currentFile)) line.insert(0, "\n");
    try {
        AppendToFile(_folder / _currentFile, line);
        _isWriteFailing = false;
    } catch (const StorageError& error) {
        // Every few events go to a new file: one line for each would flood the log while the folder stays read-only.
        if (!std::exchange(_isWriteFailing, true)) Logs::Error(error.what(), "AppendStringToFile");
        _maybeTornFiles.insert(_currentFile);
    }
    _cachedFiles.insert(_currentFile);
    _byteCountInFile += line.size();
    if (++_eventCountInFile > _maxEventCountInFile || _byteCountInFile >= kFullFile) SetCurrentEventCacheFilePath();
}

std::vector<std::string> FileSystemEventCacher::CloseAndListFiles() {
    const std::scoped_lock lock(_mutex);
    SetCurrentEventCacheFilePath();
    return {_cachedFiles.begin(), _cachedFiles.end()};
}

std::string FileSystemEventCacher::ReadWholeLines(const std::string& fileName) {
    // No append is under way while the lock is held, so this size does not cut one in two.
    std::unique_lock lock(_mutex);
    const std::uintmax_t size = SizeOf(_folder / fileName);
    lock.unlock();

    // A file of a few events never comes near the size of a state file: one past it is swollen, and is not read.
    std::string text = ReadFile(_folder / fileName, kLargestStateFile).value_or("");
    if (text.size() > size) text.resize(size);
    return text;
}

CachedEvent FileSystemEventCacher::EventOf(std::string_view line) const {
    std::optional<std::string> json = sdk::SecurityUtils::Decrypt(line, _passPhrase);
    if (!json) throw DataError("the line cannot be deciphered");
    // Without a partition key the stream would refuse the event, and its whole batch with it, for ever.
    const Data uuid = Data::Parse(*json, "a cached event")["event_uuid"];
    if (uuid.As<std::string>().empty()) uuid.Fail("expected an id");
    return {std::move(*json), uuid.As<std::string>()};
}

std::optional<CachedData> FileSystemEventCacher::GetEventsFromFile(const std::string& fileName) {
    Logs::Debug(fmt::format("Found '{}' File", fileName), kTag);
    std::string text;
    try {
        text = ReadWholeLines(fileName);
    } catch (const StorageError& error) {
        Logs::Warning(fmt::format("Error when reading file: {}! Removing file...", error.what()));
        const std::scoped_lock lock(_mutex);
        RemoveFile(fileName);
        return std::nullopt;
    }

    CachedData data{.fileName = fileName, .byteCount = text.size()};
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        try {
            data.events.push_back(EventOf(line));
        } catch (const DataError& error) {
            Logs::Warning(fmt::format("Error when reading event: {}! Skipping event...", error.what()));
            data.hasDamagedLines = true;
        }
    }
    if (!data.events.empty() || data.hasDamagedLines) return data;
    Logs::Warning("File is empty! Removing file...", kTag);
    OnTrackResult(data, {});
    return std::nullopt;
}

void FileSystemEventCacher::OnTrackResult(const CachedData& data, std::span<const std::size_t> failedIndexes) {
    if (failedIndexes.empty()) {
        const std::scoped_lock lock(_mutex);
        if (SizeOf(_folder / data.fileName) <= data.byteCount) return RemoveFile(data.fileName);
    } else if (failedIndexes.size() == data.events.size() && !data.hasDamagedLines) {
        return;
    }
    UpdateFileWithEvents(data, failedIndexes);
}

void FileSystemEventCacher::UpdateFileWithEvents(const CachedData& data, std::span<const std::size_t> keptIndexes) {
    Logs::Debug("UpdateFileWithEvents", kTag);
    const fs::path file = _folder / data.fileName;
    // Should a crash leave the draft behind, the next start deletes it for its dot.
    const fs::path draft = _folder / ("." + data.fileName);

    std::string text;
    for (const std::size_t index : keptIndexes) text += LineOf(data.events[index].json);
    const std::string later = ReadFrom(file, data.byteCount);
    ReplaceFile(draft, text + '\n' + later);

    // The slow part is done; only what was appended meanwhile is carried over under the lock.
    const std::scoped_lock lock(_mutex);
    AppendToFile(draft, ReadFrom(file, data.byteCount + later.size()));
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) throw StorageError(fmt::format("{} cannot be replaced: {}", file.string(), error.message()));
}

void FileSystemEventCacher::RemoveFile(const std::string& fileName) {
    _cachedFiles.erase(fileName);
    _maybeTornFiles.erase(fileName);
    std::error_code error;
    fs::remove(_folder / fileName, error);
    if (error) Logs::Error(fmt::format("{} cannot be deleted: {}", fileName, error.message()));
}

}  // namespace od::analytics
