#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace od {

/// A file or database could not be read or written; the message names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What stands at a file's name is no regular file (a folder, a pipe, a device), or is larger than that file can be:
/// it is set aside as a damaged file is, and never read, as reading it might never end or fill the memory.
class MisshapenFileError : public StorageError {
public:
    using StorageError::StorageError;
};

/// Past this, a file that the game keeps a little of its own state in (preferences, schedules, catalogues, old saves)
/// is taken for damaged: none comes near it in play, and one swollen by a fault would be read whole at every start.
constexpr std::uint64_t kLargestStateFile = std::uint64_t{16} << 20;

/// Nothing when there is no such file; through a link, what it points to. Throws `MisshapenFileError` for what is no
/// regular file or has more than `largest` bytes, or that another user owns and keeps from the player, and
/// `StorageError` for a file that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uint64_t largest = std::numeric_limits<std::uint64_t>::max());

/// Writes, flushes and renames, so that a crash leaves the old bytes or the new ones. The draft is always a new file,
/// which no link can stand in for. Makes the folders on the way, for the user alone, and so does `AppendToFile`. A
/// folder at the file's name or the draft's is set aside, with a log line, as a damaged file would be. Throws
/// `StorageError`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Adds to the end of a file, making it and its folders when missing. What stands at its name and is no regular file
/// (a pipe, which might never take the bytes, a folder, a device) is set aside first, with a log line. Throws
/// `StorageError`, also for a link.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames and flushes the folder, so that the new name outlives a crash. Throws `StorageError`.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames a damaged file to the first free `<name>.unreadable[-N]`, for the user alone, and answers that path. Throws
/// `StorageError`.
std::filesystem::path MoveAside(const std::filesystem::path& file);
/// As `MoveAside`, for a file that stays in use. Throws `StorageError`.
std::filesystem::path CopyAside(const std::filesystem::path& file);

/// Makes the folder and those above it where missing, each for the user alone whatever the umask, and takes away what
/// others may do with the folder and with the files set aside in it (never through a link): for the game's own folders
/// in the data folder, which an earlier build may have left open. What stands in its place and is neither a folder nor
/// a link, such as a file, is set aside first, with a log line; so is what another user owns there and the game cannot
/// read, or write in, the folder itself included, as a run with another user's rights leaves it. Answers why the
/// folder could not be made; nothing is thrown.
std::error_code MakePrivateFolder(const std::filesystem::path& folder);
/// Takes away what others may do with a file, if it exists and is no link.
void MakePrivate(const std::filesystem::path& file);

/// The folder's absolute path with no link on the way, for `HoldFolder` to walk. Or why it cannot be used: a link on
/// the way that another user owns, or one in a folder that others may write to without the sticky bit, as is any folder
/// above the data folder, would let them choose where the path leads at any moment. Nothing is thrown.
std::variant<std::filesystem::path, std::string> ResolveFolder(const std::filesystem::path& folder);

/// Holds the data folder at `resolved` (from `ResolveFolder`) open for the rest of the process and answers a path
/// through that handle (`/proc/self/fd/N`), by which every later open reaches that very folder whatever is done
/// meanwhile to the names on its way, and which is short enough for any file in it. What is missing is made, for the
/// user alone, step by step from the root without following a link: a link found on the way now was put there since
/// the path was resolved. The folder held is then judged as `ForeignFolderFault` judges one; the rights of one that
/// was there are left as they are (it may be shared, or set so by its owner), but not those of what the game set
/// aside in it. Where the system offers no such path, answers `resolved`. Or why the folder cannot be used. Nothing
/// is thrown.
std::variant<std::filesystem::path, std::string> HoldFolder(const std::filesystem::path& resolved);

/// Why the folder cannot keep the player's files, if it exists and cannot: in a folder that another user owns or that
/// others may write to, they could put links in place of the files and choose what is written through them. The
/// folders above it are not judged. Nothing is thrown.
std::optional<std::string> ForeignFolderFault(const std::filesystem::path& folder);

/// Whether a failure to write `file` is the first since writing it last worked (`ReplaceFile` and `AppendToFile` keep
/// track), which is when it is worth a log line: a folder that stays read-only costs one line per file, not one at
/// every save. Any thread.
bool IsNewWriteFailure(const std::filesystem::path& file);

/// Whether `name`, which may come from outside, can only mean one entry of the folder it is appended to.
bool IsPlainFileName(std::string_view name);

}  // namespace od
