/*
 * Covers the shop's data from configuration to price: parsing the market list and its cache, the
 * enciphered catalogue file, late product answers and currency rates. Item, Market and Info build
 * a configuration out of small JSON pieces. A catalogue made from it merges with the file on disk
 * and saves the result, so catalogues made one after another in a test share their state through
 * that file, and the order in which they are made matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>

#include "engine/storage/files.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/iap/iap_store_service.hpp"
#include "support/loopback_server.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The id also gives the store ids, so "a" has "ios.a" and "play.a". The text in more follows the
// iapKey object directly and must begin with a comma.
std::string Item(std::string_view id, float price, std::string_view more = "") {
    return fmt::format(R"({{"id": "{0}", "type": "iapItem", "productType": "nonConsumable", "products": [],
        "iapKey": {{"ios_key": "ios.{0}", "android_key": "play.{0}", "price": {1}}}{2}}})",
                       id, price, more);
}

std::string Market(const std::string& items) {
    return R"({"marketList": [{"list": [)" + items + "]}]}";
}

IAPInfo Info(const std::string& items) {
    return Data::Parse(Market(items), "test").As<IAPInfo>();
}

// Gives one "id price" line per product in catalogue order, so duplicates and their order can be
// checked too.
std::vector<std::string> Listed(const IAPStoreCatalog& catalog) {
    std::vector<std::string> lines;
    for (const ProductInfo& each : catalog.ProductList())
        lines.push_back(fmt::format("{} {}", each.id, each.meta.price));
    return lines;
}

using IapTest = test::SdkTest;

TEST_F(IapTest, OneMalformedItemSpoilsTheConfigurationAndASoundOneSurvivesItsCache) {
    const std::string sound = Item("a", 1);
    for (const auto& [from, to] : {std::pair{"\"id\"", "\"name\""},
                                   {"iapItem", "gadget"},
                                   {"\"nonConsumable\"", "1"},
                                   {"\"products\": []", "\"products\": null"},
                                   {"\"products\"", "\"badge\": null, \"products\""}}) {
        // Each pair damages one field of a valid item. The sound item stands before the damaged
        // one, so the exception shows that a single bad item rejects the whole list. The text in
        // from must occur in the item, or replace itself would throw.
        std::string spoilt = sound;
        spoilt.replace(spoilt.find(from), std::string_view(from).size(), to);
        EXPECT_THROW(Info(sound + "," + spoilt), DataError) << to;
    }

    const std::string cached =
        Info(Item("a", 1, R"(, "badge": {"text": "hot"}, "remaining_time": 5000000000)")).ToJson();
    // An absent optional field has to be left out of the cache. Written as null it could make the
    // cache unreadable, since a null badge is rejected above.
    EXPECT_THAT(cached, Not(HasSubstr("bundleContent")));
    const MarketItemInfo item = Data::Parse(cached, "cache").As<IAPInfo>().marketList.at(0).list.at(0);
    EXPECT_EQ(item.badge.value().text, "hot");
    // The value does not fit in 32 bits, so it would be damaged if any step of the round trip used
    // a narrower integer.
    EXPECT_EQ(item.remainingTime, 5'000'000'000);
    EXPECT_EQ(item.productType, ProductType::NonConsumable);
}

TEST_F(IapTest, TheCatalogueFileIsOneEncipheredStringRecord) {
    IAPStoreCatalog{Info(Item("a", 1.5f))};
    // The comparison works because enciphering the same text with the same pass phrase gives the
    // same result. The text also shows what is filled in: the title is taken from the id and the
    // currency is USD.
    const std::string cipher = SecurityUtils::Encrypt(
        R"({"productInfos":[{"id":"a","type":1,"appleAppStoreId":"ios.a","googlePlayStoreId":"play.a",)"
        R"("premiumProvider":false,"meta":{"title":"a","description":"","currencyCode":"USD","price":1.5}}]})",
        Settings::Get().Secrets["CatalogPassPhrase"]);
    ASSERT_EQ(cipher.size(), 256u);
    // The s suffix keeps the zero bytes; as a plain C string the expected text would end at the
    // first of them.
    EXPECT_EQ(dataDir.Read("Qorvane/50726F6475637473.dat"),
              "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\x80\2"s + cipher + "\x0B");
}

TEST_F(IapTest, TheCatalogueKeepsKnownProductsAndRebuildsAnUnreadableFile) {
    const IAPStoreCatalog first(Info(Item("a", 1) + "," + Item("a", 2)));
    // Both items with the id "a" are kept, and a lookup by id finds the first.
    EXPECT_EQ(first.GetProductInfo("a")->meta.price, 1);
    // Bytes after the end of the record must not stop the file from loading.
    AppendToFile(first.SavePath(), "what a longer list left behind");

    IAPStoreCatalog second(Info(Item("a", 9) + "," + Item("b", 3)));
    // A product already on file keeps its stored price, so the new 9 for "a" is ignored and just
    // "b" is added.
    EXPECT_THAT(Listed(second), ElementsAre("a 1", "a 2", "b 3"));
    EXPECT_EQ(second.GetProductInfoFromStoreId("ios.b"), second.GetProductInfo("b"));
    // Removing one "a" drops both entries with that id. The next catalogue, built from an empty
    // configuration, shows that the removal was saved.
    second.RemovedProduct(second.ProductList().front());
    EXPECT_THAT(Listed(IAPStoreCatalog(IAPInfo())), ElementsAre("b 3"));

    const std::string whole = ReadFile(first.SavePath()).value();
    // The damaged versions are an empty file, two cut short, and one with its first 24 bytes
    // intact but the rest replaced. After each, the list is rebuilt from the configuration, and a
    // second catalogue without one proves that it was written back.
    for (const std::string& damaged :
         {""s, whole.substr(0, 23), whole.substr(0, 100), whole.substr(0, 24) + std::string(900, 'A')}) {
        ReplaceFile(first.SavePath(), damaged);
        EXPECT_THAT(Listed(IAPStoreCatalog(Info(Item("c", 4)))), ElementsAre("c 4"));
        EXPECT_THAT(Listed(IAPStoreCatalog(IAPInfo())), ElementsAre("c 4"));
    }
    EXPECT_TRUE(std::filesystem::exists(first.SavePath().string() + ".unreadable"));
    // Each is told of by a line that names the file, where it lies, and what it became.
    EXPECT_THAT(log.Text(),
                HasSubstr(fmt::format("error while loading {}: the file cannot be deciphered; moved aside as "
                                      "{}.unreadable-4",
                                      first.SavePath().string(), first.SavePath().filename().string())));
}

TEST_F(IapTest, AProductIsAnsweredOnceARemoteConfigurationBringsIt) {
    Publish(R"({"IAPInfoConfig": )" + Market(Item("late", 7)) + "}");
    CreateSdk();
    root.AddChild("IAPStoreService").Add<IAPStoreService>();
    Scope owner;
    std::optional<IAPProductMeta> answer;
    // Asked before the remote configuration has arrived, so the request has to be held until the
    // product is known.
    RequestProductInfo(owner, {.id = "late"}, [&](const IAPProductMeta& meta) { answer = meta; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->price, 7);
    EXPECT_TRUE(answer->available);
}

TEST_F(IapTest, RatesAreFetchedUntilTheyComeAndHoldForTheUtcDay) {
    test::LoopbackServer server;
    // Atomic because the handler may run on a thread of the server. The first request fails, the
    // second returns text that is no JSON, and the third brings the rates, so two retries are
    // needed.
    std::atomic<int> asked = 0;
    server.Answer("/probe", {.status = 204});
    server.Handle("/rates", [&](const auto&) -> test::LoopbackServer::Reply {
        if (++asked == 1) return {.status = 500};
        return {.body = asked == 2 ? "<html>" : R"({"EUR": 0.5})"};
    });
    Settings& settings = Settings::Get();
    // The first probe address is dead and the third one answers, so the check has to go on past a
    // failure.
    settings.Endpoints.Set("CurrencyProbeURL1", test::LoopbackServer::DeadUrl());
    settings.Endpoints.Set("CurrencyProbeURL3", server.Url("/probe"));
    settings.Endpoints.Set("CurrencyServiceURL", server.Url("/rates"));
    settings.Secrets.Set("CurrencyServiceApiKey", "sesame");
    SaveClassList::Register<CurrencyConversionHandlerSave>();
    CreateSdk();

    CurrencyConversionHandler handler;
    EXPECT_EQ(handler.GetExchangeRate("EUR"), 0);
    ASSERT_TRUE(RunUntilReally([&] { return handler.IsConversionValid(); }));
    EXPECT_EQ(handler.GetExchangeRate("eur"), 0.5f);
    EXPECT_EQ(handler.GetExchangeRate("GBP"), 0);  // not among the rates that came: no conversion
    EXPECT_EQ(server.Requests().back().headers.at("qorv-api-key"), "sesame");
    EXPECT_EQ(Logged("sesame"), 0);

    CurrencyConversionHandler nextStart;
    // A new handler has the rate at once, without waiting for a request, because the rates were
    // saved.
    EXPECT_EQ(nextStart.GetExchangeRate("EUR"), 0.5f);
    // Fourteen hours is less than a full day, so the rates end with the date and not by age. This
    // needs a test clock that starts at 10:00 UTC or later.
    clock->Advance(std::chrono::hours(14));
    EXPECT_EQ(nextStart.GetExchangeRate("EUR"), 0);
}

}  // namespace
}  // namespace od::sdk
