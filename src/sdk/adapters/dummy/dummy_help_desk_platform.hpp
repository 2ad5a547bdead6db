/*
 * Accepts the calls of a help desk and does nothing with them, so no conversation or FAQ opens and
 * no login is kept.
 */
#pragma once

#include "sdk/core/help_desk/help_desk_platform_base.hpp"

namespace od::sdk {

class DummyHelpDeskPlatform : public HelpDeskPlatformBase {
public:
    std::string PlatformID() const override { return "Dummy"; }
    // Reports ready at once, as there is nothing to start.
    void Initialize(bool) override { InitializeFinished(); }
    void DataSharableChanged(bool) override {}
    void SetUserId(const std::string&) override {}
    void OnTokenReceived(const std::string&) override {}
    void OnMessageReceived(const Texts&) override {}
    void ShowConversation(const Tags&) override {}
    void ShowFAQs(const Tags&) override {}
    void ShowFAQSection(const std::string&, const Tags&) override {}
    void ShowSingleFAQ(const std::string&, const Tags&) override {}
    void ClearAnonymousUserOnLogin() override {}
    // Raises no event, so code that asks for the unread count must not depend on an answer
    // arriving.
    void RequestUnreadCount() override {}
    void Login(const Texts&) override {}
    void Logout() override {}
    void SetLanguage(const std::string&) override {}
    void AddCustomIssueField(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace od::sdk
