/*
 * Holds the known products in memory and mirrors them in one file. The constructor loads that file
 * and merges the configuration into it, or builds the list from the configuration alone when
 * loading fails. Changes to the set of products are saved at once, while price and availability
 * updates stay in memory until some later save, which leaves availability out. Storage failures
 * are logged and not thrown, so the list stays usable without its file.
 */
#include "sdk/managers/iap/iap_store_catalog.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/iap/catalog_file.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kFolder = "Qorvane";
constexpr std::string_view kFileBaseName = "Products";

// Until better data arrives, the item's id serves as the title and the configured price counts as
// US dollars. Availability keeps its default, false.
std::vector<ProductInfo> ProductsOf(const IAPInfo& info) {
    std::vector<ProductInfo> products;
    for (const MarketList& market : info.marketList) {
        for (const MarketItemInfo& item : market.list) {
            products.push_back({item.id,
                                item.productType,
                                item.iapKey.iosKey,
                                item.iapKey.androidKey,
                                item.premiumProvider,
                                {item.id, "", kDefaultCurrencyCode, item.iapKey.price}});
        }
    }
    return products;
}

}  // namespace

// The file name is the base name's bytes in upper-case hex, so "Products" gives
// 50726F6475637473.dat. Changing the base name would leave an existing file unread.
IAPStoreCatalog::IAPStoreCatalog(const IAPInfo& info)
    : _productsSavePath(Engine::Current().DataDir() / kFolder / (ToUpper(crypto::ToHex(kFileBaseName)) + ".dat")) {
    MakePrivateFolder(_productsSavePath.parent_path());  // saving reports why it cannot be made
    // With an error code `exists` does not throw; a path that cannot be checked counts as having
    // no file.
    if (std::error_code error; std::filesystem::exists(_productsSavePath, error)) {
        if (LoadProducts()) {
            Merge(info);
            return;
        }
    }
    _productList = ProductsOf(info);
    SaveProducts();
}

const ProductInfo* IAPStoreCatalog::GetProductInfo(std::string_view productId) const {
    const auto found = std::ranges::find(_productList, productId, &ProductInfo::id);
    return found == _productList.end() ? nullptr : &*found;
}

// An empty id finds nothing, as it would otherwise match the first product that has no id for this
// store.
const ProductInfo* IAPStoreCatalog::GetProductInfoFromStoreId(std::string_view id) const {
    const bool isAndroid = DeviceUtils::GetRuntimePlatform() == "android";
    const auto found = std::ranges::find(_productList, id,
                                         isAndroid ? &ProductInfo::googlePlayStoreId : &ProductInfo::appleAppStoreId);
    return id.empty() || found == _productList.end() ? nullptr : &*found;
}

// An unknown id is ignored. `meta` may be the product's own, in which case only the availability
// changes.
void IAPStoreCatalog::UpdateProductData(std::string_view productId, bool availableToPurchase, const ProductMeta& meta) {
    const auto found = std::ranges::find(_productList, productId, &ProductInfo::id);
    if (found == _productList.end()) return;
    found->availableToPurchase = availableToPurchase;
    found->meta = meta;
}

// The lookup sees products added earlier in the same loop, so an id that occurs twice in `info` is
// added once. With three known products and an `info` of two known and one new, the size goes from
// 3 to 4 and the file is written; with none new, it is not touched.
void IAPStoreCatalog::Merge(const IAPInfo& info) {
    const std::size_t known = _productList.size();
    for (ProductInfo& product : ProductsOf(info)) {
        if (!GetProductInfo(product.id)) _productList.push_back(std::move(product));
    }
    if (_productList.size() > known) SaveProducts();
}

void IAPStoreCatalog::AddProduct(const ProductInfo& productInfo) {
    if (GetProductInfo(productInfo.id)) return;
    _productList.push_back(productInfo);
    SaveProducts();
}

void IAPStoreCatalog::RemovedProduct(const ProductInfo& productInfo) {
    // The id is copied, as `productInfo` may be one of the list's own.
    const auto hasId = [id = productInfo.id](const ProductInfo& product) { return product.id == id; };
    if (std::erase_if(_productList, hasId) > 0) SaveProducts();
}

// After a failed write the list in memory is still whole, and the next save writes all of it
// again.
void IAPStoreCatalog::SaveProducts() const {
    try {
        const std::string json = ToJson(CatalogFile{_productList});
        SDKLog::Info(json, "Save");
        ReplaceFile(_productsSavePath, CatalogFile::Encode(json));
    } catch (const StorageError& error) {
        if (IsNewWriteFailure(_productsSavePath)) Log::Error("IAPStoreCatalog - error while saving : {}", error.what());
    }
}

bool IAPStoreCatalog::LoadProducts() {
    std::string fault;  // naming the file
    bool isUnreadable = false;
    try {
        if (const auto bytes = ReadFile(_productsSavePath, kLargestStateFile)) {
            // Decoding finishes before the assignment, so a file that fails to decode leaves the
            // list untouched.
            _productList = CatalogFile::Decode(*bytes).productInfos;
            return true;
        }
        Log::Info("IAPStoreCatalog - Save file couldn't find");
        return false;
    } catch (const StorageError& error) {
        fault = error.what();
        isUnreadable = true;
    } catch (const DataError& error) {
        // The path is added here because the decoder is given only bytes and does not know the
        // file.
        fault = fmt::format("{}: {}", _productsSavePath.string(), error.what());
    }
    // Rebuilt from the configuration; the line says where the file went, so that it can be found.
    RunLogged("IAPStoreCatalog", [&] {
        const std::string aside = MoveAside(_productsSavePath).filename().string();
        // A file that could not be read is logged as an error, one with bad contents as a warning.
        if (isUnreadable) {
            Log::Error("IAPStoreCatalog - error while loading {}; moved aside as {}", fault, aside);
        } else {
            Log::Warning("IAPStoreCatalog - error while loading {}; moved aside as {}", fault, aside);
        }
    });
    return false;
}

// Deletes only the file: the list stays, and the next save writes it out again. A file that is
// already missing is no error.
void IAPStoreCatalog::ClearSavedProducts() const {
    std::error_code error;
    std::filesystem::remove(_productsSavePath, error);
    if (error) Log::Error("IAPStoreCatalog - error while deleting : {}", error.message());
}

}  // namespace od::sdk
