/*
 * Draws the small parts that store cards are made of: prices, badges, reward tiles, struck prices
 * and picture arrangements. The components build their children in OnCreate, scaled to the size
 * the node has at that moment, and SetData then fills them, so the node needs its size before the
 * component is added and SetData must come after creation. Prices and badges keep what they were
 * given, because a change of language makes them write their text again.
 */
#include "features/store/store_widgets.hpp"

#include <fmt/core.h>

#include <cmath>

#include "app/localization/amount_text.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/core/strings.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

using namespace theme;

// Health has no level picture: its sprite depends on whether the reward is a count or a stretch of
// endless hearts. Other items are looked up by type and visualId.
Sprite PictureOf(const StoreConsumableRewardData& reward) {
    if (reward.itemType != ConsumableItemType::Health) {
        return SpriteDatabase::Store().GetConsumableLevelSprite(reward.itemType, reward.visualId);
    }
    return reward.countType == CountType::Infinite ? "items/heart_infinite" : "items/heart";
}

/// With at most two decimals, or shortened from a thousand on.
std::string GoldPriceText(float cost) {
    if (cost >= 1000) return ShortAmount(static_cast<std::int64_t>(std::ceil(cost)));
    // Rounding is done in double so that the float's stray digits are not printed: 0.1f widens to
    // about 0.1000000015, becomes 10 after scaling and rounding, and prints as 0.1. From 1000 on,
    // the cost is instead rounded up to a whole number before it is shortened.
    return fmt::format("{}", std::round(double{cost} * 100) / 100);
}

std::string AmountOf(const ConsumableRewardData& reward) {
    return RewardAmountText(reward.amount, reward.countType, reward.itemType == ConsumableItemType::Gold ? "" : "x");
}

}  // namespace

void CostArea::OnCreate() {
    const Node& pill = AddButtonFace(GetNode(), "pill", {{}, GetNode().Size()}, {.icon = "items/gold"});
    _iconImage = pill.Find("icon");
    _priceText = pill.GetInChildren<Text>();
    // The text follows the pill's height, so the same component serves small and large cards.
    _priceText->SetStyle(Outlined(GetNode().Size().y * 0.47f));
    Listen(Use<Localization>().LanguageChanged, [this] { ShowMoneyPrice(); });
}

void CostArea::SetData(const BaseStoreProductData& product) {
    if (product.costType == CostType::IAP) return ShowPrice(product.iapMeta.price, product.iapMeta.currencyCode);
    // Forgets an earlier money price; otherwise the next change of language would write it over
    // the gold price.
    _moneyPrice.reset();
    _iconImage->SetActive(true);
    _priceText->SetText(GoldPriceText(product.cost));
}

void CostArea::ShowPrice(float price, std::string_view currencyCode) {
    // The currency code is copied into a string, since the view may not outlive this call while
    // the price is needed again later.
    _moneyPrice = MoneyPrice{price, std::string(currencyCode)};
    _iconImage->SetActive(false);
    ShowMoneyPrice();
}

void CostArea::ShowMoneyPrice() {
    // Also called on a change of language, when a pill that shows gold has nothing to rewrite.
    if (_moneyPrice)
        _priceText->SetText(LocalizationHelper::DecidePrice(_moneyPrice->price, _moneyPrice->currencyCode));
}

void BadgeArea::OnCreate() {
    Node& node = GetNode();
    const Vec2 size = node.Size();
    if (_singleLine) {
        node.Add<Image>("theme/button_red", ImageMode::SlicedAcross);
        _badgeText = AddText(node, "badgeText", Outlined(34), {{0, 4}, size - Vec2(24, 8)});
    } else {
        node.Add<Image>("store/seal", ImageMode::Fit);
        node.SetLocalRotation(10).Add<Sway>(Sway::Settings{.degrees = 3, .scale = 0.04f, .periodSeconds = 2});
        TextStyle style = Outlined(size.y * 0.25f);
        style.lineSpacing = 0.75f;
        _badgeText = AddText(node, "badgeText", style, {{0, 3}, size * 0.74f});
    }
    Listen(Use<Localization>().LanguageChanged, [this] { Localize(); });
}

void BadgeArea::SetData(const BadgeData& badge) {
    _badge = badge;
    // A product without a badge hides the whole node, and Localize then leaves the old text as it
    // is. A later badge turns the node on again.
    GetNode().SetActive(badge.badgeType != BadgeType::None);
    Localize();
}

void BadgeArea::Localize() {
    if (_badge.badgeType == BadgeType::None) return;
    const std::string text = Use<Localization>().Format(_badge.text, {{"BADGE_VALUE", _badge.value}});
    // The same term serves both shapes: its line breaks suit the seal, while the tag has room for
    // one line and gets spaces instead.
    _badgeText->SetText(_singleLine ? ReplaceAll(text, "\n", " ") : text);
}

void StoreRewardItemWidget::OnCreate() {
    constexpr float kLabelHeight = 46;
    Node& node = GetNode();
    const Vec2 size = node.Size();
    if (_settings.hasBackground) {
        _backgroundImage = node.Add<Image>(Sprite(), ImageMode::Sliced);
        _backgroundImage->SetBorderScale(0.75f);
    }
    // The label's strip is taken off the height first, and the rest is shared by picture and
    // amount. A labelled node of 200 by 246 leaves 200: the picture is min(172, 144) = 144 wide,
    // centred 116 above the bottom, and the amount is set at 54, centred 46 above it.
    const float room = size.y - (_settings.hasLabel ? kLabelHeight : 0);
    const float side = std::min(size.x * 0.86f, room * 0.72f);
    _iconImage = AddPicture(node, "iconImage", {}, {{0, room * 0.58f}, Vec2::All(side), anchor::kBottom});
    const float type = std::clamp(room * 0.27f, 36.0f, 62.0f);
    _amountText =
        AddText(node, "amountText", Outlined(type), {{0, room * 0.23f}, {size.x, type * 1.4f}, anchor::kBottom});
    if (_settings.hasLabel) {
        const Box label{{0, -kLabelHeight * 0.75f}, {size.x - 16, kLabelHeight}, anchor::kTop};
        _labelText = AddText(node, "labelText", Wrapped(Plain(34), false), label);
    }
}

void StoreRewardItemWidget::SetData(const StoreConsumableRewardData& reward) {
    _iconImage->SetSprite(PictureOf(reward));
    _amountText->SetText(AmountOf(reward));
    // The label and the background exist only if the settings asked for them, so their handles are
    // tested before use.
    if (_labelText) _labelText->SetTerm(std::string(LocalizationHelper::ConsumablePrefix) + EnumName(reward.itemType));
    if (_backgroundImage) {
        const auto& backgrounds = SpriteDatabase::Store().consumableBackgroundDB;
        _backgroundImage->SetSprite(backgrounds.GetSprite(ToBackgroundType(reward.itemType)).sprite);
    }
}

Text& AddStruckPrice(Node& parent, std::string name, const Box& box) {
    Text& price = AddText(parent, std::move(name), Wrapped(Plain(box.size.y * 0.8f), false), box);
    // The node shrinks or grows to the width of its text, and the stroke is a child stretched
    // across it, so the line fits whatever price is set later.
    price.GetNode().Add<ContentSizeFitter>(FitAxes::Width);
    Node& stroke = price.GetNode().AddChild("stroke").StretchAcross(0.5f, -2, 5, -12).SetLocalRotation(11);
    stroke.Add<Image>("theme/rounded", ImageMode::Sliced).SetColor(kRed);
    return price;
}

void ShowStillLife(Node& frame, std::string_view name, Color glow) {
    // Loaded on the first call and kept for later ones.
    static const Data kStillLifes = Data::Load("Store/StillLifes");
    const float unit = frame.Size().y;
    frame.DestroyChildren();
    AddSunburst(frame, "sunburst", {}, unit * 1.5f, glow);
    float phase = 0;
    // Positions and sizes in the data are fractions of the frame's height: a size of 0.5 in a
    // frame 200 tall gives a picture of 100.
    for (const Data& layer : kStillLifes[kStillLifes.Has(name) ? name : "Default"].Items()) {
        const Box box{layer["at"].As<Vec2>() * unit, Vec2::All(layer["size"].As<float>() * unit)};
        Node& picture = AddPicture(frame, "picture", layer["sprite"].As<Sprite>(), box).GetNode();
        picture.SetLocalRotation(layer.Or("degrees", 0.0f));
        // The phase grows by 0.3 with each layer, starting at 0.3, so that the pictures do not
        // sway in step.
        picture.Add<Sway>(Sway::Settings{.offset = {0, unit * 0.012f}, .degrees = 1, .phase = phase += 0.3f});
    }
}

}  // namespace od
