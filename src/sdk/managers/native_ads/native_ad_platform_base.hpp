#pragma once

#include <string>
#include <vector>

#include "engine/scene/scope.hpp"

namespace od::sdk {

/// What a platform announces, and its manager after it.
struct NativeAdEvents {
    Event<std::string> OnUserMessageAdded;
    /// The channel's name.
    Event<std::string> OnChannelImpressionEarned, OnChannelEmpty, OnChannelPlaybackStarted, OnChannelPlaybackCompleted;
    Event<> OnReady;
    /// What went wrong.
    Event<std::string> OnFailed;
    Event<> OnPlaybackStarted, OnPlaybackEmpty;
};

/// A source of adverts that play inside the game's own scene.
class NativeAdPlatformBase : public Scope, public NativeAdEvents {
public:
    virtual std::string PlatformID() const = 0;
    bool IsInitialized() const { return _isInitialized; }

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool dataSharable) = 0;
    virtual void PlayFallbackIfNeeded() = 0;
    virtual void PlayDefaultClip() = 0;
    virtual float GetPlaybackFullness(const std::string& channelName) const = 0;
    virtual void ResetTags(const std::vector<std::string>& tags, const std::string& channelName) = 0;
    virtual void Resync(const std::string& channelName) = 0;
    virtual void OnShutdown() = 0;

protected:
    void Ready() {
        _isInitialized = true;
        OnReady.Raise();
    }
    void Fail(const std::string& message) {
        _isInitialized = false;
        OnFailed.Raise(message);
    }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
