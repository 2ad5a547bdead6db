/*
 * Builds the titled regions of the store's list and lays out their cards. The base draws the
 * ribbon and an optional description and sets a first height; AddCard then places cards in rows
 * and makes the region taller with each new row. A subclass runs the base OnCreate first, because
 * the first card goes below the height that it leaves.
 */
#include "features/store/store_regions.hpp"

#include "app/app_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kTitleHeight = 136;
constexpr float kDescriptionHeight = 56;
constexpr Vec2 kCardGap{24, 34};

}  // namespace

void StoreRegionBase::OnCreate() {
    Node& region = GetNode();
    AddRibbon(region, "titleText", {{0, -kTitleHeight / 2}, {720, kTitleHeight}, anchor::kTop}, _visual.title,
              "theme/ribbon_green");
    // Half a gap is taken off because the first row adds a whole one: it starts at 119 + 34 = 153,
    // or at 225 with a description.
    float height = kTitleHeight - kCardGap.y / 2;
    if (_visual.description != kNoDescription) {
        const Box line{{0, -height - kDescriptionHeight / 2 - 8}, {kWidth, kDescriptionHeight}, anchor::kTop};
        AddText(region, "descriptionText", Outlined(38, kCream), line, _visual.description);
        height += kDescriptionHeight + 16;
    }
    region.SetSize({kWidth, height});
}

Node& StoreRegionBase::AddCard(std::string name, Vec2 size) {
    Node& region = GetNode();
    // _rowWidth starts at kWidth, so the first card opens a row as well. Two cards 480 wide share
    // a row, since 480 + 24 + 480 is exactly 984. The card that opens a row sets the region's
    // height.
    if (_rowWidth + size.x > kWidth) {
        _rowTop = region.Size().y + kCardGap.y;
        _rowWidth = 0;
        region.SetSize({kWidth, _rowTop + size.y});
    }
    const Vec2 at{_rowWidth + size.x / 2, -_rowTop - size.y / 2};
    _rowWidth += size.x + kCardGap.x;
    return AddBox(region, std::move(name), {at, size, anchor::kTopLeft});
}

template <class Card>
void StoreRegionWithProducts<Card>::OnCreate() {
    StoreRegionBase::OnCreate();
    for (const auto& product : _area->products) AddCard(product.id, Card::kSize).template Add<Card>().SetData(product);
}

// The template's OnCreate is defined in this source file, so a further card type needs its own
// instantiation here to link.
template class StoreRegionWithProducts<BundleStoreItem>;
template class StoreRegionWithProducts<ConsumableStoreItem>;

void StoreNoAdsRegion::OnCreate() {
    StoreRegionBase::OnCreate();
    Node& card = AddCard("removeAdsButton", {kWidth, 250});
    card.Add<Image>("theme/card_red", ImageMode::Sliced);
    AddSunburst(card, "sunburst", {-360, 6}, 250, kWhite);
    AddPicture(card, "picture", "items/no_ads", {{-360, 6}, {196, 196}});
    AddText(card, "summary", Aligned(Plain(44), TextAlign::Left), {{-52, 8}, {380, 190}}, "NoAds/Summary");
    _costArea = AddBox(card, "costArea", {{-189, 4}, {320, 116}, anchor::kRight}).Add<CostArea>();
    Listen(card.Add<CustomButton>().OnClick,
           [] { AppManager::Instance()->Get<NoAdsManager>().Purchase(EnumName(ScreenId::StorePopup)); });
    // Writes through _costArea, so it has to follow the line that fills it.
    UpdateIAP();
}

void StoreNoAdsRegion::UpdateIAP() {
    const auto& noAds = AppManager::Instance()->Get<NoAdsManager>();
    _costArea->ShowPrice(noAds.IAPPrice(), noAds.IAPCurrencyCode());
}

}  // namespace od
