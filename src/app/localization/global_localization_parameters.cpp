/*
 * Keeps a table from placeholder name to a function that computes its text, and answers the
 * localization system's lookups from it. Nothing computed is stored, so a label already on screen
 * shows a new value only after a refresh. `OnCreate` therefore both registers the component as a
 * source and ties that refresh to the signals that can change an answer.
 */
#include "app/localization/global_localization_parameters.hpp"

#include <fmt/core.h>

#include "app/ads/ad_remote_config.hpp"
#include "app/common/app_log.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

template <class Items, class Describe>
std::string JoinWithWord(const Items& items, std::string_view commonTerm, Describe describe) {
    std::string text;
    for (const auto& item : items) {
        // The first item is told by its address, not its value, so a later item equal to it still
        // gets the joining word.
        if (&item != &items.front()) text += fmt::format(" {} ", LocalizationHelper::GetCommonTranslation(commonTerm));
        text += std::invoke(describe, item);
    }
    return text;
}

}  // namespace

void GlobalLocalizationParameters::OnCreate() {
    Define("CURRENT_LEVEL", [] { return std::to_string(GlobalSaveData::Level.Amount()); });
    DefineNumber("AD_BREAK_GOLD", AdRemoteConfig::AdBreakGoldAmount);
    DefineNumber("LEVEL_UP_INTER_GOLD", AdRemoteConfig::LevelCompleteGoldAmount);
    Use<Localization>().AddParameterSource(*this, *this);

    // These are the moments at which an answer may change under a label that stays on screen.
    const auto refresh = [] { Use<Localization>().NotifyParametersChanged(); };
    Listen<RemoteConfigFetched>(refresh);
    Listen<AppStateChanged>(refresh);
    Listen(GlobalSaveData::Level.PropertyChanged, refresh);
}

void GlobalLocalizationParameters::Define(std::string name, std::function<std::string()> answer) {
    _answers[std::move(name)] = std::move(answer);
}

void GlobalLocalizationParameters::DefineNumber(std::string name, const int& number) {
    // Captured by reference, so a remote value fetched later is read at the next lookup.
    Define(std::move(name), [&number] { return std::to_string(number); });
}

std::optional<std::string> GlobalLocalizationParameters::GetParameterValue(std::string_view name) {
    const auto answer = _answers.find(name);
    if (answer == _answers.end()) return std::nullopt;
    try {
        return answer->second();
    } catch (const std::exception& error) {
        AppLog::Error(fmt::format("{}: {}", name, error.what()), "GetParameterValue");
        return std::nullopt;
    }
}

// Groups are joined without brackets: a group of A and B followed by a group of C reads "A AND B
// OR C". A rule without groups gives an empty text.
std::string GlobalLocalizationParameters::Describe(const UnlockConditionsToBeOrd& rule) {
    return JoinWithWord(rule.any, "OR", [](const UnlockConditionsToBeAnded& group) {
        return JoinWithWord(group.all, "AND", &UnlockCondition::ToString);
    });
}

}  // namespace od
