/*
 * Takes a premium product from remote config to purchase. ReadProduct fills the product data,
 * Initialize announces the manager and asks the store for the price, and a purchase turns premium
 * on and then tells the listeners. Initialize sends out the product's definition, so ReadProduct
 * has to have run before it.
 */
#include "features/no_ads/no_ads_manager.hpp"

#include <fmt/core.h>

#include "app/common/app_log.hpp"
#include "app/signals/feature_signals.hpp"
#include "sdk/core/qorv_premium.hpp"

namespace od {

bool APremiumOfferManager::Purchasable() const {
    return Available() && !Locked() && !sdk::QorvPremium::IsPremium();
}

void APremiumOfferManager::ReadProduct(std::string_view key, std::string_view json, std::string_view fallback) {
    const auto remote = sdk::IAPProductData::FromJson(json, key);
    // The fallback has to parse: value() throws when there is nothing in it, so a broken built-in
    // text stops here.
    _productData = remote ? *remote : sdk::IAPProductData::FromJson(fallback).value();
    // Set after parsing, so these two fields end up the same whatever the JSON says.
    _productData.productType = sdk::ProductType::NonConsumable;
    _productData.premiumProvider = true;
}

void APremiumOfferManager::Initialize() {
    Send<AddUnlockable>(this);
    sdk::RequestProductInfo(*this, _productData.Definition(), [this](const sdk::IAPProductMeta& meta) {
        _productData.TakePrice(meta);
        _didIAPFetch = true;
        OnProductInfo(meta);
    });
}

void APremiumOfferManager::SetUnlocked(bool unlocked) {
    SaveUnlocked(unlocked);
    Send<LockChanged>(this);
}

void APremiumOfferManager::EnablePremium(std::string_view screenName) const {
    AppLog::Info(fmt::format("{} was taken in {}", _productData.CurrentStoreId(), screenName));
    sdk::QorvPremium::EnablePremium(sdk::PremiumProviderType::IAP);
}

std::optional<UnlockConditionsToBeOrd> NoAdsManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(NoAdsRemoteConfig::NoAdsUnlockConditionsJson);
}

void NoAdsManager::OnRemoteConfigLoaded() {
    ReadProduct("NoAdsProductJson", NoAdsRemoteConfig::NoAdsProductJson, NoAdsRemoteConfig::kDefaultProduct);
}

void NoAdsManager::Purchase(std::string_view screenName) {
    // Comes before the signals, because the offer buttons answer them by rereading Purchasable(),
    // which looks at IsPremium().
    EnablePremium(screenName);
    Send<NoAdsPurchased>();
    Send<PurchaseIAPProductSucceeded>();
}

}  // namespace od
