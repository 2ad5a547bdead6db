#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scope.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od::drive {
namespace {

/// Counts the merges begun in the last frame: their pieces have left the board, and their result comes a frame later.
class MergeWatch : public Scope {
public:
    explicit MergeWatch(Driver& driver) {
        Listen(GamePiece::OnGamePieceMergeAttempt, [this] { ++_thisFrame; });
        Listen(driver.FrameRan, [this] { _lastFrame = std::exchange(_thisFrame, 0); });
    }

    int LastFrame() const { return _lastFrame; }

private:
    int _thisFrame = 0;
    int _lastFrame = 0;
};

}  // namespace

void AddBoardCommand(Driver& driver) {
    driver.AddCommand(
        "board", [&driver, merges = std::make_shared<MergeWatch>(driver)](const Data& /*request*/, Json& answer) {
            const auto* level = driver.GetEngine().Root().GetInChildren<MergeLevel>();
            if (!level) throw CommandError("no level is prepared");
            const Camera& camera = level->LevelCamera();
            answer["state"] = EnumName(level->CurrentGameState());
            answer["canDrop"] = level->CanDrop();
            answer["current"] = level->CurrentPiece() ? Json(level->CurrentPiece()->DataIndex()) : Json();
            answer["merging"] = merges->LastFrame();
            answer["pieces"] = Json::array();
            for (const GamePiece* piece : level->GamePiecesInUse()) {
                const Vec2 at = camera.WorldToViewport(piece->Position());
                const float radius = piece->Radius() / camera.View().size.x;
                // The camera frames the box differently on other screens; the box's own units do not change.
                const Vec2 inBox = piece->Position() - level->StagePosition();
                answer["pieces"].push_back({{"index", piece->DataIndex()},
                                            {"x", at.x},
                                            {"y", at.y},
                                            {"radius", radius},
                                            {"box", {{"x", inBox.x}, {"y", inBox.y}, {"radius", piece->Radius()}}},
                                            {"current", piece == level->CurrentPiece()}});
            }
        });
}

}  // namespace od::drive
