// The store's catalogue: as the file's bytes and, since no mutation gets through the cipher, as the text inside it.

#include "sdk/managers/iap/catalog_file.hpp"

#include "fuzz/harness.hpp"

namespace od::fuzz {
namespace {

void TryFile(std::string_view bytes) {
    std::string json;
    try {
        json = ToJson(sdk::CatalogFile::Decode(bytes));
    } catch (const DataError&) {
        return;
    }
    Require(ToJson(sdk::CatalogFile::Decode(sdk::CatalogFile::Encode(json))) == json);
}

}  // namespace

void SetUp() {}

void TryInput(std::string_view bytes) {
    TryFile(bytes);
    TryFile(sdk::CatalogFile::Encode(bytes));
}

}  // namespace od::fuzz
