#include "engine/platform/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    // Whoever may change the data folder may put other saves in place of the player's.
    std::optional<std::string> fault = MakeOwnFolder(folder);
    if (!fault) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) fault = std::generic_category().message(errno);
    }
    if (fault) throw DataFolderError(fmt::format("cannot use the data folder {}: {}", Log::Shown(folder.string()), *fault));
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(
            fmt::format("the game is already running on the data folder {}", Log::Shown(folder.string())));
    }
}

InstanceLock::~InstanceLock() {
    close(_descriptor);
}

}  // namespace od
