/*
 * Checks the remote values whose valid range depends on how many pieces there are, replacing what
 * cannot be used and logging a warning.
 */
#include "gameplay/orchardrop_remote_config.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/log.hpp"

namespace od {
namespace {

template <class T>
void KeepWithin(std::string_view key, T& value, T min, T max, T fallback) {
    if (value >= min && value <= max) return;
    Log::Warning("Remote {} is {}, outside {} to {}; using {}", key, value, min, max, fallback);
    value = fallback;
}

}  // namespace

void OrchardropRemoteConfig::ReplaceUnusableValues(int pieceCount) {
    // The upper bound is inclusive because this is a count: with 11 pieces, 11 stands for indexes
    // 0 to 10.
    KeepWithin("InitialMaxIndex", InitialMaxIndex, 1, pieceCount, kDefaultInitialMaxIndex);

    if (std::erase_if(StartWithPieceRewardedIds, [=](int index) { return index < 0 || index >= pieceCount; }) > 0) {
        Log::Warning("Remote StartWithPieceRewardedIds names pieces that do not exist; skipping them");
    }
    // Tested after the filtering, so it covers a list that arrived empty and one that lost all its
    // entries.
    if (StartWithPieceRewardedIds.empty()) {
        Log::Warning("Remote StartWithPieceRewardedIds names no piece; using the default");
        StartWithPieceRewardedIds = DefaultStartWithPieceIds();
    }
}

}  // namespace od
