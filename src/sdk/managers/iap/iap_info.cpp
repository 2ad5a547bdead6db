/*
 * Turns the store configuration from parsed JSON into structs and back. Reading starts at
 * `IAPInfo::Read` and goes down through the markets to their items; a failure at any depth throws,
 * so no half-read configuration gets out. Writing starts at `IAPInfo::ToJson` and goes down
 * through the `Written` overloads. Both directions rely on the same key names and on the word
 * tables of `SpellingOf`, so a change to one side needs its match on the other.
 */
#include "sdk/managers/iap/iap_info.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

namespace od::sdk {
namespace {

/// How an enumeration is spelt in the configuration, in the order of its values.
struct Spelling {
    std::string typeName;
    std::span<const std::string_view> words;
};

// The argument only picks the overload. The table is static because the returned span points into
// it.
Spelling SpellingOf(ItemType /*type*/) {
    static constexpr std::array<std::string_view, 2> kWords{"iapItem", "bundle"};
    return {"ItemType", kWords};
}

Spelling SpellingOf(ProductType /*type*/) {
    static constexpr std::array<std::string_view, 3> kWords{"consumable", "nonConsumable", "subscription"};
    return {"ProductType", kWords};
}

// Takes the word's index as the value: "subscription" is at index 2, which is
// `ProductType::Subscription`. Anything but text gives the end, as an unknown word does, and fails
// before the cast.
template <class Enum>
Enum ReadWord(const Data& data) {
    const auto [typeName, words] = SpellingOf(Enum{});
    const auto found = data.IsText() ? std::ranges::find(words, data.As<std::string>()) : words.end();
    if (found == words.end()) data.Fail("Cannot unmarshal type " + typeName);
    return static_cast<Enum>(found - words.begin());
}

template <class Enum>
std::string WordOf(Enum value) {
    const auto [typeName, words] = SpellingOf(value);
    const auto index = static_cast<std::size_t>(value);
    // A negative value turns into a huge index in the cast above, so this one comparison stops it
    // too.
    if (index >= words.size()) throw std::invalid_argument("Cannot marshal type " + typeName);
    return std::string(words[index]);
}

// `Has` is false for null as well, so a required key that holds null fails like a missing one.
Data Required(const Data& object, std::string_view key) {
    if (!object.Has(key)) object.Fail("lacks the required key " + std::string(key));
    return object[key];
}

// An absent or null key leaves `value` as it was, which for the readers below is the member's
// default.
template <class T>
void ReadIfPresent(const Data& object, std::string_view key, T& value) {
    if (object.Has(key)) ReadJson(object[key], value);
}

template <class T>
void ReadNotNull(const Data& object, const std::string& key, std::optional<T>& value) {
    if (object.Raw().contains(key) && !object.Has(key)) object.Fail(key + " may be absent but not null");
    ReadIfPresent(object, key, value);
}

// Goes through text because `ToJson` gives a string; stored without parsing, it would become a
// quoted string instead of an object or array.
template <class T>
Json Written(const T& value) {
    return Json::parse(ToJson(value));
}

void PutUnlessEmpty(Json& object, const char* key, Json list) {
    if (!list.empty()) object[key] = std::move(list);
}

Json Written(const MarketItemInfo& item) {
    Json json{{"id", item.id}, {"type", WordOf(item.type)}};
    PutUnlessEmpty(json, "bundleContent", Written(item.bundleContent));
    // An empty optional gets no key at all, since `ReadNotNull` would refuse a null.
    if (item.badge) json["badge"] = Written(*item.badge);
    if (item.placement) json["placement"] = Written(*item.placement);
    if (item.data) json["data"] = Written(*item.data);
    json["iapKey"] = Written(item.iapKey);
    json["products"] = Written(item.products);  // also when empty: without the key it could not be read back
    json["indefiniteTime"] = item.indefiniteTime;
    json["remaining_time"] = item.remainingTime;
    json["stockCount"] = item.stockCount;
    PutUnlessEmpty(json, "preRequisiteItemIds", item.preRequisiteItemIds);
    json["productType"] = WordOf(item.productType);
    json["premiumProvider"] = item.premiumProvider;
    return json;
}

Json Written(const MarketList& market) {
    Json json = Json::object();
    // The first push creates the array, so an empty market has no "list" key and is read back
    // through the fallback.
    for (const MarketItemInfo& item : market.list) json["list"].push_back(Written(item));
    if (market.placement) json["placement"] = *market.placement;
    return json;
}

}  // namespace

// The keys fall into three groups: required ones, ones that may be absent but not null, and ones
// for which both absence and null keep the default.
MarketItemInfo MarketItemInfo::Read(const Data& data) {
    MarketItemInfo item;
    item.id = Required(data, "id").As<std::string>();
    item.type = ReadWord<ItemType>(Required(data, "type"));
    item.productType = ReadWord<ProductType>(Required(data, "productType"));
    ReadJson(Required(data, "iapKey"), item.iapKey);
    ReadJson(Required(data, "products"), item.products);
    ReadNotNull(data, "badge", item.badge);
    ReadNotNull(data, "placement", item.placement);
    ReadNotNull(data, "data", item.data);
    ReadIfPresent(data, "bundleContent", item.bundleContent);
    ReadIfPresent(data, "indefiniteTime", item.indefiniteTime);
    ReadIfPresent(data, "remaining_time", item.remainingTime);
    ReadIfPresent(data, "stockCount", item.stockCount);
    ReadIfPresent(data, "preRequisiteItemIds", item.preRequisiteItemIds);
    ReadIfPresent(data, "premiumProvider", item.premiumProvider);
    return item;
}

MarketList MarketList::Read(const Data& data) {
    MarketList market;
    market.list = data.Or("list", market.list);
    ReadNotNull(data, "placement", market.placement);
    return market;
}

// No key is required: `{}` gives no markets, no offers and status 0.
IAPInfo IAPInfo::Read(const Data& data) {
    if (!data.IsObject()) data.Fail("expected an object");
    IAPInfo info;
    info.marketList = data.Or("marketList", info.marketList);
    // Offers have no fields, so only their number is kept: two offers come back from `ToJson` as
    // two empty objects.
    if (data.Has("offerList")) info.offerList.resize(data["offerList"].Items().size());
    ReadIfPresent(data, "statusCode", info.statusCode);
    ReadIfPresent(data, "statusMsg", info.statusMsg);
    return info;
}

std::string IAPInfo::ToJson() const {
    Json json = Json::object();
    for (const MarketList& market : marketList) json["marketList"].push_back(Written(market));
    PutUnlessEmpty(json, "offerList", std::vector<Json>(offerList.size(), Json::object()));
    json["statusCode"] = statusCode;
    json["statusMsg"] = statusMsg;
    return json.dump();
}

}  // namespace od::sdk
