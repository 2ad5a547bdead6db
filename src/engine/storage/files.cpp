#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, std::string_view action, int error = errno) {
    throw StorageError(
        fmt::format("{} cannot be {}: {}", file.string(), action, std::generic_category().message(error)));
}

class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : _number(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    /// Of `name` in the folder that `folder` holds.
    Descriptor(const Descriptor& folder, const fs::path& name, int flags)
        : _number(openat(folder._number, name.c_str(), flags | O_CLOEXEC)) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    /// Hands the number over, to be closed by whoever takes it, or never.
    int Release() { return std::exchange(_number, -1); }
    bool Flush() const { return IsOpen() && fsync(_number) == 0; }
    std::optional<struct stat> Status() const {
        struct stat status {};
        if (!IsOpen() || fstat(_number, &status) != 0) return std::nullopt;
        return status;
    }
    /// Takes away what others may do with what is open, which no link can have been put in place of meanwhile.
    void TakeOthersRights() const {
        if (const auto status = Status()) fchmod(_number, status->st_mode & 07777 & ~(S_IRWXG | S_IRWXO));
    }

    /// Stops once there are more than `largest` bytes.
    bool ReadAll(std::string& bytes, std::uint64_t largest) const {
        std::array<char, 16384> buffer;
        while (IsOpen() && bytes.size() <= largest) {
            const ssize_t count = read(_number, buffer.data(), buffer.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) break;
            if (count > 0) bytes.append(buffer.data(), count);
        }
        return bytes.size() > largest;
    }

    bool WriteAll(std::string_view bytes) const {
        while (IsOpen() && !bytes.empty()) {
            const ssize_t count = write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return IsOpen();
    }

private:
    int _number;
};

std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "no regular file";
}

/// What stands at `file` and is neither a regular file nor a link, if anything does.
std::optional<mode_t> MisshapenAt(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return std::nullopt;
    return status.st_mode;
}

/// For a writer that meets what is no regular file at `file`: it goes aside as a damaged file would, so that the
/// file can be written again. False when nothing of the kind is there.
bool SetAsideMisshapen(const fs::path& file) {
    const std::optional<mode_t> mode = MisshapenAt(file);
    if (!mode) return false;
    Log::Error("{} was {}, not a file; moved aside as {}", file.string(), KindOf(*mode),
               MoveAside(file).filename().string());
    return true;
}

/// Whatever stands in place of one of the game's folders and is no folder, such as a file, would stop every write of
/// what the folder holds: it goes aside as a damaged file would. A link stays, as it may lead to where the player keeps
/// the folder; and what cannot be moved aside is told of by the write that then fails.
void SetAsideWhatIsNoFolder(const fs::path& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode)) return;
    try {
        Log::Error("{} was {}, not a folder; moved aside as {}", folder.string(), KindOf(status.st_mode),
                   MoveAside(folder).filename().string());
    } catch (const StorageError&) {
    }
}

/// The rights that `mkdir` is given are what the umask leaves of them, so they are set again; only on the folders made
/// here, as one that exists is its owner's affair (a shared one would be closed to everyone else).
std::error_code MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return {};
    if (const fs::path above = folder.parent_path(); above != folder) {
        if (const std::error_code aboveError = MakeFolders(above)) return aboveError;
    }
    if (mkdir(folder.c_str(), S_IRWXU) != 0) {
        const int made = errno;
        if (made != EEXIST) return {made, std::generic_category()};
        // Made meanwhile by someone else, or a file in the way.
        return fs::is_directory(folder, error) ? std::error_code() : std::error_code(ENOTDIR, std::generic_category());
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW).TakeOthersRights();
    return {};
}

/// Why the file cannot be written, when its folder is missing and cannot be made: opening the file would only say
/// that there is no such folder.
void MakeFolderOf(const fs::path& file) {
    if (const std::error_code error = MakeFolders(file.parent_path())) Fail(file, "written", error.value());
}

/// A new name is only as durable as its folder.
void FlushFolderOf(const fs::path& file) {
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

fs::path FreeAsideName(const fs::path& file) {
    std::error_code error;
    fs::path target = file.string() + ".unreadable";
    for (int number = 2; fs::exists(target, error); ++number) {
        target = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    return target;
}

/// Of a file or a folder, not through a link, which would change the rights of what it points to.
void TakeOthersRights(const fs::path& path) {
    const Descriptor opened(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    const auto status = opened.Status();
    if (status && (S_ISREG(status->st_mode) || S_ISDIR(status->st_mode))) opened.TakeOthersRights();
}

/// What stands at `path`, not through a link, if another user owns it.
std::optional<struct stat> ForeignAt(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || status.st_uid == geteuid()) return std::nullopt;
    return status;
}

/// What another user made in one of the game's folders, as a run of the game with another user's rights leaves, and
/// that the game cannot read, or write in if it is a folder, would fail at every start; the folder that holds it is
/// the player's, so it can be set aside.
void SetAsideForeign(const fs::path& path) {
    const auto status = ForeignAt(path);
    if (!status || S_ISLNK(status->st_mode)) return;
    const bool isFolder = S_ISDIR(status->st_mode);
    if (faccessat(AT_FDCWD, path.c_str(), isFolder ? W_OK | X_OK : R_OK, AT_EACCESS) == 0) return;
    try {
        Log::Error("{} belongs to another user (uid {}), and the game cannot {} it; moved aside as {}", path.string(),
                   status->st_uid, isFolder ? "write in" : "read", MoveAside(path).filename().string());
    } catch (const StorageError&) {
        // What then fails to be read or written says so.
    }
}

enum class Foreign { Left, SetAside };

/// What an earlier build set aside kept the rights that the damaged file had; and in one of the game's own folders,
/// what another user left is set aside.
void TidyFolder(const fs::path& folder, Foreign foreign) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const bool isFile = entry->symlink_status(error).type() == fs::file_type::regular;
        if (isFile && entry->path().filename().string().find(".unreadable") != std::string::npos) {
            TakeOthersRights(entry->path());
        } else if (foreign == Foreign::SetAside) {
            SetAsideForeign(entry->path());
        }
    }
}

/// A draft is always a new file: a link or an older file in its place would have the bytes written through it to what
/// it points to. What is in the way is left by a crash, and removing a link leaves what it points to.
Descriptor OpenDraft(const fs::path& draft) {
    constexpr int kTries = 3;
    for (int tried = 1;; ++tried) {
        Descriptor output(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (output.IsOpen() || errno != EEXIST || tried == kTries) return output;
        // A folder cannot be removed, and would stop every write of the file.
        if (unlink(draft.c_str()) != 0 && (errno != EISDIR || !SetAsideMisshapen(draft))) return output;
    }
}

/// Write, without blocking on a pipe that nobody reads.
constexpr int kAppending = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

Descriptor OpenForAppending(const fs::path& file) {
    Descriptor output(file, kAppending);
    const int error = errno;
    const auto status = output.Status();
    if (status && S_ISREG(status->st_mode)) return output;
    // A pipe without a reader or a device without its driver does not open (ENXIO), nor a folder for writing.
    if ((status || error == ENXIO || error == EISDIR) && SetAsideMisshapen(file)) {
        return Descriptor(file, kAppending | O_EXCL);
    }
    if (!status) Fail(file, "written", error);
    Fail(file, "written", EINVAL);
}

/// Why what `holder` holds could be renamed by others, if it could: the sticky bit keeps them to their own entries.
std::optional<std::string> OpenHolderFault(fs::path holder) {
    struct stat status {};
    while (stat(holder.c_str(), &status) != 0) {
        if (errno != ENOENT || holder == holder.parent_path()) return std::nullopt;
        holder = holder.parent_path();  // what is missing is made in the nearest that exists
    }
    if ((status.st_mode & S_IWOTH) == 0 || (status.st_mode & S_ISVTX) != 0) return std::nullopt;
    return fmt::format("{} lets others rename what it holds (rights {:04o}), and so choose where the path leads",
                       holder.string(), status.st_mode & 07777);
}

/// Why a folder with this status cannot keep the player's files, if it cannot.
std::optional<std::string> FolderFault(const struct stat& status) {
    if (!S_ISDIR(status.st_mode)) return std::generic_category().message(ENOTDIR);
    if (status.st_uid != geteuid()) return fmt::format("it belongs to another user (uid {})", status.st_uid);
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return fmt::format("{} may write to it (rights {:04o}), and so choose what is written there",
                           (status.st_mode & S_IWOTH) != 0 ? "others" : "its group", status.st_mode & 07777);
    }
    return std::nullopt;
}

/// The files whose last write failed.
class WriteFailures {
public:
    static WriteFailures& Get() {
        static WriteFailures failures;
        return failures;
    }

    bool Add(const fs::path& file) {
        const std::scoped_lock lock(_mutex);
        _any = true;
        return _files.insert(file).second;
    }

    void Remove(const fs::path& file) {
        if (!_any.load(std::memory_order_relaxed)) return;  // as nearly always, and so no lock on every write
        const std::scoped_lock lock(_mutex);
        _files.erase(file);
        _any = !_files.empty();
    }

private:
    std::mutex _mutex;
    std::set<fs::path> _files;
    std::atomic<bool> _any = false;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::uint64_t largest) {
    // Opening a pipe without O_NONBLOCK waits for a writer, which may never come.
    const Descriptor input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!input.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!input.IsOpen() && errno == EACCES) {
        if (const auto foreign = ForeignAt(file)) {
            throw MisshapenFileError(fmt::format("{} belongs to another user (uid {}), who alone may read it",
                                                 file.string(), foreign->st_uid));
        }
    }
    const auto status = input.Status();
    if (!status) Fail(file, "read");
    if (!S_ISREG(status->st_mode)) {
        throw MisshapenFileError(fmt::format("{} is {}, not a file", file.string(), KindOf(status->st_mode)));
    }
    const auto tooLarge = [&] {
        return MisshapenFileError(
            fmt::format("{} is larger than it can be (more than {} bytes)", file.string(), largest));
    };
    if (static_cast<std::uint64_t>(status->st_size) > largest) throw tooLarge();
    std::string bytes;
    if (!input.ReadAll(bytes, largest)) Fail(file, "read");
    if (bytes.size() > largest) throw tooLarge();  // it grew meanwhile
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    MakeFolderOf(file);
    const fs::path draft = file.string() + ".new";
    const Descriptor output = OpenDraft(draft);
    const auto renamed = [&] {
        if (rename(draft.c_str(), file.c_str()) == 0) return true;
        // A folder at the file's name would stop every write of it.
        return errno == EISDIR && SetAsideMisshapen(file) && rename(draft.c_str(), file.c_str()) == 0;
    };
    if (!output.WriteAll(bytes) || !output.Flush() || !renamed()) {
        const int error = errno;
        unlink(draft.c_str());
        Fail(file, "written", error);
    }
    FlushFolderOf(file);
    WriteFailures::Get().Remove(file);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail(from, "renamed");
    FlushFolderOf(to);
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
    MakeFolderOf(file);
    const Descriptor output = OpenForAppending(file);
    if (!output.WriteAll(bytes)) Fail(file, "written");
    WriteFailures::Get().Remove(file);
}

fs::path MoveAside(const fs::path& file) {
    const fs::path target = FreeAsideName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) Fail(file, "moved aside", error.value());
    TakeOthersRights(target);  // it may come from a build that left files open to others
    return target;
}

fs::path CopyAside(const fs::path& file) {
    const fs::path target = FreeAsideName(file);
    ReplaceFile(target, ReadFile(file).value_or(""));
    return target;
}

std::error_code MakePrivateFolder(const fs::path& folder) {
    // Each level up to the first folder that stands: a file in place of any of them stops every write below it. Those
    // above the data folder were found to be folders at start.
    for (fs::path level = folder; !level.empty() && level != level.parent_path(); level = level.parent_path()) {
        struct stat status {};
        if (lstat(level.c_str(), &status) == 0 && (S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode))) break;
        SetAsideWhatIsNoFolder(level);
    }
    SetAsideForeign(folder);
    const std::error_code made = MakeFolders(folder);
    TakeOthersRights(folder);
    TidyFolder(folder, Foreign::SetAside);
    return made;
}

void MakePrivate(const fs::path& file) {
    TakeOthersRights(file);
}

std::variant<fs::path, std::string> ResolveFolder(const fs::path& folder) {
    constexpr int kMostLinks = 40;  // as the system allows on one path
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    if (error) return error.message();
    const fs::path steps = absolute.relative_path();
    std::deque<fs::path> ahead(steps.begin(), steps.end());
    fs::path resolved = absolute.root_path();
    for (int links = 0; !ahead.empty();) {
        const fs::path step = ahead.front();
        ahead.pop_front();
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / step;
        struct stat status {};
        if (lstat(next.c_str(), &status) != 0) {
            if (errno != ENOENT) return std::generic_category().message(errno);
            resolved = next;  // made later, with what follows it
            continue;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        if (++links > kMostLinks) return std::generic_category().message(ELOOP);
        if (status.st_uid != geteuid() && status.st_uid != 0) {
            return fmt::format(
                "{} is a link that another user owns (uid {}), and so may point elsewhere at any "
                "moment",
                next.string(), status.st_uid);
        }
        if (auto fault = OpenHolderFault(resolved)) return *fault;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = readlink(next.c_str(), target.data(), target.size());
        if (length < 0 || length == std::ssize(target)) return std::generic_category().message(errno);
        const fs::path pointed(std::string(target.data(), length)), pointedSteps = pointed.relative_path();
        ahead.insert(ahead.begin(), pointedSteps.begin(), pointedSteps.end());
        if (pointed.is_absolute()) resolved = pointed.root_path();
    }
    // Not only the folder that holds it: a folder of the player's in any folder on the way can be renamed away by
    // others, and one of theirs put in its place.
    for (fs::path holder = resolved.parent_path();; holder = holder.parent_path()) {
        if (auto fault = OpenHolderFault(holder)) return *fault;
        if (holder == holder.parent_path()) return resolved;
    }
}

std::variant<fs::path, std::string> HoldFolder(const fs::path& resolved) {
    const auto failed = [](const fs::path& step, int error) {
        struct stat status {};
        if (lstat(step.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            return fmt::format("{} was made a link after it was looked at", step.string());
        }
        return fmt::format("{}: {}", step.string(), std::generic_category().message(error));
    };
    fs::path reached = resolved.root_path();
    Descriptor held(reached, O_PATH | O_DIRECTORY);
    for (const fs::path& step : resolved.relative_path()) {
        if (step.empty()) continue;  // after a trailing slash
        reached /= step;
        Descriptor next(held, step, O_PATH | O_DIRECTORY | O_NOFOLLOW);
        if (!next.IsOpen() && errno == ENOENT) {
            const bool made = mkdirat(held.Number(), step.c_str(), S_IRWXU) == 0;
            if (!made && errno != EEXIST) return failed(reached, errno);
            next = Descriptor(held, step, (made ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW);
            if (made) next.TakeOthersRights();  // `mkdirat` is given what the umask leaves
            // Whoever may rename in the folder above may have put a folder of theirs in place of the one made.
            const auto status = next.Status();
            if (made && status && status->st_uid != geteuid()) return failed(reached, EEXIST);
        }
        if (!next.IsOpen()) return failed(reached, errno);
        held = std::move(next);
    }
    const auto status = held.Status();
    if (!status) return std::generic_category().message(errno);
    if (auto fault = FolderFault(*status)) return *fault;
    // The folder is held as long as the process lives; the number is only given up with it.
    const fs::path handle = fmt::format("/proc/self/fd/{}", held.Release());
    struct stat through {};
    const bool isReachable =
        stat(handle.c_str(), &through) == 0 && through.st_dev == status->st_dev && through.st_ino == status->st_ino;
    if (isReachable) Log::NameHeldFolder(handle.string(), resolved.string());
    TidyFolder(isReachable ? handle : resolved, Foreign::Left);  // it may hold what is not the game's
    return isReachable ? handle : resolved;
}

std::optional<std::string> ForeignFolderFault(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(std::generic_category().message(errno));
    }
    return FolderFault(status);
}

bool IsNewWriteFailure(const fs::path& file) {
    return WriteFailures::Get().Add(file);
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t kLongest = 200;  // leaves room for a prefix and an extension
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '/' && letter != '\\'; };
    return !name.empty() && name.size() <= kLongest && name != "." && name != ".." &&
           std::ranges::all_of(name, isPlain);
}

}  // namespace od
