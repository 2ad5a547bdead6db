/*
 * Parses product descriptions, picks the store id for the platform, and connects callers to the
 * store catalogue. A request looks the service up anew for each answer, so it may be made before
 * the service exists.
 */
#include "sdk/managers/iap/iap_product.hpp"

#include "engine/core/log.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/managers/iap/iap_store_service.hpp"

namespace od::sdk {

// Only a `DataError` is turned into nothing; other exceptions reach the caller.
std::optional<IAPProductData> IAPProductData::FromJson(std::string_view text, std::string_view source) {
    try {
        const Data data = Data::Parse(text, std::string(source));
        if (!data.IsObject()) data.Fail("expected an object");
        return Read(data);
    } catch (const DataError& error) {
        Log::Warning("Ignoring {}", error.what());
        return std::nullopt;
    }
}

const std::string& IAPProductData::CurrentStoreId() const {
    return DeviceUtils::GetRuntimePlatform() == "ios" ? iosStoreId : androidStoreId;
}

void RequestProductInfo(Scope& owner, const IAPProductDefinition& definition,
                        std::function<void(const IAPProductMeta&)> onAnswer) {
    // Keeps its own copy of the id, as it can run long after `definition` is gone. A product the
    // catalogue lacks gives no call.
    const auto answer = [id = definition.id, onAnswer = std::move(onAnswer)] {
        const IAPStoreService* service = IAPStoreService::Instance();
        const IAPStoreCatalog* catalog = service ? service->Catalog() : nullptr;
        if (const ProductInfo* product = catalog ? catalog->GetProductInfo(id) : nullptr) {
            onAnswer({product->meta.price, product->meta.currencyCode, product->availableToPurchase});
        }
    };
    owner.Listen(IAPStoreService::OnReady, answer);
    answer();
}

}  // namespace od::sdk
