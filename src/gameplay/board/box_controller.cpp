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

/// Lays a tinted copy of `back` over it while dark mode is on.
void AddDuskShade(Scope& owner, Node& box, const SpriteRenderer& back, Vec2 pivot, Color shade) {
    const Vec2 position = back.GetNode().LocalPosition();
    auto& copy = AddBoardArt(box, back.GetSprite(), position, board_order::kBoxShade, pivot);
    copy.SetColor(shade);
    copy.SetEnabled(GlobalSaveData::IsDarkModeEnabled);
    owner.Listen<ChangeDarkModeState>([&copy](bool isDark) { copy.SetEnabled(isDark); });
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
    if (_stageVisuals.empty()) looks.Fail("is empty");
}

void BoxController::OnCreate() {
    Node& box = GetNode();
    const auto& back = AddBoardArt(box, _visuals.bg, kBoxRect.min, board_order::kBoxBack, anchor::kBottomLeft);
    AddDuskShade(*this, box, back, anchor::kBottomLeft, _visuals.duskShade);
    AddBoardArt(box, _visuals.bottomLine, kBoxRect.min, board_order::kBoxTrim, anchor::kBottomLeft);

    for (const bool isRight : {false, true}) {
        const Vec2 corner = kBoxRect.At(isRight ? anchor::kBottomRight : anchor::kBottomLeft);
        Node& hinge = box.AddChild("Hinge").SetLocalPosition(corner);
        _doorHinges[isRight] = hinge;
        AddBoardArt(hinge, _visuals.doorVisual, {}, board_order::kDoor, kDoorHinge).SetFlip(isRight, false);
        AddBoardArt(box, _visuals.sideLine, corner, board_order::kBoxTrim, anchor::kBottomLeft).SetFlip(isRight, false);
        // Not mirrored, so that both posts are lit from the left.
        const Vec2 foot(isRight ? 1 - kPostInnerFoot.x : kPostInnerFoot.x, kPostInnerFoot.y);
        AddBoardArt(box, _visuals.sideBoard, corner, board_order::kBoxFrame, foot);
    }
    AddBoardArt(box, _visuals.topLine, kBoxRect.At(anchor::kTopLeft), board_order::kBoxTrim, kRailLeftEnd);
}

void UShapedBox::OnCreate() {
    Node& box = GetNode();
    const Vec2 floor = kBoxRect.At(anchor::kBottom);
    const auto& back = AddBoardArt(box, "board/basket_bg", floor, board_order::kBoxBack, kBasketFloor);
    AddDuskShade(*this, box, back, kBasketFloor, Use<StageVisualSets>().ForStage(0).duskShade);
    AddBoardArt(box, "board/basket", floor, board_order::kBoxFrame, kBasketFloor);
}

}  // namespace od
