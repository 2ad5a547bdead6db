#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json_fields.hpp"
#include "gameplay/pieces/generic_ease.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// A value that eases from `min` to `max` over a stage's index window.
struct EasedRange {
    GenericEase ease = GenericEase::Linear;
    float min = 0;
    float max = 0;
    OD_JSON_FIELDS(ease, min, max);
};

using PieceScalingData = EasedRange;
using PieceMassData = EasedRange;

struct Vector2Int {
    int x = 0;
    int y = 0;
    OD_JSON_FIELDS(x, y);

    float Range() const { return static_cast<float>(y) - static_cast<float>(x); }
};

/// The rules of one stage. The same piece is smaller and lighter in a later stage, whose window starts higher.
struct StageUnlockParam {
    /// Merging up to this piece opens the stage's door.
    int unlockPieceIndex = 0;
    PieceScalingData scaling;
    PieceMassData mass;
    /// The index window; `x` is also the smallest piece that the stage spawns.
    Vector2Int minMaxIndex;
    int spawnPieceCount = 0;
    OD_JSON_FIELDS(unlockPieceIndex, scaling, mass, minMaxIndex, spawnPieceCount);

    /// Refuses a stage that could not be played.
    static StageUnlockParam Read(const Data& data);

    /// For an index outside the window too; always a size that fits the box.
    float GetScale(int index) const;
    float GetMass(int index) const;
    std::vector<int> SpawnPool() const;
    int HighestSpawnIndex() const { return minMaxIndex.x + spawnPieceCount - 1; }
};

struct StagedODRemoteConfig {
    /// A JSON array of `StageUnlockParam`.
    OD_REMOTE_KEY(std::string, StageUnlockParamsJson);

    /// Nothing when the text is empty, names no stage or cannot be played.
    static std::optional<std::vector<StageUnlockParam>> StageUnlockParams();
};

/// The stages that are played unless the remote configuration has others.
struct StagedODDefaultsSO {
    std::vector<StageUnlockParam> stageUnlockParam;

    static StagedODDefaultsSO Load();
    /// Puts them on the clipboard, in the form that the remote key takes.
    void Export() const;
};

}  // namespace od
