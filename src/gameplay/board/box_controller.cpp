/*
 * Puts together the pictures of a box under its node and supplies the looks that boxes wear. The
 * looks are read from data when StageVisualSets is built, and a BoxController keeps its own copy
 * of one. Its OnCreate lays the back, lines, posts and rail at corners of the box rectangle, and
 * hangs the two floor flaps on hinge nodes, so turning a hinge turns its flap. Pictures of the
 * inside pass through one helper that keeps their tint in step with dark mode.
 */
#include "gameplay/board/box_controller.hpp"

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "engine/core/data.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_art.hpp"

namespace od {
namespace {

using board_layout::kBoxRect;

// Where the pictures meet the box, as fractions of their sizes.
constexpr Vec2 kPostInnerFoot{88 / 112.0f, 112 / 1170.0f};
constexpr Vec2 kRailLeftEnd{0, 96 / 130.0f};
constexpr Vec2 kDoorHinge{8 / 496.0f, 85 / 88.0f};
constexpr Vec2 kBasketFloor{0.5f, 90 / 1170.0f};

/// Tints a picture on the inside of `owner`'s box while dark mode is on.
SpriteRenderer& ShadeAtDusk(Scope& owner, SpriteRenderer& picture, Color shade) {
    const auto apply = [&picture, shade](bool isDark) { picture.SetColor(isDark ? shade : kWhite); };
    // Without this first call the picture would keep its untinted colour until the next change of
    // mode is signalled.
    apply(GlobalSaveData::IsDarkModeEnabled);
    owner.Listen<ChangeDarkModeState>(apply);
    return picture;
}

}  // namespace

StageVisuals StageVisuals::Read(const Data& data) {
    const auto sprite = [&data](std::string_view key) { return data[key].As<Sprite>(); };
    return {sprite("bg"),         sprite("sideBoard"),        sprite("topLine"),
            sprite("bottomLine"), sprite("sideLine"),         sprite("doorVisual"),
            sprite("lockVisual"), sprite("lockBrokenVisual"), data["duskShade"].As<Color>()};
}

StageVisualSets::StageVisualSets() {
    const Data looks = Data::Load("board/stage_visuals")["stageVisuals"];
    _stageVisuals = looks.As<std::vector<StageVisuals>>();
    // ForStage takes a remainder by the number of looks, so there must be at least one. With 3
    // looks, stage 4 wears look 1.
    if (_stageVisuals.empty()) looks.Fail("is empty");
}

void BoxController::OnCreate() {
    Node& box = GetNode();
    const auto addInside = [&](Sprite sprite, Vec2 corner, int order) -> SpriteRenderer& {
        return ShadeAtDusk(*this, AddBoardArt(box, sprite, corner, order, anchor::kBottomLeft), _visuals.duskShade);
    };
    addInside(_visuals.bg, kBoxRect.min, board_order::kBoxBack);
    addInside(_visuals.bottomLine, kBoxRect.min, board_order::kBoxShade);

    for (const bool isRight : {false, true}) {
        const Vec2 corner = kBoxRect.At(isRight ? anchor::kBottomRight : anchor::kBottomLeft);
        Node& hinge = box.AddChild("Hinge").SetLocalPosition(corner);
        _doorHinges[isRight] = hinge;
        // The pivot is the hinge end of the picture, and the right flap is flipped, so both reach
        // from their corner towards the middle.
        AddBoardArt(hinge, _visuals.doorVisual, {}, board_order::kDoor, kDoorHinge).SetFlip(isRight, false);
        addInside(_visuals.sideLine, corner, board_order::kBoxShade).SetFlip(isRight, false);
        // Not mirrored, so that both posts are lit from the left.
        const Vec2 foot(isRight ? 1 - kPostInnerFoot.x : kPostInnerFoot.x, kPostInnerFoot.y);
        // The left post meets its corner at 88 / 112 = 0.79 of its width and the right one at
        // 0.21, so the bulk of each stands outside the box.
        AddBoardArt(box, _visuals.sideBoard, corner, board_order::kBoxFrame, foot);
    }
    AddBoardArt(box, _visuals.topLine, kBoxRect.At(anchor::kTopLeft), board_order::kBoxTrim, kRailLeftEnd);
}

void UShapedBox::OnCreate() {
    Node& box = GetNode();
    const Vec2 floor = kBoxRect.At(anchor::kBottom);
    auto& back = AddBoardArt(box, "board/basket_bg", floor, board_order::kBoxBack, kBasketFloor);
    // The basket has no look of its own and borrows the dark tint of look 0.
    ShadeAtDusk(*this, back, Use<StageVisualSets>().ForStage(0).duskShade);
    AddBoardArt(box, "board/basket", floor, board_order::kBoxFrame, kBasketFloor);
}

}  // namespace od
