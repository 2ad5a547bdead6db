#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {
class Scope;
}

namespace od::sdk {

OD_ENUM(ProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

inline constexpr const char* kDefaultCurrencyCode = "USD";

/// Names a product when asking the store about it.
struct IAPProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType productType = ProductType::Consumable;
};

/// The catalogue's answer for one product.
struct IAPProductMeta {
    float price = 0;
    std::string currencyCode = kDefaultCurrencyCode;
    bool available = false;
};

/// A real-money product as remote values, data files and saves describe it.
struct IAPProductData {
    std::string androidStoreId;
    std::string iosStoreId;
    ProductType productType = ProductType::Consumable;
    /// Shown until the catalogue answers.
    float price = 0;
    /// May be empty; show `CurrencyCode()`.
    std::string currencyCode;
    /// Taking the product makes the player premium.
    bool premiumProvider = false;

    static IAPProductData Read(const Data& data) { return od::FromJson<IAPProductData>(data); }
    /// Nothing, with a warning that names `source`, for text that is no product.
    static std::optional<IAPProductData> FromJson(std::string_view text, std::string_view source = "product");

    /// The iOS id on an iPhone, the Android id elsewhere.
    const std::string& CurrentStoreId() const;
    std::string CurrencyCode() const { return currencyCode.empty() ? kDefaultCurrencyCode : currencyCode; }
    IAPProductDefinition Definition() const { return {CurrentStoreId(), CurrentStoreId(), productType}; }
    /// What to show while the catalogue has not answered.
    IAPProductMeta ReferenceMeta() const { return {price, CurrencyCode(), false}; }
    void TakePrice(const IAPProductMeta& meta) {
        price = meta.price;
        currencyCode = meta.currencyCode;
    }

    OD_JSON_FIELDS(androidStoreId, iosStoreId, productType, price, currencyCode, premiumProvider);
    bool operator==(const IAPProductData&) const = default;
};

/// Asks the store catalogue about a product. `onAnswer` is called at once if the catalogue holds it, else when it does,
/// and again whenever the store service reports that it is ready; never after `owner` has ended.
///
///     sdk::RequestProductInfo(*this, _product.Definition(), [this](const auto& meta) { _product.TakePrice(meta); });
void RequestProductInfo(Scope& owner, const IAPProductDefinition& definition,
                        std::function<void(const IAPProductMeta&)> onAnswer);

}  // namespace od::sdk
