#pragma once

#include "services/attribution/attribution.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Every install is organic and no link leads to it. Events go to `services/attribution.jsonl`.
class LocalAttribution final : public Attribution, public LocalService {
public:
    void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/, bool /*debug*/) override {}
    void SetCustomLinkDomains(const std::vector<std::string>& /*domains*/) override {}
    void StartAdRevenue(bool /*debug*/) override {}
    void StartTracking() override;
    void AnonymizeUser(bool anonymous) override { _anonymous = anonymous; }
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    std::string InstallId() override;

    void RequestConversionData() override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    std::string _customerUserId;
    bool _anonymous = false;
    bool _isFirstLaunch = false;
};

}  // namespace od::services
