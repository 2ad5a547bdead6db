/*
 * Builds the store's two kinds of product card, a wide one for bundles and a small one for single
 * packs, and fills them from product data. The shared base handles taps, badge and price, but each
 * derived OnCreate makes the cost and badge areas that the base then writes to. A card therefore
 * has to be created before SetData is called on it. Taps leave through the static OnItemClicked
 * event, and late prices come back in through the store manager's OnIAPDataUpdated.
 */
#include "features/store/store_items.hpp"

#include "app/app_manager.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/tween/tween.hpp"
#include "features/store/store_manager.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kRewardCell{174, 172};
constexpr float kRewardGap = 6;
constexpr int kRewardRows = 2;
/// More columns than these are scaled down.
constexpr int kRoomyColumns = 3;
constexpr float kCardInset = 20;
constexpr float kBundleBandHeight = 146;
constexpr float kPackBandHeight = 128;

/// The band across a card's foot, on which its price stands.
Image& AddCostBand(Node& card, float height) {
    constexpr float kBorder = 9;
    constexpr float kLip = 19;
    Node& band =
        card.AddChild("costBackground").StretchAcross(0, kLip + height / 2 - kBorder, height - kBorder, kBorder);
    return band.Add<Image>("store/card_band", ImageMode::Sliced);
}

}  // namespace

void BaseStoreItem::OnCreate() {
    _background = GetNode().Add<Image>(Sprite(), ImageMode::Sliced);
    Listen(GetNode().Add<CustomButton>().OnClick, [this] { OnItemClicked.Raise(this); });
    Listen(AppManager::Instance()->Get<StoreManager>().OnIAPDataUpdated, [this](const BaseStoreProductData* product) {
        // Compares addresses, not ids: the manager announces the very object that the card was
        // given, so a card set up from a copy would keep its old price. Until SetProduct has run
        // the pointer is null and matches none of the announced products.
        if (product == _productData) _costArea->SetData(*product);
    });
}

void BaseStoreItem::SetProduct(const BaseStoreProductData& product) {
    _productData = &product;
    GetNode().SetName(product.id);
    _costArea->SetData(product);
    _badgeArea->SetData(product.badge);
}

void BaseStoreItem::Refuse() {
    // Tweens still running are ended first, so that quick repeated taps do not pile one punch on
    // another.
    Tweens().KillAll(true);
    Tweens().PunchPosition(_costArea->GetNode(), {16, 0}, 0.45f, 14).Unscaled();
    HapticHelper::Play(HapticType::Failure);
}

void BundleStoreItem::OnCreate() {
    BaseStoreItem::OnCreate();
    Node& card = GetNode();
    Node& stage = AddSheet(card, "stage", {9, 9, 9, kBundleBandHeight});
    stage.Add<RectMask>();
    _picture = AddBox(stage, "picture", {{}, {330, 330}, anchor::kLeft});
    // Has no size yet, because that depends on the number of rewards; ShowRewards sets pivot, size
    // and scale for each bundle.
    _rewardItemsLayout = AddBox(stage, "rewardItemsLayout", {{-kCardInset + 6, -2}, {}, anchor::kRight});

    _costBackground = AddCostBand(card, kBundleBandHeight);
    Node& band = _costBackground->GetNode();
    const TextStyle title = Aligned(Outlined(60), TextAlign::Left);
    _titleTextLoc = AddText(band, "titleText", title, {{310, 2}, {560, 90}, anchor::kLeft});
    // SetProduct writes to this area and to the badge area, so both must be assigned here, before
    // the first SetData.
    _costArea = AddBox(band, "costArea", {{-180, 0}, {320, 116}, anchor::kRight}).Add<CostArea>();
    _badgeArea = AddBox(card, "badgeArea", {{62, -48}, {176, 176}, anchor::kTopLeft}).Add<BadgeArea>(false);
}

void BundleStoreItem::SetData(const BundleProductData& bundle) {
    SetProduct(bundle);
    const SpriteWithColor& look = SpriteDatabase::Store().bundleBackgroundDB.GetSprite(bundle.backgroundType);
    _background->SetSprite(look.sprite);
    _costBackground->SetColor(look.color);
    _titleTextLoc->SetTerm(bundle.title);
    ShowStillLife(*_picture, bundle.id, kWhite);
    ShowRewards(bundle);
}

// Lays the rewards out in two rows, filled from the top left, and moves the picture to the middle
// of the width that the grid leaves over. It can run again for another bundle, since it clears the
// old tiles first.
void BundleStoreItem::ShowRewards(const BundleProductData& bundle) {
    const bool removesAds = bundle.iapProduct.premiumProvider;
    const int cells = static_cast<int>(bundle.rewards.size()) + (removesAds ? 1 : 0);
    // Rounds up, so 5 cells give (5 + 1) / 2 = 3 columns. The minimum of 1 keeps a bundle without
    // rewards from dividing by zero below.
    const int columns = std::max(1, (cells + kRewardRows - 1) / kRewardRows);
    // Fewer columns get wider tiles, so that the card stays full.
    const Vec2 cell{columns < kRoomyColumns ? 216 : kRewardCell.x, kRewardCell.y};
    const Vec2 step = cell + Vec2::All(kRewardGap);
    const Vec2 size = step * Vec2(columns, kRewardRows);
    // Four columns are 4 * 180 = 720 wide and shrink by 3/4 to 540, the width of three columns, so
    // the grid never grows past that.
    const float scale = std::min(1.0f, static_cast<float>(kRoomyColumns) / static_cast<float>(columns));

    Node& grid = _rewardItemsLayout->SetPivot(anchor::kRight).SetSize(size).SetLocalScale(scale);
    // nextCell numbers the tiles by counting children, so the old ones have to go before the first
    // new one is placed.
    grid.DestroyChildren();
    // Three columns leave 984 - 540 = 444 free, which puts the picture's centre at 222 from the
    // left.
    _picture->SetAnchoredPosition({(kSize.x - size.x * scale) / 2, -4});
    // Gives the box for the next tile, so call it once for each tile, just as that tile is added.
    const auto nextCell = [&] {
        const int index = grid.ChildCount();
        const int row = index / columns;
        const int cellsInRow = std::min(columns, cells - row * columns);
        // Counts in half steps from the grid's centre, which also centres a short last row. With 5
        // cells in 3 columns, the fourth has index 3, row 1 and 2 cells in its row, so it lands at
        // (-1, -1), and the fifth at (1, -1).
        const Vec2 place(index % columns * 2 + 1 - cellsInRow, kRewardRows - 1 - row * 2);
        return Box{place * step / 2, cell};
    };
    for (const StoreConsumableRewardData& reward : bundle.rewards) {
        AddBox(grid, "reward", nextCell())
            .Add<StoreRewardItemWidget>(StoreRewardItemWidget::Settings{})
            .SetData(reward);
    }
    // Takes the extra cell that was counted into `cells`, after all the rewards.
    if (removesAds) {
        Image& tile = AddSurface(grid, "noAdsIcon", "theme/card", nextCell());
        tile.SetBorderScale(0.75f);
        AddPicture(tile.GetNode(), "icon", "items/no_ads", {{0, 5}, Vec2::All(cell.y * 0.8f)});
    }
}

void ConsumableStoreItem::OnCreate() {
    BaseStoreItem::OnCreate();
    Node& card = GetNode();
    AddSunburst(card, "sunburst", {0, 70}, 300, kWhite);
    _rewardItemWidget = AddBox(card, "rewardItemWidget", {{0, 44}, {290, 296}})
                            .Add<StoreRewardItemWidget>(StoreRewardItemWidget::Settings{.hasBackground = false});
    _costBackground = AddCostBand(card, kPackBandHeight);
    _costArea = AddBox(_costBackground->GetNode(), "costArea", {{}, {260, 102}}).Add<CostArea>();
    _badgeArea = AddBox(card, "badgeArea", {{0, -6}, {236, 60}, anchor::kTop}).Add<BadgeArea>(true);
}

void ConsumableStoreItem::SetData(const ConsumableProductData& pack) {
    constexpr float kAmountPaleness = 0.85f;
    SetProduct(pack);
    _rewardItemWidget->SetData(pack.rewardData);
    const SpriteWithColor& look = SpriteDatabase::Store().consumableBackgroundDB.GetSprite(pack.backgroundType);
    _background->SetSprite(look.sprite);
    _costBackground->SetColor(look.color);
    // The amount keeps a hint of the card's colour: a channel of 0.2 becomes 0.2 + 0.85 * 0.8 =
    // 0.88.
    _rewardItemWidget->AmountText().SetColor(Lerp(look.color, kWhite, kAmountPaleness));
}

}  // namespace od
