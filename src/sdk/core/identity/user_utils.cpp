#include "sdk/core/identity/user_utils.hpp"

#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/http/qorvane_http_client.hpp"
#include "sdk/core/identity/cloud_key_value_storage.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/device/device.hpp"

namespace od::sdk {
namespace {

using Cloud = CloudKeyValueStorageController;

constexpr std::size_t kPasswordLength = 24;
constexpr std::string_view kPasswordAlphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLocationTimeoutSeconds = 3;

/// False while the record cannot be written, as before the save manager has loaded it.
bool Save() {
    return SaveManager::SaveClass<UserUtilsSave>();
}

/// A text that is kept enciphered twice: in cloud storage, which comes first, and in the save class.
struct Credential {
    const char* cloudKey;
    const char* passPhraseName;
    const char* logTag;
    std::string& localCopy;
    bool (*isValid)(std::string_view);

    std::string CloudCopy() const {
        try {
            return Cloud::GetString(cloudKey);
        } catch (const std::exception& error) {
            SDKLog::Error(error.what(), logTag);
            return {};
        }
    }

    /// A damaged text is kept aside, since the right pass phrase may yet make sense of it.
    std::optional<std::string> Decipher(const std::string& cipher) const {
        if (cipher.empty()) return std::nullopt;
        auto plain = SecurityUtils::Decrypt(cipher, Settings::Get().Secrets[passPhraseName]);
        if (plain && isValid(*plain)) return plain;
        Preferences& preferences = Use<Preferences>();
        std::string key = fmt::format("{}.unreadable", cloudKey);
        for (int number = 2; preferences.GetString(key, cipher) != cipher; ++number) {
            key = fmt::format("{}.unreadable-{}", cloudKey, number);
        }
        preferences.SetString(key, cipher);
        preferences.Save();
        SDKLog::Error(fmt::format("The stored \"{}\" cannot be deciphered; kept as \"{}\".", cloudKey, key), logTag);
        return std::nullopt;
    }

    void Store(std::string_view plain) const {
        Keep(plain);
        Publish();
    }

    void Keep(std::string_view plain) const {
        localCopy = SecurityUtils::Encrypt(plain, Settings::Get().Secrets[passPhraseName]);
    }

    /// Copies the local copy to cloud storage.
    void Publish() const {
        try {
            if (Cloud::GetString(cloudKey) == localCopy) return;
            Cloud::SetString(cloudKey, localCopy);
            Cloud::Sync();
        } catch (const std::exception& error) {
            SDKLog::Error(error.what(), logTag);
        }
    }

    /// For a cloud copy that has been kept aside.
    void ForgetCloudCopy() const {
        try {
            Cloud::Remove(cloudKey);
            Cloud::Sync();
        } catch (const std::exception& error) {
            SDKLog::Error(error.what(), logTag);
        }
    }
};

constexpr Credential kUserId{"UserId", "UserIdHash", "ConstantUserId", UserUtilsSave::EncryptedUserId, IsPlainFileName};
constexpr Credential kPassword{"UserPassword", "UserPasswordHash", "UserPassword", UserUtilsSave::EncryptedUserPassword,
                               [](std::string_view password) { return !password.empty(); }};

/// An id made up in this run reaches cloud storage, which later starts trust first, only once the saved record holds
/// it: a start cut short in between would leave an id that no record knows, and the player would be reported under
/// another one ever after.
bool isUnrecorded = false;

/// An identity that a change of user answers with before it is stored.
struct HeldLogin {
    std::string userId;
    std::string password;
};
std::optional<HeldLogin> heldLogin;

bool IsAcceptableUserId(const std::string& userId) {
    if (userId.empty() || IsPlainFileName(userId)) return true;
    SDKLog::Error("The server's user id is not a plain file name and was refused.", "SetUserIdAndPassword");
    return false;
}

enum class LocationRequestStatus { None, Requesting, Success, Failed };

struct LocationQuery : Scope {
    void Ask() {
        const std::string& url = Settings::Get().Endpoints["LocationQueryURL"];
        if (url.empty()) return Finish(false);
        status = LocationRequestStatus::Requesting;
        const auto finish = [this](const QorvaneHttpClientResponse& answer) {
            Finish(answer.result == HttpResult::Success && Take(answer.response));
        };
        Start(QorvaneHttpClient::GetRoutine(url, finish, kLocationTimeoutSeconds));
    }

    static bool Take(const std::string& body) {
        if (body.empty()) return false;
        try {
            const Data answer = Data::Parse(body, "the location answer");
            const bool gdprApplies = answer.Or("gdpr_applies", false);
            UserUtilsSave::CountryCode = answer.Or<std::string>("country_code", "");
            UserUtils::SetGdprApplies(gdprApplies);
            return true;
        } catch (const DataError& error) {
            SDKLog::Error(error.what(), "StartRequestLocationInfo");
            return false;
        }
    }

    void Finish(bool succeeded) {
        status = succeeded ? LocationRequestStatus::Success : LocationRequestStatus::Failed;
        for (const auto& listener : std::exchange(listeners, {})) {
            RunLogged("a location listener", [&] {
                succeeded ? listener(UserUtils::GdprApplies(), UserUtils::CountryCode()) : listener(false, "");
            });
        }
    }

    LocationRequestStatus status = LocationRequestStatus::None;
    std::vector<UserUtils::LocationCallback> listeners;
};

}  // namespace

void UserUtilsSave::SetInitialValues() {
    const Preferences& preferences = Use<Preferences>();
    CountryCode = preferences.GetString("DataCollectionCountryCode");
    GdprApplies = preferences.GetBool("UserUtils_GDPRApplies");
    EncryptedUserId = preferences.GetString("MarketingSDK_EncryptedUserID");
    EncryptedUserPassword = preferences.GetString("QorvBackend_UserPassword");
    const bool playedEarlierBuild =
        preferences.HasKey("Lumaro_InstalledBuildNumber") || preferences.HasKey("MarketingSDK_FirstSessionTime");
    if (playedEarlierBuild) TempUserId = UserUtils::ConstantUserId();
}

std::string UserUtils::ConstantUserId() {
    if (heldLogin && !heldLogin->userId.empty()) return heldLogin->userId;
    const std::string cloudCopy = kUserId.CloudCopy();
    if (auto id = kUserId.Decipher(cloudCopy)) return *id;
    if (!cloudCopy.empty()) kUserId.ForgetCloudCopy();
    auto id = cloudCopy == kUserId.localCopy ? std::nullopt : kUserId.Decipher(kUserId.localCopy);
    if (!id) {
        const auto candidates = UserIdsWithDatabase();
        id = candidates.size() == 1 && IsPlainFileName(candidates[0]) ? candidates[0] : crypto::NewUuid();
        UserUtilsSave::TempUserId = *id;
        UserUtilsSave::IsCheckedUserId = true;
        isUnrecorded = true;
    }
    kUserId.Keep(*id);
    if (Save()) isUnrecorded = false;
    if (!isUnrecorded) kUserId.Publish();
    return *id;
}

std::string UserUtils::UserId() {
    std::string constantId = ConstantUserId();
    if (UserUtilsSave::IsCheckedUserId) return constantId;
    // The record of a player whose saves were already on this device has been lost, to damage or to a start cut short;
    // a reinstall has no saves here.
    if (UserUtilsSave::TempUserId.empty() && SaveManager::HadDatabaseAtStart(constantId)) {
        UserUtilsSave::TempUserId = constantId;
        UserUtilsSave::IsCheckedUserId = true;
        Save();
        return constantId;
    }
    if (UserUtilsSave::TempUserId.empty()) {
        UserUtilsSave::TempUserId = crypto::NewUuid();
        Save();
    } else if (UserUtilsSave::TempUserId == constantId) {
        UserUtilsSave::IsCheckedUserId = true;
        Save();
    }
    return UserUtilsSave::TempUserId;
}

void UserUtils::CheckUserId() {
    if (std::exchange(UserUtilsSave::IsCheckedUserId, true)) return;
    Save();
    OnUserIdChangedTempToConstant.Raise();
}

bool UserUtils::IsOldUserUsingTempUserId() {
    return !UserUtilsSave::IsCheckedUserId && !ConstantUserId().empty();
}

std::string UserUtils::UserPassword() {
    if (heldLogin && !heldLogin->password.empty()) return heldLogin->password;
    auto password = kPassword.Decipher(kPassword.CloudCopy());
    if (!password) password = kPassword.Decipher(kPassword.localCopy);
    if (!password) password = crypto::RandomText(kPasswordLength, kPasswordAlphabet);
    kPassword.Store(*password);
    Save();
    return *password;
}

bool UserUtils::SetUserIdAndPassword(const std::string& userId, const std::string& password) {
    if (!IsAcceptableUserId(userId)) return false;
    heldLogin.reset();
    if (!userId.empty()) kUserId.Store(userId);
    if (!password.empty()) kPassword.Store(password);
    Save();
    return true;
}

bool UserUtils::HoldUserIdAndPassword(const std::string& userId, const std::string& password) {
    if (!IsAcceptableUserId(userId)) return false;
    heldLogin = HeldLogin{userId, password};
    return true;
}

void UserUtils::RequestLocationInfo(LocationCallback onComplete) {
    auto& query = Use<LocationQuery>();
    if (query.status == LocationRequestStatus::Success) return onComplete(GdprApplies(), CountryCode());
    query.listeners.push_back(std::move(onComplete));
    if (query.status != LocationRequestStatus::Requesting) query.Ask();
}

void UserUtils::SetCountryCode(std::string code) {
    UserUtilsSave::CountryCode = std::move(code);
    Save();
}

void UserUtils::SetGdprApplies(bool applies) {
    UserUtilsSave::GdprApplies = applies;
    Save();
}

void UserUtils::GetAdvertisingId(const std::function<void(const std::string&, bool)>& callback) {
    services::AdvertisingIdInfo info;
    try {
        info = services::Device::Current().AdvertisingId();
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("[IdfaHelper.RequestAdvertisingId] there was an error trying to get advertising id "
                                  "and tracking {}",
                                  error.what()),
                      "IdfaHelper");
    }
    LimitAdTracking = info.isLimitAdTrackingEnabled;
    AdvertisingId = LimitAdTracking ? kZeroAdvertisingId : info.id;
    callback(AdvertisingId, LimitAdTracking);
}

void UserUtils::GetNotificationStatus(const std::function<void(sdk::NotificationStatus)>& callback) {
    bool enabled = false;
    try {
        enabled = services::Device::Current().AreNotificationsEnabled();
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("[NotificationManagerCompat.areNotificationsEnabled] there was an error trying to "
                                  "get notification status {}",
                                  error.what()),
                      "NotificationHelper");
    }
    NotificationStatus = enabled ? sdk::NotificationStatus::Authorized : sdk::NotificationStatus::Denied;
    callback(NotificationStatus);
}

std::string UserUtils::GetLocaleCountry() {
    return services::Device::Current().Facts().localeCountry;
}

std::string UserUtils::GetLocaleLanguage() {
    return services::Device::Current().Facts().localeLanguage;
}

void UserUtils::RemoveAllListeners() {
    OnUserIdChangedTempToConstant.RemoveAllListeners();
    Use<LocationQuery>().listeners.clear();
}

}  // namespace od::sdk
