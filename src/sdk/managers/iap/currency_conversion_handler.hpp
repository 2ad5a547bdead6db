#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scope.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

/// One day's exchange rates against US dollars.
struct ConversionData {
    std::string defaultCurrency = "USD";
    /// The UTC date of the fetch, as yyyy-MM-dd.
    std::string date;
    std::map<std::string, float> rates;

    OD_JSON_FIELDS(defaultCurrency, date, rates);
};

struct CurrencyConversionHandlerSave {
    /// The JSON of the last `ConversionData`, or empty.
    static inline std::string ConversionTable;

    static void SetInitialValues();
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.IAP.CurrencyConversionHandlerSave", Synced, ConversionTable);
};

/// Keeps the day's exchange rates, so that revenue can be reported in US dollars. Unless it has today's, it asks the
/// currency service every second until it gets them or is destroyed. Main thread only.
class CurrencyConversionHandler final : public Scope {
public:
    CurrencyConversionHandler();

    bool IsConversionValid();
    /// 0 for an unknown currency, and while there are no rates for today.
    float GetExchangeRate(std::string_view currency);

    const std::optional<ConversionData>& Conversions() const { return _conversionData; }
    static std::optional<ConversionData> StoredConversionData();
    static void SetStoredConversionData(const std::optional<ConversionData>& data);

private:
    Routine FetchData();
    Routine WaitForInternet();

    std::optional<ConversionData> _conversionData;
};

}  // namespace od::sdk
