#include "app/localization/localization_helper.hpp"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

#include "app/localization/amount_text.hpp"
#include "engine/core/strings.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

enum Unit { kDay, kHour, kMinute, kSecond, kUnitCount };
static_assert(static_cast<int>(TimeUnit::Hour) == kHour && static_cast<int>(TimeUnit::Second) == kSecond);
constexpr std::array<std::string_view, kUnitCount> kDefaultDateShorts{"d", "h", "m", "s"};

/// `text` without the spaces, plain or no-break, at its end; whether there were any.
bool TrimEnd(std::string& text) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    const std::size_t length = text.size();
    for (;;) {
        if (text.ends_with(' ')) {
            text.pop_back();
        } else if (text.ends_with(kNoBreakSpace)) {
            text.resize(text.size() - kNoBreakSpace.size());
        } else {
            return text.size() != length;
        }
    }
}

struct DateShorts {
    std::array<std::string, kUnitCount> suffixes{"d", "h", "m", "s"};
    Scope following;
};

/// At most two decimals, and none that is a trailing zero.
std::string FormatPrice(float price) {
    // The shortest text of a float is the price as it was written down, which is what should be rounded.
    const double written = ParseNumber<double>(fmt::format("{}e2", price)).value_or(price * 100.0);
    std::string text = fmt::format("{:.2f}", std::round(written) / 100);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return ReplaceAll(text, ".", Use<Localization>().CurrentLanguage().decimalSeparator);
}

}  // namespace

void LocalizationHelper::Initialize() {
    Dispose();
    Use<DateShorts>().following.Listen(Use<Localization>().LanguageChanged, OnLocalize);
    OnLocalize();
}

void LocalizationHelper::Dispose() {
    Use<DateShorts>().following.Clear();
}

void LocalizationHelper::OnLocalize() {
    // A term that no language has reads as itself, which is no suffix; it is still asked for, to be reported missing.
    const bool isTranslated = Use<Localization>().HasTerm(fmt::format("{}DateShorts", CommonPrefix));
    const std::string translation = GetCommonTranslation("DateShorts");
    const std::vector<std::string_view> entries =
        isTranslated ? Split(translation, ',') : std::vector<std::string_view>();
    for (std::size_t unit = 0; unit < kUnitCount; ++unit) {
        const std::string_view entry = unit < entries.size() ? Trim(entries[unit]) : "";
        Use<DateShorts>().suffixes[unit] = entry.empty() ? kDefaultDateShorts[unit] : entry;
    }
}

std::string LocalizationHelper::GetTranslation(std::string_view term) {
    return Use<Localization>().Translate(term);
}

std::string LocalizationHelper::GetTranslation(std::string_view prefix, std::string_view term) {
    return GetTranslation(fmt::format("{}{}", prefix, term));
}

void LocalizationHelper::ApplyLocalizationParams(std::string& text) {
    text = Use<Localization>().ApplyParameters(text);
}

const std::string& LocalizationHelper::DayShortSuffix() {
    return Use<DateShorts>().suffixes[kDay];
}

const std::string& LocalizationHelper::HourShortSuffix() {
    return Use<DateShorts>().suffixes[kHour];
}

const std::string& LocalizationHelper::MinuteShortSuffix() {
    return Use<DateShorts>().suffixes[kMinute];
}

const std::string& LocalizationHelper::SecondShortSuffix() {
    return Use<DateShorts>().suffixes[kSecond];
}

std::string LocalizationHelper::GetTimeAsString(TimeSpan duration, int timeIndent, TimeUnit largest) {
    using namespace std::chrono_literals;
    constexpr std::array<TimeSpan, kUnitCount> kUnits{24h, 1h, 1min, 1s};
    const auto first = static_cast<std::size_t>(largest);
    const bool spaced = duration >= kUnits[first];
    std::string text;
    int parts = 0;
    // A suffix may bring the space that parts it from the next number. That space is a plain one, where a narrow box
    // may break the line, and after the last part there is none, which would push the time off its middle.
    bool spaceAfter = false;
    for (std::size_t unit = first; unit < kUnitCount; ++unit) {
        const auto count = duration / kUnits[unit];
        duration %= kUnits[unit];
        if (count <= 0) continue;
        // Days are shortened as amounts are; once that has rounded them, the hours after them would mean nothing.
        const std::string number = ShortAmount(count);
        std::string part = number + Use<DateShorts>().suffixes[unit];
        const bool parted = (spaced || spaceAfter) && parts > 0;
        spaceAfter = TrimEnd(part);
        text += fmt::format("{}{}", parted ? " " : "", part);
        ++parts;
        if (number != std::to_string(count)) break;
        if (unit == kDay ? timeIndent == 1 : parts >= timeIndent) break;
    }
    return text;
}

std::string LocalizationHelper::GetTimeAsString(int minutes, int timeIndent) {
    return GetTimeAsString(std::chrono::minutes(minutes), timeIndent);
}

std::string LocalizationHelper::DecidePrice(float price, std::string_view currencyCode) {
    const std::string symbol = ConvertCurrencyCodeToSymbol(currencyCode);
    return currencyCode == "TRY" ? FormatPrice(price) + symbol : symbol + FormatPrice(price);
}

std::string LocalizationHelper::ConvertCurrencyCodeToSymbol(std::string_view code) {
    return std::string(code == "USD" ? "$" : code);
}

}  // namespace od
