#include "engine/core/assets.hpp"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace od {
namespace {

thread_local std::vector<std::string> diskReads;

bool IsPlainPath(std::string_view path) {
    const std::filesystem::path parts(path);
    return !path.empty() && parts.is_relative() && std::ranges::find(parts, "..") == parts.end();
}

bool EndsIn(std::string_view path, std::string_view folder, std::string_view ending, bool inSubfolders) {
    if (!path.starts_with(folder) || path.size() <= folder.size() || path[folder.size()] != '/') return false;
    const std::string_view name = path.substr(folder.size() + 1);
    return name.ends_with(ending) && (inSubfolders || name.find('/') == std::string_view::npos);
}

/// What has been read, and the thread that reads the rest.
class Store {
public:
    Store() : _root(AssetsDir()) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static Store& Get() {
        static Store store;
        return store;
    }

    std::optional<std::string_view> Read(std::string_view path) {
        if (!IsPlainPath(path)) return std::nullopt;
        {
            const std::scoped_lock lock(_mutex);
            if (const auto known = _files.find(path); known != _files.end()) return View(known->second);
            if (_hasAll) return std::nullopt;
        }
        std::optional<std::string> bytes = FromDisk(std::string(path));
        const std::scoped_lock lock(_mutex);
        // The prefetch may have read it meanwhile; the first copy stays, since views of it may be out.
        return View(_files.try_emplace(std::string(path), std::move(bytes)).first->second);
    }

    bool Exists(std::string_view path) {
        if (!IsPlainPath(path)) return false;
        {
            const std::scoped_lock lock(_mutex);
            if (const auto known = _files.find(path); known != _files.end()) return known->second.has_value();
            if (_hasAll) return false;
        }
        diskReads.emplace_back(path);
        std::error_code ignored;
        return std::filesystem::is_regular_file(_root / path, ignored);
    }

    std::vector<std::string> List(std::string_view folder, std::string_view ending, bool inSubfolders) {
        std::vector<std::string> paths;
        while (folder.ends_with('/')) folder.remove_suffix(1);
        if (!IsPlainPath(folder)) return paths;
        {
            const std::scoped_lock lock(_mutex);
            if (_hasAll) {
                for (const auto& [path, bytes] : _files) {
                    if (bytes && EndsIn(path, folder, ending, inSubfolders)) paths.push_back(path);
                }
                return paths;
            }
        }
        const std::string prefix = std::string(folder) + "/";
        diskReads.push_back(prefix);
        for (const std::string& path : Walk(_root / folder)) {
            if (EndsIn(prefix + path, folder, ending, inSubfolders)) paths.push_back(prefix + path);
        }
        std::ranges::sort(paths);
        return paths;
    }

    void StartPrefetch() {
        const std::scoped_lock lock(_mutex);
        if (_prefetcher.joinable()) return;
        _prefetcher = std::jthread([this](const std::stop_token& stop) { Prefetch(stop); });
    }

    bool AwaitPrefetch(std::chrono::milliseconds patience) {
        std::unique_lock lock(_mutex);
        return _prefetched.wait_for(lock, patience, [this] { return !_prefetcher.joinable() || _isPrefetchOver; });
    }

private:
    static std::optional<std::string_view> View(const std::optional<std::string>& bytes) {
        return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
    }

    /// The files under `folder`, by their paths from it.
    static std::vector<std::string> Walk(const std::filesystem::path& folder, bool* isWhole = nullptr) {
        std::vector<std::string> paths;
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            std::error_code ignored;
            if (entry->is_regular_file(ignored))
                paths.push_back(entry->path().lexically_relative(folder).generic_string());
        }
        if (isWhole) *isWhole = !error;
        return paths;
    }

    std::optional<std::string> FromDisk(const std::string& path) const {
        diskReads.push_back(path);
        const std::ifstream stream(_root / path, std::ios::binary);
        if (!stream) return std::nullopt;
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        if (stream.bad()) return std::nullopt;
        return std::move(bytes).str();
    }

    void Prefetch(const std::stop_token& stop) {
        bool isWhole = false;
        const std::vector<std::string> paths = Walk(_root, &isWhole);
        for (const std::string& path : paths) {
            if (stop.stop_requested()) return;
            {
                const std::scoped_lock lock(_mutex);
                if (_files.contains(path)) continue;
            }
            std::optional<std::string> bytes = FromDisk(path);
            const std::scoped_lock lock(_mutex);
            _files.try_emplace(path, std::move(bytes));
        }
        {
            const std::scoped_lock lock(_mutex);
            // Only a whole walk can tell that a file which is not among them does not exist.
            _hasAll = isWhole;
            _isPrefetchOver = true;
        }
        _prefetched.notify_all();
    }

    const std::filesystem::path _root;
    std::mutex _mutex;
    std::condition_variable _prefetched;
    /// Nothing for a file that could not be read. Entries are never changed or removed.
    std::map<std::string, std::optional<std::string>, std::less<>> _files;
    bool _hasAll = false;
    bool _isPrefetchOver = false;
    /// Last, so that it stops before the rest goes.
    std::jthread _prefetcher;
};

}  // namespace

const std::filesystem::path& AssetsDir() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const auto programDir = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
        const auto beside = programDir / "assets";
        return std::filesystem::exists(beside, ignored) ? beside : programDir.parent_path() / "share/orchardrop/assets";
    }();
    return folder;
}

std::optional<std::string_view> AssetFiles::Read(std::string_view path) {
    return Store::Get().Read(path);
}

bool AssetFiles::Exists(std::string_view path) {
    return Store::Get().Exists(path);
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view ending, bool inSubfolders) {
    return Store::Get().List(folder, ending, inSubfolders);
}

void AssetFiles::StartPrefetch() {
    Store::Get().StartPrefetch();
}

bool AssetFiles::AwaitPrefetch(std::chrono::milliseconds patience) {
    return Store::Get().AwaitPrefetch(patience);
}

const std::vector<std::string>& AssetFiles::DiskReadsOfThisThread() {
    return diskReads;
}

}  // namespace od
