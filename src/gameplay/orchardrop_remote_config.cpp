#include "gameplay/orchardrop_remote_config.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/log.hpp"

namespace od {
namespace {

// Past these a dropped piece would never land, or the box would fill for ever.
constexpr float kMostDrag = 20;
constexpr float kLeastGravityScale = 0.01f;
constexpr float kMostGravityScale = 1000;
constexpr int kMostStartPieces = 500;

template <class T>
void KeepWithin(std::string_view key, T& value, T min, T max, T fallback) {
    if (value >= min && value <= max) return;
    Log::Warning("Remote {} is {}, outside {} to {}; using {}", key, value, min, max, fallback);
    value = fallback;
}

}  // namespace

void OrchardropRemoteConfig::ReplaceUnusableValues(int pieceCount) {
    KeepWithin("InitialMaxIndex", InitialMaxIndex, 1, pieceCount, kDefaultInitialMaxIndex);
    KeepWithin("Drag", Drag, 0.0f, kMostDrag, kDefaultDrag);
    KeepWithin("DropGravityScale", DropGravityScale, kLeastGravityScale, kMostGravityScale, kDefaultDropGravityScale);
    KeepWithin("StartWithPieceRewardedCount", StartWithPieceRewardedCount, 0, kMostStartPieces,
               kDefaultStartWithPieceCount);

    if (std::erase_if(StartWithPieceRewardedIds, [=](int index) { return index < 0 || index >= pieceCount; }) > 0) {
        Log::Warning("Remote StartWithPieceRewardedIds names pieces that do not exist; skipping them");
    }
    if (StartWithPieceRewardedIds.empty()) {
        Log::Warning("Remote StartWithPieceRewardedIds names no piece; using the default");
        StartWithPieceRewardedIds = DefaultStartWithPieceIds();
    }
}

}  // namespace od
