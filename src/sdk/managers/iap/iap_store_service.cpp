/*
 * Builds the catalogue from the remote store configuration at start and merges later
 * configurations into it. After each of these it marks the products available and then raises
 * `OnReady`, so listeners find them purchasable.
 */
#include "sdk/managers/iap/iap_store_service.hpp"

#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"

namespace od::sdk {
namespace {

IAPInfo StoreConfiguration() {
    const RemoteConfigManager* remote = MarketingSDK::RemoteConfig();
    // Without a configuration the catalogue starts from its file alone.
    return remote ? remote->GetIAPInfo().value_or(IAPInfo()) : IAPInfo();
}

}  // namespace

void IAPStoreService::OnStart() {
    _catalog.emplace(StoreConfiguration());
    _currency.emplace();
    if (RemoteConfigManager* remote = MarketingSDK::RemoteConfig()) {
        Listen(remote->OnIAPInfoUpdated, [this] {
            _catalog->Merge(StoreConfiguration());
            ReportReady();
        });
    }
    ReportReady();
}

void IAPStoreService::ReportReady() {
    for (const ProductInfo& product : _catalog->ProductList()) {
        if (!product.availableToPurchase) _catalog->UpdateProductData(product.id, true, product.meta);
    }
    OnReady.Raise();
}

}  // namespace od::sdk
