/*
 * Keeps a table of exchange rates for the current UTC day and answers rate queries from it. The
 * constructor starts `FetchData` if the stored table is not today's; that routine waits for a
 * connection, asks the service until it gets a readable answer, then stores the table in memory
 * and in the save. Queries do not wait for it and return 0 until valid rates are there.
 */
#include "sdk/managers/iap/currency_conversion_handler.hpp"

#include <array>

#include "engine/core/strings.hpp"
#include "engine/net/http_client.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::sdk {
namespace {

constexpr double kRetrySeconds = 1;
constexpr std::array kProbeEndpoints{"CurrencyProbeURL1", "CurrencyProbeURL2", "CurrencyProbeURL3"};

std::string Today() {
    return TimeManager::GetUtcTime().Format("yyyy-MM-dd");
}

const std::string& ServiceUrl() {
    return Settings::Get().Endpoints["CurrencyServiceURL"];
}

// Turns a `DataError` into a warning and an empty result, so a damaged saved table counts as
// absent and an unreadable service answer leads to another try.
template <class T>
std::optional<T> Parse(std::string_view json, std::string source) {
    try {
        return FromJson<T>(Data::Parse(json, std::move(source)));
    } catch (const DataError& error) {
        SDKLog::Warning(error.what(), "CurrencyConversionHandler");
        return std::nullopt;
    }
}

}  // namespace

void CurrencyConversionHandlerSave::SetInitialValues() {
    ConversionTable = Use<Preferences>().GetString("MarketingSDK_ConversionTable");
}

CurrencyConversionHandler::CurrencyConversionHandler() {
    // The validity test also loads the saved table. Without a service address nothing is fetched.
    if (!IsConversionValid() && !ServiceUrl().empty()) Start(FetchData());
}

bool CurrencyConversionHandler::IsConversionValid() {
    // The saved table is parsed only while nothing is held in memory. Rates stop counting at the
    // next UTC midnight, as their date then differs from `Today()`.
    if (!_conversionData) _conversionData = StoredConversionData();
    return _conversionData && !_conversionData->rates.empty() && _conversionData->date == Today();
}

// 0 means that no rate is known, so check before dividing by it. The code is upper-cased first:
// "usd" finds "USD".
float CurrencyConversionHandler::GetExchangeRate(std::string_view currency) {
    if (!IsConversionValid()) return 0;
    const auto rate = _conversionData->rates.find(ToUpper(currency));
    return rate == _conversionData->rates.end() ? 0 : rate->second;
}

std::optional<ConversionData> CurrencyConversionHandler::StoredConversionData() {
    const std::string& table = CurrencyConversionHandlerSave::ConversionTable;
    return table.empty() ? std::nullopt : Parse<ConversionData>(table, "the saved exchange rates");
}

void CurrencyConversionHandler::SetStoredConversionData(const std::optional<ConversionData>& data) {
    CurrencyConversionHandlerSave::ConversionTable = data ? ToJson(*data) : "";
    SaveManager::SaveClass<CurrencyConversionHandlerSave>();
}

// Sends one round of probes at a time and returns on the first good answer.
Routine CurrencyConversionHandler::WaitForInternet() {
    while (true) {
        Scope probes;  // ending it aborts the slower ones
        bool isReachable = false;
        std::size_t waiting = kProbeEndpoints.size();
        for (const char* endpoint : kProbeEndpoints) {
            Use<HttpClient>().Send(probes, {.url = Settings::Get().Endpoints[endpoint]},
                                   [&](const HttpResponse& answer) {
                                       isReachable = isReachable || answer.Ok();
                                       // Failed answers are counted too, so a round without a good
                                       // one still ends: three failures take `waiting` from 3 to
                                       // 0, and a new round follows after the pause.
                                       --waiting;
                                   });
        }
        co_await Until([&] { return isReachable || waiting == 0; });
        if (isReachable) co_return;
        co_await RealSeconds(kRetrySeconds);
    }
}

Routine CurrencyConversionHandler::FetchData() {
    using Rates = decltype(ConversionData::rates);
    co_await WaitForInternet();
    const HttpRequest request{.url = ServiceUrl(),
                              .headers = {{"qorv-api-key", Settings::Get().Secrets["CurrencyServiceApiKey"]}}};
    while (true) {
        Scope attempt;
        std::optional<HttpResponse> response;
        Use<HttpClient>().Send(attempt, request, [&response](const HttpResponse& answer) { response = answer; });
        co_await Until([&response] { return response.has_value(); });
        // A failed request and an unreadable body are treated alike: pause, then try again.
        const auto rates = response->Ok() ? Parse<Rates>(response->body, "the currency service") : std::nullopt;
        if (rates) {
            // The date is this side's UTC day when the answer arrives, not one from the service.
            // An empty table also ends the loop, but `IsConversionValid` turns it down.
            _conversionData = ConversionData{.date = Today(), .rates = *rates};
            break;
        }
        co_await RealSeconds(kRetrySeconds);
    }
    // The loop ends only after `_conversionData` has been set, which the dereference below relies
    // on.
    SetStoredConversionData(_conversionData);
    SDKLog::Info(ToJson(*_conversionData), "FetchData");
}

}  // namespace od::sdk
