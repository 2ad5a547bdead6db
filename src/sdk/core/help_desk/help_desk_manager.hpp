/*
 * Gives callers one entry point to the support service, whichever platform class is behind it.
 * Most calls pass straight to the owned platform, with no check here that it has been initialized;
 * IsInitialized asks the platform itself, so the manager keeps no second flag.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/core/help_desk/help_desk_platform_base.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

class NotificationManager;

/// Opens the support service, tags its issues with the player's id and server, and passes push messages on to it.
class HelpDeskManager final : public ManagerBase {
public:
    using Tags = HelpDeskPlatformBase::Tags;
    using Texts = HelpDeskPlatformBase::Texts;

    // Subscribes to the notification manager's events but stores no reference to it.
    explicit HelpDeskManager(NotificationManager& notifications);

    // Only dataSharable is passed on; the other two arguments are ignored.
    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    bool IsDummy() const;
    bool IsInitialized() const { return _platform->IsInitialized(); }
    std::string PlatformId() const { return _platform->PlatformID(); }

    void ShowConversation(const Tags& tags = {}) { _platform->ShowConversation(tags); }
    void ShowFAQs(const Tags& tags = {}) { _platform->ShowFAQs(tags); }
    void ShowFAQSection(const std::string& sectionId, const Tags& tags = {}) {
        _platform->ShowFAQSection(sectionId, tags);
    }
    void ShowSingleFAQ(const std::string& faqId, const Tags& tags = {}) { _platform->ShowSingleFAQ(faqId, tags); }
    void ClearAnonymousUserOnLogin() { _platform->ClearAnonymousUserOnLogin(); }
    void RequestUnreadCount() { _platform->RequestUnreadCount(); }
    void Login(const Texts& userDetail) { _platform->Login(userDetail); }
    void Logout() { _platform->Logout(); }
    void SetLanguage(const std::string& locale) { _platform->SetLanguage(locale); }
    // The manager itself uses the keys "user_id" and "environment" through this method.
    void AddCustomIssueField(const std::string& key, const std::string& type, const std::string& value) {
        _platform->AddCustomIssueField(key, type, value);
    }

    // This event and the next repeat the platform's events of the same names.
    Event<std::string, Data> OnHandleHelpshiftEvent;
    Event<std::string> OnAuthenticationFailed;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    void RelayPushMessages(NotificationManager& notifications);
    void TagUserId();

    // Created in the constructor and not replaced later; the methods above dereference it without
    // a check.
    std::unique_ptr<HelpDeskPlatformBase> _platform;
};

}  // namespace od::sdk
