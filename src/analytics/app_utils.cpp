/*
 * Keeps the launch count, waits for a network and turns languages into short codes. The count
 * lives in a save class that is written out on each increment.
 */
#include "analytics/app_utils.hpp"

#include <array>

#include "analytics/qorvmetrics_saves.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od::analytics {

int AppUtils::GetAppLaunchCount() {
    return AppUtilsSave::AppLaunchCount;
}

// Saturating, so a count at the largest int stays there. IsFirstAppLaunch compares with 1, so it
// has to be asked after this call.
void AppUtils::IncrementAppLaunchCount() {
    AppUtilsSave::AppLaunchCount = SaturatingAdd(AppUtilsSave::AppLaunchCount, 1);
    sdk::SaveManager::SaveClass<AppUtilsSave>();
}

Routine AppUtils::CheckForInternet(double tryDelaySeconds) {
    while (Use<Reachability>().Poll() == NetworkReach::None) co_await Seconds(tryDelaySeconds);
}

std::string_view LanguageHelper::Get2LetterISOCode(int systemLanguage) {
    // The position is the language number, so the order must stay: 10 gives "EN", 41 gives "TW",
    // while 42 and -1 fall back to "EN".
    static constexpr std::array kCodes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                       "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                       "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                       "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "TW"};
    return systemLanguage >= 0 && systemLanguage < std::ssize(kCodes) ? kCodes[systemLanguage] : "EN";
}

// Decoding first makes the cut fall between characters, not inside one: "EN-us" gives "en" and "e"
// gives "zz".
std::string TwoLetterCode(std::string_view code) {
    const std::u32string letters = DecodeUtf8(ToLower(code));
    return letters.size() < 2 ? "zz" : EncodeUtf8(letters.substr(0, 2));
}

}  // namespace od::analytics
