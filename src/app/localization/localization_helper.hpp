#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace od {

enum class TimeUnit { Day, Hour, Minute, Second };

/// Turns terms, durations and prices into text in the current language. Translations keep their placeholders.
class LocalizationHelper {
public:
    static constexpr std::string_view CommonPrefix = "Common/";
    static constexpr std::string_view FruitPrefix = "Fruits/";
    static constexpr std::string_view ConsumablePrefix = "Consumable/";
    static constexpr std::string_view PanelPrefix = "Panels/";
    static constexpr std::string_view TournamentPrefix = "Tournament/";
    static constexpr std::string_view WheelPrefix = "Wheel/";
    static constexpr std::string_view PiggyBankPrefix = "PiggyBank/";
    static constexpr std::string_view NotificationPrefix = "Notification/";
    static constexpr std::string_view ProgressiveEventPrefix = "ProgressiveEvent/";

    /// From now on the duration suffixes follow the language.
    static void Initialize();
    static void Dispose();
    static void OnLocalize();

    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view prefix, std::string_view term);
    static std::string GetCommonTranslation(std::string_view term) { return GetTranslation(CommonPrefix, term); }
    static std::string GetFruitTranslation(std::string_view term) { return GetTranslation(FruitPrefix, term); }
    static std::string GetConsumableTranslation(std::string_view term) {
        return GetTranslation(ConsumablePrefix, term);
    }
    static std::string GetPanelTranslation(std::string_view term) { return GetTranslation(PanelPrefix, term); }
    static std::string GetTournamentTranslation(std::string_view term) {
        return GetTranslation(TournamentPrefix, term);
    }
    static std::string GetWheelTranslation(std::string_view term) { return GetTranslation(WheelPrefix, term); }
    static std::string GetPiggyBankTranslation(std::string_view term) { return GetTranslation(PiggyBankPrefix, term); }
    static std::string GetNotificationTranslation(std::string_view term) {
        return GetTranslation(NotificationPrefix, term);
    }
    static std::string GetProgressiveEventName(std::string_view term) {
        return GetTranslation(ProgressiveEventPrefix, term);
    }
    /// Fills the global placeholders.
    static void ApplyLocalizationParams(std::string& text);

    static const std::string& DayShortSuffix();
    static const std::string& HourShortSuffix();
    static const std::string& MinuteShortSuffix();
    static const std::string& SecondShortSuffix();
    /// The `timeIndent` largest units that are not 0: "1d 5h", "45m30s"; days from a thousand on are shortened, and
    /// alone: "24.86Kd". Empty for no time at all. With `largest` as hours, the days are counted in them: "25h 30m".
    /// Parts are spaced once the largest unit has one.
    static std::string GetTimeAsString(TimeSpan duration, int timeIndent, TimeUnit largest = TimeUnit::Day);
    static std::string GetTimeAsString(int minutes, int timeIndent);

    /// "$4.5", "129.99TRY", "EUR3".
    static std::string DecidePrice(float price, std::string_view currencyCode);
    static std::string ConvertCurrencyCodeToSymbol(std::string_view code);
};

}  // namespace od
