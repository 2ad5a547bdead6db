/*
 * Reads stage parameters from data or remote JSON and turns a piece index into a size and a mass.
 * `ValueAt` eases the index across the stage's window; `GetScale` and `GetMass` then hold the
 * outcome within fixed limits, whatever numbers were configured.
 */
#include "gameplay/stages/stage_unlock_param.hpp"

#include <numeric>

#include "app/common/nullable_json_parser.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {
namespace {

/// Stage parameters give sizes in this many units to the world's one.
constexpr float kScaleDivisor = 1.33f;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 5;
constexpr float kLightestMass = 0.01f;
constexpr float kHeaviestMass = 1e4f;

float ValueAt(const EasedRange& range, Vector2Int window, int index) {
    // In a window from 2 to 10, index 4 gives 2 / 8 = 0.25. The result is not limited to 0..1 for
    // an index outside the window.
    const float t = (static_cast<float>(index) - static_cast<float>(window.x)) / window.Range();
    const float value = EasedValue(range.ease, range.min, range.max, t);
    // `std::clamp` in the callers would let a NaN through.
    return std::isnan(value) ? range.min : value;
}

}  // namespace

StageUnlockParam StageUnlockParam::Read(const Data& data) {
    const auto stage = FromJson<StageUnlockParam>(data);
    // The smallest set counts, so the spawned pieces exist whichever set is chosen.
    const int pieceCount = Use<GamePieceFactoryData>().GetMinimumPieceCount();
    if (stage.minMaxIndex.Range() == 0) data.Fail("has an index window that starts where it ends");
    if (stage.spawnPieceCount < 1) data.Fail("spawns no piece");
    // With 8 pieces and a window from 2, at most 6 may spawn. The start is tested first, so the
    // subtraction cannot overflow.
    if (stage.minMaxIndex.x < 0 || stage.spawnPieceCount > pieceCount - stage.minMaxIndex.x) {
        data.Fail("spawns pieces that do not exist");
    }
    return stage;
}

float StageUnlockParam::GetScale(int index) const {
    // Divided first, so the limits are in world units: 2.66 gives 2, while 13.3 gives 10 and is
    // held to 5.
    return std::clamp(ValueAt(scaling, minMaxIndex, index) / kScaleDivisor, kSmallestScale, kLargestScale);
}

float StageUnlockParam::GetMass(int index) const {
    return std::clamp(ValueAt(mass, minMaxIndex, index), kLightestMass, kHeaviestMass);
}

std::vector<int> StageUnlockParam::SpawnPool() const {
    std::vector<int> pool(spawnPieceCount);
    std::iota(pool.begin(), pool.end(), minMaxIndex.x);
    return pool;
}

std::optional<std::vector<StageUnlockParam>> StagedODRemoteConfig::StageUnlockParams() {
    auto stages =
        NullableJsonParser<std::vector<StageUnlockParam>>::Parse(StageUnlockParamsJson, "StageUnlockParamsJson");
    // An empty list counts as no list, so a caller that gets one can rely on a first stage.
    if (stages && stages->empty()) {
        Log::Warning("Ignoring StageUnlockParamsJson: it names no stage");
        return std::nullopt;
    }
    return stages;
}

StagedODDefaultsSO StagedODDefaultsSO::Load() {
    const Data stages = Data::Load("board/stages")["stageUnlockParam"];
    if (stages.Items().empty()) stages.Fail("names no stage");
    return {stages.As<std::vector<StageUnlockParam>>()};
}

void StagedODDefaultsSO::Export() const {
    Use<Desktop>().SetClipboardText(ToJson(stageUnlockParam));
}

}  // namespace od
