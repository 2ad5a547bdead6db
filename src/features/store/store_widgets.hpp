#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/store/store_product_data.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {

/// A price on a green pill that fills its node: gold with its coin, or real money.
class CostArea final : public Component {
public:
    void SetData(const BaseStoreProductData& product);
    void ShowPrice(float price, std::string_view currencyCode);
    void OnCreate() override;

private:
    struct MoneyPrice {
        float price;
        std::string currencyCode;
    };

    void ShowMoneyPrice();

    Handle<Node> _iconImage;
    Handle<Text> _priceText;
    /// Kept to be written again in the decimal separator of a new language.
    std::optional<MoneyPrice> _moneyPrice;
};

/// A product's boast, on a tag of one line or on a round seal; hidden for a product that has none.
class BadgeArea final : public Component {
public:
    explicit BadgeArea(bool singleLine) : _singleLine(singleLine) {}

    void SetData(const BadgeData& badge);
    void OnCreate() override;

private:
    void Localize();

    bool _singleLine;
    BadgeData _badge;
    Handle<Text> _badgeText;
};

/// One reward of a product: its pack picture and its amount, filling the node.
class StoreRewardItemWidget final : public Component {
public:
    struct Settings {
        /// On a tile of the item's colour.
        bool hasBackground = true;
        /// With the item's name above the picture.
        bool hasLabel = false;
    };

    explicit StoreRewardItemWidget(Settings settings) : _settings(settings) {}

    void SetData(const StoreConsumableRewardData& reward);
    Text& AmountText() const { return *_amountText; }
    void OnCreate() override;

private:
    Settings _settings;
    Handle<Image> _backgroundImage;
    Handle<Image> _iconImage;
    Handle<Text> _labelText;
    Handle<Text> _amountText;
};

/// A price that no longer holds, struck through.
Text& AddStruckPrice(Node& parent, std::string name, const theme::Box& box);

/// Replaces the children of `frame` with an arrangement of pictures as tall as it, before a sunburst. `name` is a key
/// of assets/data/Store/StillLifes.json; an unknown one gets a gift box.
void ShowStillLife(Node& frame, std::string_view name, Color glow = theme::kGold);

}  // namespace od
