#include "engine/particles/particle_effect.hpp"
#include "features/chests/chest_animation_player.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/chests/chest_popups.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Color kStageShade = Color::Hex(0x1E1230, 0.8f);
constexpr float kFadeSeconds = 0.2f;
constexpr float kButtonPopSeconds = 0.3f;
/// Lifts the usual formations clear of the open lid.
constexpr float kFormationLift = 425;

/// Its parent grows in, since the button's own scale belongs to its press.
CustomButton& AddStepButton(Node& parent, const std::string& name, ButtonColor color, std::string term) {
    Node& slot = AddBox(parent, name + "Slot", {{0, -760}, kMainButton});
    return AddButton(slot, name, {{}, kMainButton}, {.color = color, .term = std::move(term), .breathes = true});
}

}  // namespace

void ChestPopup::OnCreate() {
    Node& panel = AddFrame({.title = _title, .size = {920, 1240}}).panel;
    const Sprite chest = SpriteDatabase::Chest().GetSprite(ChestEventManager().GetChestType()).sprite;
    AddCanvasEffect(AddHero(panel, "chest", chest, {{0, 230}, {470, 470}}).GetNode(), "twinkle");
    AddText(panel, "hintText", kBodyText, {{0, -110}, {660, 130}}, _hint);
    _rewardProgressBar = AddBox(panel, "rewardProgressBar", {{0, -265}, {620, 80}}).Add<RewardProgressBar>();
    auto& continueButton = AddButton(panel, "continueButton", {{0, 160}, kMainButton, anchor::kBottom},
                                     {.term = "Chest/Continue", .type = CustomButtonType::Continue});
    Listen(continueButton.OnClick, [this] { UI_Close(); });
}

void OpeningChestPopup::BuildView() {
    Node& root = GetNode();
    SetAnimIn<SimpleFadeTransition>(TransitionDirection::In, kFadeSeconds);
    AddSheet(root, "stageShade").Add<Image>().SetColor(kStageShade);
    _chestAnimationPlayer = AddSheet(root, "chestAnimationPlayer").Add<ChestAnimationPlayer>();
    _title = AddRibbon(root, "ribbon", {{0, 740}, {880, 190}}, {});

    _chestFormationProvider = FormationProvider::Default();
    for (FormationData& formation : _chestFormationProvider.formations) formation.verticalRadius += kFormationLift;
    _rewardItemPool = std::make_unique<RewardItemPool>(root.AddChild("rewardItems"), FormationProvider::kItemSize,
                                                       _chestFormationProvider.formations.size());

    _chestButton = AddBox(root, "chestButton", {{0, -30}, {620, 580}}).Add<CustomButton>();
    _openButton = AddStepButton(root, "openButton", ButtonColor::Gold, "Chest/Open");
    _claimButton = AddStepButton(root, "claimButton", ButtonColor::Green, "Chest/Claim");
}

void OpeningChestPopup::SetStep(Step step) {
    const auto show = [this](const CustomButton& button, bool shown) {
        Node& slot = *button.GetNode().Parent();
        slot.SetActive(shown);
        if (shown) Tweens().Scale(slot.SetLocalScale(0.5f), 1, kButtonPopSeconds).Ease(Ease::OutBack);
    };
    show(*_openButton, step == Step::Ready);
    show(*_claimButton, step == Step::Claimable);
    _chestButton->GetNode().SetActive(step == Step::Ready);
}

}  // namespace od
