#include "sdk/managers/iap/iap_store_catalog.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFolder = "Qorvane";
constexpr std::string_view kFileBaseName = "Products";

// The file is one MS-NRBF string: the stream's header record and the string record's type and id, then the length in
// groups of seven bits, the text and the end record.
constexpr auto kRecordStart = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"sv;
constexpr char kEndRecord = 0x0B;
constexpr unsigned kLengthBits = 7;
constexpr std::size_t kMoreFollows = 1U << kLengthBits;
constexpr unsigned kMostLengthBytes = 5;

struct ProductFile {
    std::vector<ProductInfo> productInfos;
    OD_JSON_FIELDS(productInfos);
};

std::string WriteStringRecord(std::string_view text) {
    std::string bytes(kRecordStart);
    std::size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text) + kEndRecord;
}

/// Whatever follows the record is ignored.
std::optional<std::string_view> ReadStringRecord(std::string_view bytes) {
    if (!bytes.starts_with(kRecordStart)) return std::nullopt;
    bytes.remove_prefix(kRecordStart.size());
    std::size_t length = 0;
    for (unsigned group = 0; group < kMostLengthBytes && !bytes.empty(); ++group) {
        const std::size_t byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= (byte % kMoreFollows) << (group * kLengthBits);
        if (byte < kMoreFollows) return length <= bytes.size() ? std::optional(bytes.substr(0, length)) : std::nullopt;
    }
    return std::nullopt;
}

const std::string& PassPhrase() {
    return Settings::Get().Secrets["CatalogPassPhrase"];
}

std::vector<ProductInfo> Decode(std::string_view bytes) {
    const auto cipher = ReadStringRecord(bytes);
    if (!cipher) throw DataError("the file holds no string record");
    const auto json = SecurityUtils::Decrypt(*cipher, PassPhrase());
    if (!json) throw DataError("the file cannot be deciphered");
    SDKLog::Info(*json, "LoadFromSave");
    return FromJson<std::vector<ProductInfo>>(Data::Parse(*json, "the product list")["productInfos"]);
}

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

IAPStoreCatalog::IAPStoreCatalog(const IAPInfo& info)
    : _productsSavePath(Engine::Current().DataDir() / kFolder / (ToUpper(crypto::ToHex(kFileBaseName)) + ".dat")) {
    if (std::error_code error; std::filesystem::exists(_productsSavePath, error)) {
        if (LoadProducts()) {
            Merge(info);
            return;
        }
        RunLogged("IAPStoreCatalog", [this] { MoveAside(_productsSavePath); });
    }
    _productList = ProductsOf(info);
    SaveProducts();
}

const ProductInfo* IAPStoreCatalog::GetProductInfo(std::string_view productId) const {
    const auto found = std::ranges::find(_productList, productId, &ProductInfo::id);
    return found == _productList.end() ? nullptr : &*found;
}

const ProductInfo* IAPStoreCatalog::GetProductInfoFromStoreId(std::string_view id) const {
    const bool isAndroid = DeviceUtils::GetRuntimePlatform() == "android";
    const auto found = std::ranges::find(_productList, id,
                                         isAndroid ? &ProductInfo::googlePlayStoreId : &ProductInfo::appleAppStoreId);
    return id.empty() || found == _productList.end() ? nullptr : &*found;
}

void IAPStoreCatalog::UpdateProductData(std::string_view productId, bool availableToPurchase, const ProductMeta& meta) {
    const auto found = std::ranges::find(_productList, productId, &ProductInfo::id);
    if (found == _productList.end()) return;
    found->availableToPurchase = availableToPurchase;
    found->meta = meta;
}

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

void IAPStoreCatalog::SaveProducts() const {
    try {
        const std::string json = ToJson(ProductFile{_productList});
        SDKLog::Info(json, "Save");
        ReplaceFile(_productsSavePath, WriteStringRecord(SecurityUtils::Encrypt(json, PassPhrase())));
    } catch (const StorageError& error) {
        Log::Error("IAPStoreCatalog - error while saving : {}", error.what());
    }
}

bool IAPStoreCatalog::LoadProducts() {
    try {
        if (const auto bytes = ReadFile(_productsSavePath)) {
            _productList = Decode(*bytes);
            return true;
        }
        Log::Info("IAPStoreCatalog - Save file couldn't find");
    } catch (const StorageError& error) {
        SDKLog::Error(std::string("IAPStoreCatalog - error while loading - open file : ") + error.what());
    } catch (const DataError& error) {
        Log::Warning("IAPStoreCatalog - error while loading: {}", error.what());
    }
    return false;
}

void IAPStoreCatalog::ClearSavedProducts() const {
    std::error_code error;
    std::filesystem::remove(_productsSavePath, error);
    if (error) Log::Error("IAPStoreCatalog - error while deleting : {}", error.message());
}

}  // namespace od::sdk
