#include "sdk/managers/iap/iap_info.hpp"

#include <nlohmann/json.hpp>

namespace od::sdk {

IAPInfo IAPInfo::Read(const Data& data) {
    if (!data.IsObject()) data.Fail("expected an object");
    return {data};
}

std::string IAPInfo::ToJson() const {
    return document.Raw().dump();
}

}  // namespace od::sdk
