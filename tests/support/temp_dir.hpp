#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace od::test {

/// A new empty folder that is removed with its contents at the end.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way, and answers the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Empty when there is no such file. Waits for what the game's file queues still have to write.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace od::test
