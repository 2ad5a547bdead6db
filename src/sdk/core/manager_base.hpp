#pragma once

#include <string>

#include "engine/core/date_time.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/scope.hpp"

namespace od::sdk {

enum class ManagerInitializeTime { SDKInitialize = 0, InternetConnected = 1, ConsentResult = 2 };

/// One service of the SDK. The facade creates it, initialises it when its moment has come, and tells it of every
/// change in between and afterwards: a notification may well arrive before `Initialize`, or without it.
class ManagerBase : public Scope {
public:
    ManagerInitializeTime InitializeTime() const { return _initializeTime; }
    /// Real seconds when positive, frames when negative.
    float InitializeDelay() const { return _initializeDelay; }
    /// The flag last given to `DataSharableChanged`.
    bool DataSharable() const { return _dataSharable; }

    /// `firstSessionTime` is UTC.
    virtual void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) = 0;
    void DataSharableChanged(bool dataSharable) {
        _dataSharable = dataSharable;
        OnDataSharableChanged(dataSharable);
    }
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnNetworkReachabilityChanged(NetworkReach /*before*/, NetworkReach /*now*/) {}
    /// Once a frame, before drawing.
    virtual void OnDebugDraw() {}
    /// Once, on quit or when the facade is destroyed.
    virtual void OnShutdown() {}

    /// The facade shows the message in the info dialog, once this manager is initialised.
    Event<std::string> OnShowUserMessage;

protected:
    explicit ManagerBase(ManagerInitializeTime time = ManagerInitializeTime::SDKInitialize, float delay = 0)
        : _initializeTime(time), _initializeDelay(delay) {}

    /// A delay counted in frames.
    static constexpr float Frames(int count) { return -static_cast<float>(count); }

    virtual void OnDataSharableChanged(bool /*dataSharable*/) {}
    void ShowUserMessage(const std::string& message) const { OnShowUserMessage.Raise(message); }
    /// Raises `own`, a member of this manager, whenever `source` is raised.
    template <class... Args>
    void Forward(Event<Args...>& source, const Event<Args...>& own) {
        Listen(source, [&own](const Args&... args) { own.Raise(args...); });
    }

private:
    ManagerInitializeTime _initializeTime;
    float _initializeDelay;
    bool _dataSharable = false;
};

}  // namespace od::sdk
