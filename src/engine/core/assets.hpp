#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace od {

/// The read-only `assets/` folder: beside the program in a build, under `share/orchardrop/` once installed.
const std::filesystem::path& AssetsDir();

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
