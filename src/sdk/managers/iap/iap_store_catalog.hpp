#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/managers/iap/iap_info.hpp"

namespace od::sdk {

/// How a product is displayed.
struct ProductMeta {
    std::string title;
    std::string description;
    std::string currencyCode;
    float price = 0;

    OD_JSON_FIELDS(title, description, currencyCode, price);
};

struct ProductInfo {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string appleAppStoreId;
    std::string googlePlayStoreId;
    bool premiumProvider = false;
    ProductMeta meta;
    /// Not stored.
    bool availableToPurchase = false;

    OD_JSON_FIELDS(id, type, appleAppStoreId, googlePlayStoreId, premiumProvider, meta);
};

/// Every product that a store configuration has ever announced, kept in an enciphered file in the data folder.
class IAPStoreCatalog {
public:
    /// Adds the products of `info` to those of the file. An unreadable file is moved aside and made anew.
    explicit IAPStoreCatalog(const IAPInfo& info);

    const std::vector<ProductInfo>& ProductList() const { return _productList; }
    const std::filesystem::path& SavePath() const { return _productsSavePath; }
    /// The first match, or null; good until the list changes.
    const ProductInfo* GetProductInfo(std::string_view productId) const;
    /// By the Google Play id on Android, and by the App Store id elsewhere.
    const ProductInfo* GetProductInfoFromStoreId(std::string_view id) const;

    /// Does not save.
    void UpdateProductData(std::string_view productId, bool availableToPurchase, const ProductMeta& meta);
    // These save when they change something. A product that is known already stays as it is.
    void Merge(const IAPInfo& info);
    void AddProduct(const ProductInfo& productInfo);
    void RemovedProduct(const ProductInfo& productInfo);

    void SaveProducts() const;
    /// False, keeping the list, when there is no readable file; one that cannot be read is moved aside, with a line
    /// that names it.
    bool LoadProducts();
    void ClearSavedProducts() const;

private:
    std::vector<ProductInfo> _productList;
    std::filesystem::path _productsSavePath;
};

}  // namespace od::sdk
