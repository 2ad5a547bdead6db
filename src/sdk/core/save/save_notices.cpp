#include "sdk/core/save/save_notices.hpp"

#include <algorithm>

namespace od::sdk {

void SaveNotices::Report(SaveTrouble trouble, std::filesystem::path file) {
    if (std::ranges::find(_reported, trouble, &SaveNotice::trouble) != _reported.end()) return;
    _reported.push_back({trouble, std::move(file)});
    OnReported.Raise(_reported.back());
}

}  // namespace od::sdk
