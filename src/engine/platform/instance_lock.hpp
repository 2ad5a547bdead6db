#pragma once

#include <filesystem>

namespace od {

/// Keeps other processes out of a data folder for as long as it, and its process, lives.
class InstanceLock {
public:
    /// Makes the folder where missing, for the user alone. Throws `std::runtime_error`, worded for the player, when
    /// that fails, the folder is taken, or it is not the user's alone (`ForeignFolderFault`).
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int _descriptor = -1;
};

}  // namespace od
