#pragma once

#include "engine/scene/engine.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "gameplay/pieces/game_piece.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"

namespace od::bench {

/// Has the next board start with `count` pieces of all kinds, in a stage where they are small enough to fit.
inline void SavePile(int count) {
    constexpr int kColumns = 15;
    constexpr float kSpacing = 0.39f;
    StagedODRemoteConfig::StageUnlockParamsJson =
        ToJson(std::vector{StageUnlockParam{0, {.min = 0.4f, .max = 0.5f}, {.min = 1, .max = 2}, {0, 11}, 1}});
    std::vector<PieceSaveData>& pieces = OrchardropSaveData::currentLevel.Edit();
    pieces.clear();
    for (int index = 0; index < count; ++index) {
        const Vec2 cell(index % kColumns + Rng().Range(0.0f, 0.2f), index / kColumns);
        pieces.push_back({index % 12, Point::From(Vec2(-2.78f, -3.8f) + cell * kSpacing)});
    }
}

inline void WakeAll(const MergeLevel& level) {
    for (const GamePiece* piece : level.GamePiecesInUse()) piece->GetBody().AddImpulse({0, 0.05f});
}

}  // namespace od::bench
