#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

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
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    bool Flush() const { return IsOpen() && fsync(_number) == 0; }

    bool ReadAll(std::string& bytes) const {
        std::array<char, 16384> buffer;
        while (IsOpen()) {
            const ssize_t count = read(_number, buffer.data(), buffer.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) break;
            if (count > 0) bytes.append(buffer.data(), count);
        }
        return false;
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

void MakeFolderOf(const fs::path& file) {
    std::error_code ignored;  // opening the file reports it
    fs::create_directories(file.parent_path(), ignored);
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

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    if (!input.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string bytes;
    if (!input.ReadAll(bytes)) Fail(file, "read");
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    MakeFolderOf(file);
    const fs::path draft = file.string() + ".new";
    const Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.WriteAll(bytes) || !output.Flush() || rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail(file, "written", error);
    }
    FlushFolderOf(file);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail(from, "renamed");
    FlushFolderOf(to);
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
    MakeFolderOf(file);
    const Descriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!output.WriteAll(bytes)) Fail(file, "written");
}

fs::path MoveAside(const fs::path& file) {
    const fs::path target = FreeAsideName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) Fail(file, "moved aside", error.value());
    return target;
}

fs::path CopyAside(const fs::path& file) {
    const fs::path target = FreeAsideName(file);
    ReplaceFile(target, ReadFile(file).value_or(""));
    return target;
}

void MakePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder.parent_path(), ignored);
    mkdir(folder.c_str(), S_IRWXU);
    fs::permissions(folder, kOthers, fs::perm_options::remove, ignored);
}

void MakePrivate(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) fs::permissions(file, kOthers, fs::perm_options::remove, ignored);
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t kLongest = 200;  // leaves room for a prefix and an extension
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '/' && letter != '\\'; };
    return !name.empty() && name.size() <= kLongest && name != "." && name != ".." &&
           std::ranges::all_of(name, isPlain);
}

}  // namespace od
