/*
 * Keeps each value as its own preference and the names of the keys in one comma-separated entry
 * beside them. The other methods go by that list, so a preference that is not listed counts as
 * missing here.
 */
#include "sdk/adapters/dummy/dummy_app_group_platform.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/strings.hpp"
#include "engine/storage/preferences.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kKeyList = "DummyAppGroupPlatformKeyHolder";

}  // namespace

std::vector<std::string> DummyAppGroupPlatform::GetKeys() const {
    const std::string list = Use<Preferences>().GetString(kKeyList);
    const auto keys = Split(list, ',');
    return {keys.begin(), keys.end()};
}

bool DummyAppGroupPlatform::SetValue(const std::string& key, const std::string& value) {
    auto& preferences = Use<Preferences>();
    preferences.SetString(key, value);
    // Only a new key is appended, so overwriting a value adds no duplicate name: ",a" becomes
    // ",a,b" for a new "b" and stays as it is for "a".
    if (!HasKey(key)) preferences.SetString(kKeyList, preferences.GetString(kKeyList) + "," + key);
    return true;
}

std::optional<std::string> DummyAppGroupPlatform::GetValue(const std::string& key) const {
    if (!HasKey(key) || !Use<Preferences>().HasKey(key)) return std::nullopt;
    return Use<Preferences>().GetString(key);
}

bool DummyAppGroupPlatform::HasKey(const std::string& key) const {
    return std::ranges::count(GetKeys(), key) > 0;
}

void DummyAppGroupPlatform::Remove(const std::string& key) {
    auto keys = GetKeys();
    // An unlisted key ends here, which leaves a preference stored by other code untouched.
    if (std::erase(keys, key) == 0) return;
    Use<Preferences>().DeleteKey(key);
    Use<Preferences>().SetString(kKeyList, fmt::format("{}", fmt::join(keys, ",")));
}

void DummyAppGroupPlatform::RemoveAll() {
    for (const std::string& key : GetKeys()) Use<Preferences>().DeleteKey(key);
    Use<Preferences>().DeleteKey(kKeyList);
}

}  // namespace od::sdk
