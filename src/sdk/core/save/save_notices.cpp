#include "sdk/core/save/save_notices.hpp"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od::sdk {

namespace {

namespace fs = std::filesystem;

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

/// The names in the list of what was seen; none where it is missing or cannot be read, so that nothing goes untold.
std::set<std::string, std::less<>> SeenNames(const fs::path& list) {
    std::set<std::string, std::less<>> names;
    // The game writes it by a rename, which never leaves a link: one leads to a file that is no list of these saves.
    std::error_code ignored;
    if (fs::is_symlink(list, ignored)) {
        Log::Warning("{} is a link; what was set aside is told of again", list.string());
        return names;
    }
    try {
        std::istringstream lines(ReadFile(list, kLargestStateFile).value_or(""));
        for (std::string name; std::getline(lines, name);) names.insert(name);
    } catch (const StorageError& error) {
        Log::Warning("{}; what was set aside is told of again", error.what());
    }
    return names;
}

/// The list, one name a line, of what is in its folder.
void WriteSeen(const fs::path& list, const std::set<std::string, std::less<>>& names) {
    std::string lines;
    for (const std::string& name : names) lines += name + "\n";
    try {
        ReplaceFile(list, lines);
    } catch (const StorageError& error) {
        Log::Warning("{}; what was set aside is told of again at the next start", error.what());
    }
}

/// Those that are gone leave the list, so that a name given again to another file set aside is told of.
std::set<std::string, std::less<>> SeenThatStand(const fs::path& list) {
    std::set<std::string, std::less<>> names = SeenNames(list);
    std::error_code ignored;
    const std::size_t gone =
        std::erase_if(names, [&](const std::string& name) { return !fs::exists(list.parent_path() / name, ignored); });
    if (gone > 0) WriteSeen(list, names);
    return names;
}

}  // namespace

void SaveNotices::TellOfUnseen(const fs::path& folder) {
    _seenList = folder / "set-aside-seen";
    const auto seen = SeenThatStand(_seenList);
    // The database itself holds the player's progress rather than its journal, whichever is larger; a journal alone
    // where its file was not set aside.
    std::vector<fs::path> files, journals;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (seen.contains(name)) continue;
        if (name.find(".db.unreadable") != std::string::npos) files.push_back(entry.path());
        if (name.find(".db-wal.unreadable") != std::string::npos) journals.push_back(entry.path());
    }
    // Journals beside the files are seen with them.
    if (files.empty()) std::swap(files, journals);
    for (const fs::path& file : files) Report(SaveTrouble::SetAside, file, journals);
}

void SaveNotices::Seen(const SaveNotice& notice) {
    if (notice.trouble != SaveTrouble::SetAside || _seenList.empty()) return;
    std::set<std::string, std::less<>> names = SeenThatStand(_seenList);
    std::error_code ignored;
    for (const fs::path& told : _toldSetAside) {
        if (told.parent_path() == _seenList.parent_path() && fs::exists(told, ignored))
            names.insert(told.filename().string());
    }
    WriteSeen(_seenList, names);
}

void SaveNotices::Report(SaveTrouble trouble, fs::path file, std::span<const fs::path> along) {
    if (trouble == SaveTrouble::SetAside) {
        _toldSetAside.push_back(file);
        _toldSetAside.insert(_toldSetAside.end(), along.begin(), along.end());
    }
    const auto reported = std::ranges::find(_reported, trouble, &SaveNotice::trouble);
    if (reported == _reported.end()) {
        _reported.push_back({trouble, std::move(file)});
        OnReported.Raise(_reported.back());
    } else if (trouble == SaveTrouble::SetAside && SizeOf(file) > SizeOf(reported->file)) {
        reported->file = std::move(file);
    }
}

}  // namespace od::sdk
