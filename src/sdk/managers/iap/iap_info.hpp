#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/managers/iap/iap_product.hpp"

namespace od::sdk {

enum class ItemType { IapItem = 0, Bundle = 1 };

struct BundleContentInfo {
    /// A language code.
    std::string code;
    std::string title;
    std::string description;
    OD_JSON_FIELDS(code, title, description);
};

struct BadgeInfo {
    std::string type;
    std::string text;
    OD_JSON_FIELDS(type, text);
};

struct PlacementInfo {
    int borderType = 0;
    int displayType = 0;
    OD_JSON_FIELDS(borderType, displayType);
};

struct DataInfo {
    std::string customKey1;
    std::string customKey2;
    OD_JSON_FIELDS(StoredAs("custom_key_1", customKey1), StoredAs("custom_key_2", customKey2));
};

struct IAPKeyInfo {
    std::string iosKey;
    std::string androidKey;
    /// In US dollars.
    float price = 0;
    OD_JSON_FIELDS(StoredAs("ios_key", iosKey), StoredAs("android_key", androidKey), price);
};

struct MarketItemInfo {
    /// One thing that the item grants.
    struct ProductInfo {
        std::string key;
        int count = 0;
        int value = 0;
        OD_JSON_FIELDS(key, count, value);
    };

    std::string id;
    ItemType type = ItemType::IapItem;
    std::vector<BundleContentInfo> bundleContent;
    std::optional<BadgeInfo> badge;
    std::optional<PlacementInfo> placement;
    std::optional<DataInfo> data;
    IAPKeyInfo iapKey;
    std::vector<ProductInfo> products;
    bool indefiniteTime = false;
    std::int64_t remainingTime = 0;
    int stockCount = 0;
    std::vector<std::string> preRequisiteItemIds;
    ProductType productType = ProductType::Consumable;
    bool premiumProvider = false;

    static MarketItemInfo Read(const Data& data);
};

struct MarketList {
    std::vector<MarketItemInfo> list;
    std::optional<std::string> placement;

    static MarketList Read(const Data& data);
};

struct OfferInfo {};

/// The remote store configuration; its default is in assets/data/IAPStoreDefaultConfig.json.
struct IAPInfo {
    std::vector<MarketList> marketList;
    std::vector<OfferInfo> offerList;
    int statusCode = 0;
    std::string statusMsg;

    /// One malformed item makes the whole of it a `DataError`.
    static IAPInfo Read(const Data& data);
    /// Leaves out the empty lists that `Read` does not insist on.
    std::string ToJson() const;
};

}  // namespace od::sdk
