#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "sdk/managers/iap/currency_conversion_handler.hpp"
#include "sdk/managers/iap/iap_store_catalog.hpp"

namespace od::sdk {

/// Keeps the product catalogue and the exchange rates. It takes no payments: whatever the catalogue holds is available.
/// Create it after the facade; the game asks it through `RequestProductInfo`.
class IAPStoreService final : public Component, public Singleton<IAPStoreService> {
public:
    /// Null before the service has started.
    const IAPStoreCatalog* Catalog() const { return _catalog ? &*_catalog : nullptr; }
    /// Null before the service has started, and after quit.
    CurrencyConversionHandler* Currency() { return _currency ? &*_currency : nullptr; }

    /// At its start, and after each new store configuration.
    static inline Event<> OnReady;

    void OnStart() override;
    void OnQuit() override { _currency.reset(); }

private:
    void ReportReady();

    std::optional<IAPStoreCatalog> _catalog;
    std::optional<CurrencyConversionHandler> _currency;
};

}  // namespace od::sdk
