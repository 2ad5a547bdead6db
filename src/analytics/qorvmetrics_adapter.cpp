/*
 * Connects the marketing SDK's managers to the analytics client by turning their notifications
 * into events and user data. The constructor waits for the managers to be created and then
 * subscribes to them, while Initialize starts the client and, once that has ended, adds the
 * session listener and sends the sign-up event. Session events come from two sources, the
 * completed loading of the remote configuration and each later new session, and both go through
 * SendSessionEvent. The helpers at the top collect ids and names from the managers when an event
 * is made. Several paths serve only hyper-casual games, among them user data, level events and
 * notification consent.
 */
#include "analytics/qorvmetrics_adapter.hpp"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

#include "analytics/qorvmetrics.hpp"
#include "analytics/qorvmetrics_saves.hpp"
#include "engine/core/strings.hpp"
#include "sdk/core/authentication/authentications_manager.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/modules/installed_modules.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"
#include "sdk/managers/screens/admin_panel.hpp"

namespace od::analytics {
namespace {

using sdk::MarketingSDK;
using sdk::UserUtils;

bool IsHyperCasual() {
    return sdk::Settings::Get().GameType == sdk::GameType::HyperCasual;
}

bool Mentions(std::string_view name, std::string_view word) {
    // Only the name is lowered, so word must be in lower case already: "applovin" is found in
    // "AppLovinMAX", but "AppLovin" would not be.
    return ToLower(name).find(word) != std::string::npos;
}

/// The name of the platform that the first installed module of that kind mentions.
template <class Platform>
std::string InstalledPlatformName(sdk::ModuleType type,
                                  std::initializer_list<std::pair<std::string_view, Platform>> words) {
    // The order of the modules decides before the order of the words: if the first module mentions
    // the second word, that platform wins. A module that mentions none is passed over, and with no
    // match at all the result is "unknown".
    for (const sdk::ModuleInfo& module : Use<sdk::InstalledModules>().OfType(type)) {
        for (const auto& [word, platform] : words) {
            if (Mentions(module.name, word)) return ToLower(EnumName(platform));
        }
    }
    return ToLower(EnumName(Platform::Unknown));
}

TrackingIdentification GetAttribution() {
    const std::string name = InstalledPlatformName<AppTrackingPlatform>(
        sdk::ModuleType::AppTracking,
        {{"adjust", AppTrackingPlatform::Adjust}, {"appsflyer", AppTrackingPlatform::Appsflyer}});
    const sdk::AppTrackingManager& tracking = *MarketingSDK::AppTracking();
    const auto conversion = tracking.GetConversionData();
    // Only the base part is filled here. The campaign fields keep their defaults: empty names, and
    // organic.
    if (!conversion) return {{name, tracking.AppTrackingUserId()}};
    return {{name, conversion->Id},
            conversion->NetworkName,
            conversion->CampaignName.value_or(""),
            conversion->AdSetName.value_or(""),
            conversion->AdName.value_or(""),
            conversion->IsOrganic};
}

Identification GetMediation() {
    const std::string name = InstalledPlatformName<AdMediationPlatform>(
        sdk::ModuleType::Ad,
        {{"ironsource", AdMediationPlatform::IronSource}, {"applovin", AdMediationPlatform::ApplovinMax}});
    // The id is the game's own user id, whichever mediation platform is found.
    return {name, UserUtils::UserId()};
}

std::string GetFirebaseInstallationId() {
    for (const auto& [platform, id] : MarketingSDK::Analytics()->GetUserIdsEachPlatform()) {
        // The first platform that mentions the word wins. With none, the empty string returned
        // below is within the record's limit.
        if (Mentions(platform, "firebase")) return id;
    }
    return {};
}

Identifications GetIdentifications() {
    constexpr auto kFacebook = sdk::AuthPlatform::Facebook;
    // The Facebook id is asked for only when the current login is Facebook's. A player logged in
    // elsewhere gets an empty string.
    const bool isOnFacebook = MarketingSDK::Authentication()->LoggedInPlatform() == kFacebook;
    return {.attributionId = std::vector{GetAttribution()},
            .facebookId = isOnFacebook ? sdk::AuthenticationsManager::GetUserId(kFacebook) : "",
            .firebaseInstallationUuid = GetFirebaseInstallationId(),
            .gameAnalyticsId = "",
            .mediationId = std::vector{GetMediation()}};
}

void SetHyperCasualUserData(int level) {
    // The value must be present from the start: GenerateEvent refreshes the network state only in
    // a record that already has one.
    const NetworkReach reach = Use<Reachability>().Current();
    const UserProperties property{"level", level};
    const HyperCasualUserData full{{.userDataAppName = "hyper_casual", .networkReachability = reach}, property};
    // One more pair of braces than above, because UserDataLite is itself derived from UserData and
    // the fields belong to that inner base.
    const HyperCasualLiteUserData lite{{{.userDataAppName = "hyper_casual_lite", .networkReachability = reach}},
                                       property};
    // Each level change hands over two new records, which replace the former pair as a whole.
    Qorvmetrics::SetUserData(std::make_shared<HyperCasualUserData>(full),
                             std::make_shared<HyperCasualLiteUserData>(lite));
}

void SetABDataFromRemote() {
    for (const sdk::UserABConfigData& test : MarketingSDK::RemoteConfig()->UserAbConfigDataList()) {
        // The whole list is sent again on every update. Tests already known are replaced by their
        // id, so none is entered twice.
        Qorvmetrics::AddOrUpdateABTestData({test.isForNewUser, test.testId, test.testName, test.testVariant});
    }
}

ProgressType ProgressTypeOf(sdk::LevelStatus status) {
    switch (status) {
        case sdk::LevelStatus::Fail: return ProgressType::Fail;
        case sdk::LevelStatus::Success: return ProgressType::Finish;
        case sdk::LevelStatus::Start: return ProgressType::Start;
        case sdk::LevelStatus::Skip: return ProgressType::Skip;
    }
    // Reached only by a value outside the four statuses above, such as a number cast to the enum.
    throw std::out_of_range("status");
}

void SendConsentEvent(std::string action, std::string type) {
    const sdk::DataCollectionManager& consent = *MarketingSDK::DataCollectionManager();
    // The notification and tracking permissions are left out, as Qorvmetrics::SendConsentEvent
    // sets them itself.
    Qorvmetrics::SendConsentEvent({.isGdprCountry = consent.GDPRApplies(),
                                   .gdpr = consent.IsDataSharable(),
                                   .action = std::move(action),
                                   .type = std::move(type),
                                   .screen = EnumName(GameScreen::sign_up)});
}

std::string AnswerName(bool accepted) {
    return EnumName(accepted ? ConsentResult::accept : ConsentResult::reject);
}

}  // namespace

QorvmetricsAdapter::QorvmetricsAdapter() {
    // The managers may not exist yet, so subscribing to them waits for this signal. Qorvmetrics
    // makes the adapter in OnCreate and calls Initialize in OnStart, so this listener is in place
    // first.
    Listen(MarketingSDK::OnManagersCreated, [this] { ListenToManagers(); });
}

void QorvmetricsAdapter::Initialize() {
    // The outcome is ignored on purpose: events are cached even after a failed start, so the
    // listener and the sign-up event are wanted either way.
    Qorvmetrics::Initialize(Guard([this](bool /*success*/) { OnClientStarted(); }));
}

void QorvmetricsAdapter::ListenToManagers() {
    // This can come before the client has started; the event then waits in the cache.
    Listen(MarketingSDK::RemoteConfig()->OnLoadingCompleted, [this] { SendSessionEvent(); });
    Listen(MarketingSDK::RemoteConfig()->OnUserABDataUpdated, &SetABDataFromRemote);
    Listen(MarketingSDK::Analytics()->OnLevelUpdated, [](int level) {
        // Here a hyper-casual game gets its user data. Until the first level update, or a call of
        // SetUserData from elsewhere, its events are dropped.
        if (IsHyperCasual()) SetHyperCasualUserData(level);
    });
    Listen(MarketingSDK::Analytics()->OnABTestDataUpdated, [](const std::string& name, const std::string& variant) {
        Qorvmetrics::AddOrUpdateABTestData({.testName = name, .testVariant = variant});
    });
    ListenForConsent();
    ListenForSocialEvents();
}

void QorvmetricsAdapter::ListenForConsent() {
    sdk::DataCollectionManager& consent = *MarketingSDK::DataCollectionManager();
    // The action is the status's own name here, while the other two consent events say accept or
    // reject.
    Listen(consent.OnATTDialogResult, [](sdk::ATTStatus status) { SendConsentEvent(EnumName(status), "att_status"); });
    Listen(consent.OnConsentStatusChanged, [](sdk::ConsentStatus status) {
        // None is what a failed location query leaves: the player has not answered at all.
        if (status == sdk::ConsentStatus::None) return;
        // Every status except Rejected, and None which was sorted out above, is reported as
        // accept.
        SendConsentEvent(AnswerName(status != sdk::ConsentStatus::Rejected), "gdpr");
    });
    Listen(MarketingSDK::NotificationManager()->OnPermissionChanged, [](sdk::PermissionStatus status) {
        if (IsHyperCasual()) SendConsentEvent(AnswerName(status == sdk::PermissionStatus::Authorized), "notification");
    });
}

void QorvmetricsAdapter::ListenForSocialEvents() {
    using Text = const std::string&;
    Listen(MarketingSDK::Authentication()->OnLoginSuccessfully, [](const sdk::AuthSession& session, Text source) {
        // A login with any other platform is still sent, with the action "undefined".
        const char* action = session.platform == sdk::AuthPlatform::Facebook ? "facebook_login" : "undefined";
        Qorvmetrics::SendEvent(SocialData{"social_login", action, source, session.userId});
    });
    Listen(MarketingSDK::AppTracking()->OnInviteLinkGenerated, [](Text /*link*/, Text referenceToken, Text source) {
        // The reference token takes the place that the user's id has in the login event.
        Qorvmetrics::SendEvent(SocialData{"social_share", "share_link_create", source, referenceToken});
    });
}

void QorvmetricsAdapter::OnClientStarted() {
    if (sdk::AdminPanel* panel = MarketingSDK::AdminPanel()) {
        panel->AddAdminPanelItemWithLineItem("Qorvmetrics User Id", UserUtils::UserId());
    }
    // Added only when the start has ended, so a session that began earlier is not reported from
    // here.
    Listen(Qorvmetrics::OnNewSession, [this] {
        // The pause ends before the focus returns, which is when a tapped notification would be noticed.
        if (auto* notifications = MarketingSDK::NotificationManager()) notifications->RequestSaveLastNotification();
        SendSessionEvent();
    });

    // The saved flag limits the sign-up event to once per save. If the app is killed before
    // SaveClass below, the next run sends it again.
    if (QorvmetricsAdapterSave::IsSignedUp) return;
    const sdk::AppTrackingManager* tracking = MarketingSDK::AppTracking();
    // Without a tracking manager the player counts as not referred, and the next line then does
    // not touch the pointer.
    const bool isReferred = tracking && tracking->IsDeferredDeepLink();
    Qorvmetrics::SendSignUpEvent(isReferred, isReferred ? tracking->ReferrerId() : "");
    QorvmetricsAdapterSave::IsSignedUp = true;
    sdk::SaveManager::SaveClass<QorvmetricsAdapterSave>();
}

std::optional<std::string> QorvmetricsAdapter::TakeNotificationLogin() {
    const auto info = MarketingSDK::NotificationManager()->GetLastNotificationInfo();
    // A notification without data is no login, and it leaves the remembered id as it was.
    if (!info || info->Data.value_or("").empty()) return std::nullopt;
    // Compared before the id is overwritten. Id 5 is reported the first time and held back when
    // the next session finds it again. A notification without an id counts as new each time and
    // clears the remembered id, so a 5 after it would be reported once more.
    const bool isReported = info->Id && info->Id == _lastNotificationId;
    _lastNotificationId = info->Id;
    return isReported ? std::nullopt : info->Data;
}

void QorvmetricsAdapter::SendSessionEvent() {
    if (!MarketingSDK::Instance()) return;
    // Taken even if a deep link replaces it below, so the same notification is not reported in the
    // next session.
    std::optional<std::string> login = TakeNotificationLogin();
    const sdk::AppTrackingManager& tracking = *MarketingSDK::AppTracking();
    // A direct deep link takes precedence over a notification. A deferred one is left out, as the
    // sign-up event carries its referrer.
    if (tracking.IsFoundDeepLinkReferrer() && !tracking.IsDeferredDeepLink()) login = tracking.ReferrerId();

    const sdk::DataCollectionManager& consent = *MarketingSDK::DataCollectionManager();
    const std::string& username = Qorvmetrics::Username();
    // The address, system version and permissions are missing here because
    // Qorvmetrics::SendSessionEvent fills them in.
    Qorvmetrics::SendSessionEvent({.identifications = GetIdentifications(),
                                   .isNotificationLogin = login.has_value(),
                                   .notificationId = login.value_or(""),
                                   .country = UserUtils::CountryCode(),
                                   .isGdprCountry = consent.GDPRApplies(),
                                   .gdpr = consent.IsDataSharable(),
                                   .username = username.empty() ? UserUtils::UserId() : username,
                                   .installSource = ""});
}

void QorvmetricsAdapter::SendLevelEvent(int levelProgressIndex, sdk::LevelStatus status, const std::string& levelId,
                                        std::optional<float> time) {
    if (!IsHyperCasual()) return;
    const std::int64_t level = levelProgressIndex;
    // The first two values are the neighbouring levels: index 5 gives 4 and 5, and index 0 gives
    // -1 and 0. The copy in 64 bits above keeps the subtraction from overflowing for any int.
    const LevelData progress{level - 1, level, ProgressTypeOf(status), EnumName(LevelProgress::experience)};
    Qorvmetrics::SendEvent(HyperCasualLevelData{progress, levelId, time});
}

}  // namespace od::analytics
