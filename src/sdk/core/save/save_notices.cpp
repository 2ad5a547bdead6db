#include "sdk/core/save/save_notices.hpp"

#include <algorithm>
#include <system_error>

namespace od::sdk {

namespace {

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

void SaveNotices::Report(SaveTrouble trouble, std::filesystem::path file) {
    const auto reported = std::ranges::find(_reported, trouble, &SaveNotice::trouble);
    if (reported == _reported.end()) {
        _reported.push_back({trouble, std::move(file)});
        OnReported.Raise(_reported.back());
    } else if (trouble == SaveTrouble::SetAside && SizeOf(file) > SizeOf(reported->file)) {
        reported->file = std::move(file);
    }
}

}  // namespace od::sdk
