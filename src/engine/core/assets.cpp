/*
 * Serves asset files from a folder and keeps what it has read in memory. `Read` looks into
 * `_files` first and goes to disk only for paths that are not there, while a prefetch thread can
 * fill the same table in the background. Once that thread has seen the whole folder, `_hasAll` is
 * set and the table alone answers, also for files that do not exist. `_mutex` guards the table and
 * these flags but is not held during disk access, so a slow read does not hold up the other
 * threads.
 */
#include "engine/core/assets.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/storage/files.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

// One list for each thread, so the prefetch thread's reads do not show up in the list of the
// thread that started it.
thread_local std::vector<std::string> diskReads;

// Refuses empty and absolute paths and those with a ".." component: "a/../b" fails, but "a..b/c"
// passes, since whole components are compared.
bool IsPlainPath(std::string_view path) {
    const std::filesystem::path parts(path);
    return !path.empty() && parts.is_relative() && std::ranges::find(parts, "..") == parts.end();
}

bool EndsIn(std::string_view path, std::string_view folder, std::string_view ending, bool inSubfolders) {
    // The slash is tested so that "sounds" does not match "sounds2/x.wav"; the size test before it
    // keeps the index in range.
    if (!path.starts_with(folder) || path.size() <= folder.size() || path[folder.size()] != '/') return false;
    const std::string_view name = path.substr(folder.size() + 1);
    return name.ends_with(ending) && (inSubfolders || name.find('/') == std::string_view::npos);
}

using FolderId = std::pair<dev_t, ino_t>;

/// Adds the files under `folder` to `paths`, each as `prefix` and its path from there. False when some entry could
/// not be looked at; the rest are added all the same. `onTheWay` holds the folders from the top down to this one.
bool Walk(const fs::path& folder, const std::string& prefix, std::vector<FolderId>& onTheWay,
          std::vector<std::string>& paths) {
    bool isWhole = true;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // `stat` follows links, so a linked file or folder is treated like a real one.
        struct stat status {};
        if (stat(entry->path().c_str(), &status) != 0) {
            isWhole = isWhole && errno == ENOENT;  // a link to nothing, or gone meanwhile, is no file either way
            continue;
        }
        const std::string path = prefix + entry->path().filename().string();
        if (S_ISREG(status.st_mode)) {
            paths.push_back(path);
        } else if (S_ISDIR(status.st_mode)) {
            const FolderId id{status.st_dev, status.st_ino};
            // A link back to a folder above would lead round for ever. Only the folders on the way
            // down are compared, so one that is reached by two separate ways is listed under both.
            if (std::ranges::find(onTheWay, id) != onTheWay.end()) continue;
            onTheWay.push_back(id);
            // The call stands before `isWhole` so that the subfolder is walked even after an
            // earlier failure.
            isWhole = Walk(entry->path(), path + "/", onTheWay, paths) && isWhole;
            onTheWay.pop_back();
        }
    }
    return isWhole && !error;
}

bool Walk(const fs::path& folder, std::vector<std::string>& paths) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return false;
    // Starts with the top folder itself, so that a link back to it is recognised too.
    std::vector<FolderId> onTheWay{{status.st_dev, status.st_ino}};
    return Walk(folder, "", onTheWay, paths);
}

// The view points into the stored string and is good only as long as that string stays unchanged.
std::optional<std::string_view> View(const std::optional<std::string>& bytes) {
    return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
}

AssetFolder& Installed() {
    static AssetFolder folder(AssetsDir());
    return folder;
}

}  // namespace

// Gives up the whole list when a part could not be seen, unlike `AssetFolder::List`, which returns
// what it found.
std::optional<std::vector<std::string>> FilesUnder(const fs::path& folder) {
    std::vector<std::string> paths;
    if (!Walk(folder, paths)) return std::nullopt;
    return paths;
}

AssetFolder::AssetFolder(fs::path root) : _root(std::move(root)) {}

std::optional<std::string_view> AssetFolder::Read(std::string_view path) {
    if (!IsPlainPath(path)) return std::nullopt;
    {
        const std::scoped_lock lock(_mutex);
        // An entry without bytes records a read that failed, so the file is not tried again.
        if (const auto known = _files.find(path); known != _files.end()) return View(known->second);
        if (_hasAll) return std::nullopt;
    }
    std::optional<std::string> bytes = FromDisk(std::string(path));
    const std::scoped_lock lock(_mutex);
    // The prefetch may have read it meanwhile; the first copy stays, since views of it may be out.
    return View(_files.try_emplace(std::string(path), std::move(bytes)).first->second);
}

bool AssetFolder::Exists(std::string_view path) {
    if (!IsPlainPath(path)) return false;
    {
        const std::scoped_lock lock(_mutex);
        if (const auto known = _files.find(path); known != _files.end()) return known->second.has_value();
        if (_hasAll) return false;
    }
    // The answer is not stored, so until the prefetch is complete each call for an unknown path
    // asks the disk again.
    diskReads.emplace_back(path);
    std::error_code ignored;
    return fs::is_regular_file(_root / path, ignored);
}

std::vector<std::string> AssetFolder::List(std::string_view folder, std::string_view ending, bool inSubfolders) {
    std::vector<std::string> paths;
    while (folder.ends_with('/')) folder.remove_suffix(1);
    if (!IsPlainPath(folder)) return paths;
    {
        const std::scoped_lock lock(_mutex);
        // An incomplete table could miss files, so it is used for listing only when it holds them
        // all.
        if (_hasAll) {
            for (const auto& [path, bytes] : _files) {
                // Entries without bytes stand for files that could not be read and are left out.
                if (bytes && EndsIn(path, folder, ending, inSubfolders)) paths.push_back(path);
            }
            return paths;
        }
    }
    const std::string prefix = std::string(folder) + "/";
    diskReads.push_back(prefix);
    std::vector<std::string> found;
    Walk(_root / folder, found);  // what could be seen, if not all
    for (const std::string& path : found) {
        if (EndsIn(prefix + path, folder, ending, inSubfolders)) paths.push_back(prefix + path);
    }
    // A directory yields its entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

void AssetFolder::StartPrefetch() {
    const std::scoped_lock lock(_mutex);
    // A thread that has finished is still joinable, so a second call does nothing, even after the
    // prefetch is over.
    if (_prefetcher.joinable()) return;
    _prefetcher = std::jthread([this](const std::stop_token& stop) { Prefetch(stop); });
}

bool AssetFolder::AwaitPrefetch(std::chrono::milliseconds patience) {
    std::unique_lock lock(_mutex);
    // Answers true at once when no prefetch was started, and false when the patience runs out
    // first.
    return _prefetched.wait_for(lock, patience, [this] { return !_prefetcher.joinable() || _isPrefetchOver; });
}

std::optional<std::string> AssetFolder::FromDisk(const std::string& path) const {
    diskReads.push_back(path);
    try {
        return ReadFile(_root / path);
    } catch (const StorageError&) {
        return std::nullopt;  // what cannot be read is missing, and those who need it say so
    }
}

void AssetFolder::Prefetch(const std::stop_token& stop) {
    std::vector<std::string> paths;
    const bool isWhole = Walk(_root, paths);
    for (const std::string& path : paths) {
        // Leaves without setting `_hasAll`, so a partly filled table is never taken for the whole
        // folder.
        if (stop.stop_requested()) return;
        {
            const std::scoped_lock lock(_mutex);
            if (_files.contains(path)) continue;
        }
        std::optional<std::string> bytes = FromDisk(path);
        const std::scoped_lock lock(_mutex);
        // Keeps an entry that `Read` has made since the check above, as views of its bytes may be
        // in use.
        _files.try_emplace(path, std::move(bytes));
    }
    {
        const std::scoped_lock lock(_mutex);
        // Set only after a complete walk; otherwise a path missing from the table may still be on
        // disk, and `Read` has to look there.
        _hasAll = isWhole;
        // Set even when the walk was incomplete, so that those waiting are released.
        _isPrefetchOver = true;
    }
    _prefetched.notify_all();
}

const std::filesystem::path& AssetsDir() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const auto programDir = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
        const auto beside = programDir / "assets";
        // For a program in `/opt/game/bin` this is `/opt/game/bin/assets` if that exists, else
        // `/opt/game/share/orchardrop/assets`.
        return std::filesystem::exists(beside, ignored) ? beside : programDir.parent_path() / "share/orchardrop/assets";
    }();
    return folder;
}

std::optional<std::string_view> AssetFiles::Read(std::string_view path) {
    return Installed().Read(path);
}

bool AssetFiles::Exists(std::string_view path) {
    return Installed().Exists(path);
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view ending, bool inSubfolders) {
    return Installed().List(folder, ending, inSubfolders);
}

void AssetFiles::StartPrefetch() {
    Installed().StartPrefetch();
}

bool AssetFiles::AwaitPrefetch(std::chrono::milliseconds patience) {
    return Installed().AwaitPrefetch(patience);
}

// The reference is to the calling thread's own list, which grows with its later reads and ends
// with the thread.
const std::vector<std::string>& AssetFiles::DiskReadsOfThisThread() {
    return diskReads;
}

}  // namespace od
