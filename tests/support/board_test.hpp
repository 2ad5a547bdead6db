#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"
#include "support/engine_test.hpp"

namespace od::test {

/// The board without the app or the interface. Set remote keys first, then call `Play`.
class BoardTest : public EngineTest {
protected:
    static constexpr float kFloor = board_layout::kLevelRect.min.y;

    /// A piece of that index with its centre at `x` and `height` above the floor.
    static PieceSaveData At(int index, float x, float height) { return {index, {x, kFloor + height, 0}}; }

    /// Starts a level; with `pieces`, on a restored board that holds them.
    void Play(std::vector<PieceSaveData> pieces = {}, int pieceToDrop = 0, int reachedMaxIndex = 1) {
        Prepare(std::move(pieces), pieceToDrop, reachedMaxIndex);
        controller.StartGameplay({});
    }
    void Prepare(std::vector<PieceSaveData> pieces = {}, int pieceToDrop = 0, int reachedMaxIndex = 1) {
        root.GetInChildren<MultipleLevelManager>()->ClearActiveLevel();
        OrchardropSaveData::currentLevel = std::move(pieces);
        OrchardropSaveData::currentInputPiece.Edit().index = pieceToDrop;
        OrchardropSaveData::reachedMaxPieceIndex = reachedMaxIndex;
        OrchardropSaveData::levelFail = false;
        controller.Initialize();
        controller.PrepareGameplay();
    }

    MergeLevel& Level() { return dynamic_cast<MergeLevel&>(*controller.CurrentLevel()); }
    Vec2 ToViewport(Vec2 worldPoint) { return Level().LevelCamera().WorldToViewport(worldPoint); }
    void Drop(float worldX) { Send<DropItem>(ToViewport({worldX, 0}).x); }
    bool RunUntilState(GameState state, double seconds = 10) {
        return RunUntil([&] { return Level().CurrentGameState() == state; }, seconds);
    }
    /// Of the pieces in play, ascending.
    std::vector<int> Indexes() {
        std::vector<int> indexes;
        for (const GamePiece* piece : Level().GamePiecesInUse()) indexes.push_back(piece->DataIndex());
        std::ranges::sort(indexes);
        return indexes;
    }
    /// Counts a signal from now on.
    template <class S>
    std::shared_ptr<int> Count() {
        auto count = std::make_shared<int>(0);
        scope.Listen<S>([count] { ++*count; });
        return count;
    }

    Input& input = engine.Install<Input>();
    GameplayController& controller = root.AddChild("Gameplay").Add<GameplayController>();
};

}  // namespace od::test
