#include "ui/screens/hud/currency_panel.hpp"

#include "app/signals/app_signals.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"
#include "ui/screens/hud/health_hud.hpp"
#include "ui/screens/rewards/in_game_reward_animator.hpp"

namespace od {
namespace {

constexpr float kPillHeight = 72;
constexpr float kRowY = -86;
/// An icon hangs this far over the left end of its pill.
constexpr float kIconOverhang = 24;
constexpr float kGap = 10;
/// The row starts this far from the window's middle, so that it stays over the content in a wide window. In the menu
/// the profile button comes first; in a level two buttons follow.
constexpr float kMenuLeft = -386;
constexpr float kLevelLeft = -492;
constexpr float kFadeSeconds = 0.25f;

/// Adds a HUD at the right end of `row`, and widens the row by it.
template <class Hud, class Controller>
void AddHud(Node& row, std::string name, float width, CustomButtonType type, ConsumableItemType item) {
    const float left = row.Size().x + kIconOverhang;
    row.SetSize({left + width + kGap, kPillHeight});
    Node& node = theme::AddBox(row, std::move(name), {{left + width / 2, 0}, {width, kPillHeight}, anchor::kLeft});
    const float reach = (theme::kSmallestTouch - kPillHeight) / 2;
    node.Add<TouchArea>().SetRaycastMargin({kIconOverhang, reach, 0, reach});
    node.Add<CustomButton>(type);
    auto& hud = node.Add<Hud>();
    node.Add<Controller>(hud);
    node.Add<CurrencyHudInGameRewardAnimation>(item, hud);
}

}  // namespace

void CurrencyPanel::OnCreate() {
    using Type = CustomButtonType;
    using enum ConsumableItemType;
    SetAnimIn<SimpleFadeTransition>(TransitionDirection::In, kFadeSeconds);

    Node& row = GetNode().AddChild("row").SetPivot(anchor::kLeft).Place(anchor::kTop, {kMenuLeft, kRowY}, {});
    AddHud<MenuGoldCollectibleHud, GoldCurrencyHudRewardController>(row, "goldHud", 240, Type::CurrencyPanelGoldHud,
                                                                    Gold);
    AddHud<MenuHealthCollectibleHud, HealthCurrencyHudRewardController>(row, "healthHud", 240,
                                                                        Type::CurrencyPanelHealthHud, Health);
    AddHud<MenuSkipItTicketCollectibleHud, SkipItTicketCurrencyHudRewardController>(
        row, "skipItHud", 208, Type::CurrencyPanelSkipItHud, SkipItTicket);

    Listen<AppStateChanged>([&row](AppState, AppState state) {
        row.SetAnchoredPosition({state == AppState::Gameplay ? kLevelLeft : kMenuLeft, kRowY});
    });
}

void CurrencyPanel::SetAbovePopups(bool above) {
    Node& row = *GetNode().Find("row");
    row.GetOrAdd<CanvasLayer>().sortingOrder = above ? std::optional(1) : std::nullopt;
    row.GetOrAdd<CanvasGroup>().blocksRaycasts = !above;
}

}  // namespace od
