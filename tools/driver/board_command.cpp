#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od::drive {

void AddBoardCommand(Driver& driver) {
    driver.AddCommand("board", [&driver](const Data& /*request*/, Json& answer) {
        const auto* level = driver.GetEngine().Root().GetInChildren<MergeLevel>();
        if (!level) throw CommandError("no level is prepared");
        const Camera& camera = level->LevelCamera();
        answer["state"] = EnumName(level->CurrentGameState());
        answer["canDrop"] = level->CanDrop();
        answer["current"] = level->CurrentPiece() ? Json(level->CurrentPiece()->DataIndex()) : Json();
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
