/*
 * Builds the endless level and decides when it is lost. The controller turns a remote setting into
 * the first spawn pool and passes it on with the saved level; the board setup then chooses walls
 * and box, and the end check either fails the level or starts the idle check. Both use the level
 * rectangle, so insetting it for the U shape also narrows the band that is checked.
 */
#include "gameplay/levels/orchardrop_level.hpp"

#include <algorithm>
#include <numeric>

#include "engine/physics/physics.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/board/box_controller.hpp"
#include "gameplay/board/wall_controller.hpp"

namespace od {

OrchardropLevel::OrchardropLevel(OrchardropLevelProperties properties)
    : MergeLevel(std::move(properties.levelSaveData)),
      _spawnPool(std::move(properties.spawnPool)),
      _stageUnlockParam(Data::Load("board/stages")["endless"].As<StageUnlockParam>()) {}

MergeLevel::BoardSetup OrchardropLevel::BuildBoard(const std::optional<LevelSaveData>& /*snapshot*/) {
    Node& box = GetNode().AddChild("Box");
    if (OrchardropRemoteConfig::IsUShapeEnabled) {
        WallController::AddUShapedWalls(box);
        box.Add<UShapedBox>();
        _levelRect = _levelRect.Inset(board_layout::kAimInsets);
    } else {
        WallController::AddClosedWalls(box);
        box.Add<BoxController>(Use<StageVisualSets>().ForStage(0));
    }
    WallController::AddLid(box);
    return {_stageUnlockParam, _spawnPool};
}

Routine OrchardropLevel::CheckGameEndRoutine() {
    constexpr float kGraceSeconds = 1;
    constexpr float kBandHeight = 2;
    co_await Seconds(kGraceSeconds);
    const Rect band{{StagePosition().x + _levelRect.min.x, FailLineY()}, {_levelRect.size.x, kBandHeight}};
    const auto bodies = Use<Physics>().OverlapBox(band, LayerBit(board_layer::kGamePiece));
    // The overlap also finds pieces that only reach into the band from below; one counts only when
    // its position is above the line.
    if (std::ranges::any_of(bodies, [&](const Body* body) { return body->Position().y > band.min.y; })) {
        FailLevel();
    } else {
        StartIdleCheck();
    }
}

LevelBase& OrchardropGameController::AddLevel(Node& node) {
    // The setting is a count, not the highest index: 3 gives the pool 0, 1, 2.
    std::vector<int> spawnPool(OrchardropRemoteConfig::InitialMaxIndex);
    std::iota(spawnPool.begin(), spawnPool.end(), 0);
    return node.Add<OrchardropLevel>(OrchardropLevelProperties{LevelSaveHandler::LoadCurrentLevel(), spawnPool});
}

}  // namespace od
