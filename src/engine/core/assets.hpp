#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace od {

/// The read-only `assets/` folder: beside the program in a build, under `share/orchardrop/` once installed.
const std::filesystem::path& AssetsDir();

/// The regular files under `folder`, by their paths from it ("data/audio.json"), with those behind links: an install
/// often links a subfolder in from elsewhere. A link back into a folder on the way to it is not followed, or the walk
/// would never end. Nothing when some entry could not be looked at, as a file that is not among them may then exist.
std::optional<std::vector<std::string>> FilesUnder(const std::filesystem::path& folder);

/// The files of one assets folder, as `AssetFiles` describes them; a folder of its own for tests. Any thread.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root);
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::optional<std::string_view> Read(std::string_view path);
    bool Exists(std::string_view path);
    std::vector<std::string> List(std::string_view folder, std::string_view ending, bool inSubfolders);
    void StartPrefetch();
    bool AwaitPrefetch(std::chrono::milliseconds patience);

private:
    std::optional<std::string> FromDisk(const std::string& path) const;
    void Prefetch(const std::stop_token& stop);

    const std::filesystem::path _root;
    std::mutex _mutex;
    std::condition_variable _prefetched;
    /// Nothing for a file that could not be read. Entries are never changed or removed.
    std::map<std::string, std::optional<std::string>, std::less<>> _files;
    /// Only a whole walk can tell that a file which is not among them does not exist.
    bool _hasAll = false;
    bool _isPrefetchOver = false;
    /// Last, so that it stops before the rest goes.
    std::jthread _prefetcher;
};

/// Every read of the assets goes through here, by a path under `assets/` ("sounds/pop.wav"). `StartPrefetch` has a
/// thread of its own read them all into memory (under 4 MiB), and the loading screen waits for it; from then on nothing
/// here touches the disk, so no frame in play waits for it, whatever the player opens, hears or switches to. Before
/// that, a file that is not in memory yet is read at once, on the caller's thread, and kept. Any thread.
class AssetFiles {
public:
    /// The file's bytes, which stay as long as the program. Nothing when there is no such file, it cannot be read, or
    /// the path is not a plain one under the folder (absolute, or with "..").
    static std::optional<std::string_view> Read(std::string_view path);
    static bool Exists(std::string_view path);
    /// The paths of the files in `folder` whose names end in `ending`, sorted; with `inSubfolders`, theirs too.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending, bool inSubfolders = false);

    /// Later calls do nothing.
    static void StartPrefetch();
    /// Waits at most `patience` for the prefetch to end; true once it has, and at once when none was started.
    static bool AwaitPrefetch(std::chrono::milliseconds patience);

    /// Each path for which this thread went to the disk here, in order; a folder's ends in "/". For tests and
    /// measurements: a frame in play should add none.
    static const std::vector<std::string>& DiskReadsOfThisThread();
};

}  // namespace od
