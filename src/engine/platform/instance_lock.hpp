#pragma once

#include <filesystem>
#include <stdexcept>

namespace od {

/// The data folder cannot be used at all, as a bad flag cannot; the message, worded for the player, says why.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other processes out of a data folder for as long as it, and its process, lives.
class InstanceLock {
public:
    /// Makes the folder where missing, for the user alone, and holds it (`HoldFolder`). Throws `DataFolderError` when
    /// that fails, the folder is not the user's alone (`ForeignFolderFault`) or the save could never be opened in it,
    /// and `std::runtime_error` when another game has it; both are worded for the player.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// The path by which every file in the folder is to be reached, whatever becomes of the folder's name.
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
};

}  // namespace od
