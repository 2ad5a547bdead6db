#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/scene/scope.hpp"

namespace od::sdk {

/// A customer-support service: conversations with its staff, and its pages of questions and answers.
class HelpDeskPlatformBase : public Scope {
public:
    using Tags = std::vector<std::string>;
    using Texts = std::map<std::string, std::string>;

    virtual std::string PlatformID() const = 0;
    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool dataSharable) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void OnTokenReceived(const std::string& token) = 0;
    virtual void OnMessageReceived(const Texts& pushData) = 0;

    virtual void ShowConversation(const Tags& tags) = 0;
    virtual void ShowFAQs(const Tags& tags) = 0;
    virtual void ShowFAQSection(const std::string& sectionId, const Tags& tags) = 0;
    virtual void ShowSingleFAQ(const std::string& faqId, const Tags& tags) = 0;
    virtual void ClearAnonymousUserOnLogin() = 0;
    virtual void RequestUnreadCount() = 0;
    virtual void Login(const Texts& userDetail) = 0;
    virtual void Logout() = 0;
    virtual void SetLanguage(const std::string& locale) = 0;
    virtual void AddCustomIssueField(const std::string& key, const std::string& type, const std::string& value) = 0;

    /// The service's name for the event, and an object of its data.
    Event<std::string, Data> OnHandleHelpshiftEvent;
    /// The service's reason for refusing the player's identity.
    Event<std::string> OnAuthenticationFailed;

protected:
    void InitializeFinished() { _isInitialized = true; }
    void HandleEvent(const std::string& name, const Data& data) const { OnHandleHelpshiftEvent.Raise(name, data); }
    void AuthenticationFailed(const std::string& reason) const { OnAuthenticationFailed.Raise(reason); }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
