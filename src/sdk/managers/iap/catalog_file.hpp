#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/managers/iap/iap_store_catalog.hpp"

namespace od::sdk {

/// What the catalogue's file holds, as enciphered JSON.
struct CatalogFile {
    std::vector<ProductInfo> productInfos;
    OD_JSON_FIELDS(productInfos);

    /// The file's bytes for this record's JSON.
    static std::string Encode(std::string_view json);
    /// Throws `DataError`.
    static CatalogFile Decode(std::string_view bytes);
};

}  // namespace od::sdk
