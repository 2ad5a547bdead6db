#pragma once

#include "services/app_store/app_store.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Never shows a prompt, hands the store's address to the desktop, and records both in `services/app_store.jsonl`.
class LocalAppStore : public AppStore, public LocalService {
public:
    void RequestReviewFlow(std::function<void(ReviewError, const std::string& ticket)> done) override;
    void LaunchReviewFlow(const std::string& ticket, std::function<void(ReviewError)> done) override;
    void OpenStorePage(const std::string& applicationId) override;
};

}  // namespace od::services
