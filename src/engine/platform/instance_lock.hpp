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
    /// Makes the folder where missing, for the user alone. Throws `DataFolderError` when that fails or the folder is
    /// not the user's alone (`ForeignFolderFault`), and `std::runtime_error` when another game has it; both are worded
    /// for the player.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int _descriptor = -1;
};

}  // namespace od
