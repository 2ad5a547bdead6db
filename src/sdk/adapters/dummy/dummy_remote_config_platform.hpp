#pragma once

#include "sdk/core/remote_config/remote_config_platform_base.hpp"

namespace od::sdk {

/// Goes through the motions of a fetch and leaves every key at its default.
class DummyRemoteConfigPlatform final : public RemoteConfigPlatformBase {
public:
    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(bool /*dataSharable*/) override { Start(PretendToFetch()); }

private:
    Routine PretendToFetch() {
        co_await Seconds(1);
        InitializeFinished();
        co_await Seconds(1);
        RemoteFetched();
    }
};

}  // namespace od::sdk
