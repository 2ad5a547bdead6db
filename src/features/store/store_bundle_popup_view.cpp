/*
 * Builds the popup's frame and stores the handles that its other methods fill at each opening.
 */
#include "engine/particles/particle_effect.hpp"
#include "features/store/store_bundle_popup.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {

using namespace theme;

void StoreBundlePopup::BuildView() {
    // Four widgets of 200 take 800 of the row's 830, so a fifth would not fit at that width.
    constexpr int kRewardWidgets = 4;
    const auto [panel, title] = AddFrame({.size = {960, 1400}, .ribbon = "theme/ribbon_purple"});
    _titleTextLoc = title;
    // Left as an empty box; ShowBundle puts the picture in by the bundle's id.
    _picture = AddBox(panel, "picture", {{0, 310}, {480, 480}});
    AddCanvasEffect(AddBox(panel, "sparkles", {{0, 310}, {}}), "twinkle");
    _badgeArea = AddBox(panel, "badgeArea", {{-320, 440}, {220, 220}}).Add<BadgeArea>(false);
    _descriptionTextLoc = AddText(panel, "descriptionText", kBodyText, {{0, -5}, {820, 80}});

    Node& rewards = AddRow(panel, "contentParent", {{0, -195}, {830, 260}}, 8);
    for (int i = 0; i < kRewardWidgets; ++i) {
        _rewardItemWidgets.emplace_back(
            AddBox(rewards, "rewardItemWidget", {{}, {200, 256}})
                .Add<StoreRewardItemWidget>(StoreRewardItemWidget::Settings{.hasLabel = true}));
    }
    _discountPriceText = AddStruckPrice(panel, "discountPriceText", {{0, -388}, {300, 76}});
    // Has to exist when this method returns, as OnCreate subscribes to its click next.
    _buyButton = AddButton<IAPPriceButton>(panel, "buyButton", {{0, -525}, kMainButton}, {.breathes = true});
}

}  // namespace od
