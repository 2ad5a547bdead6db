#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"
#include "sdk/core/identity/att_status.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

OD_ENUM(NotificationStatus, NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4);

struct UserUtilsSave {
    static inline std::string CountryCode;
    static inline bool GdprApplies = false;
    static inline std::string EncryptedUserId;
    static inline std::string EncryptedUserPassword;
    static inline bool IsCheckedUserId = false;
    static inline std::string TempUserId;

    static void SetInitialValues();
    OD_SAVE_CLASS("Core.Utilities.UserUtilsSave", Local, CountryCode, GdprApplies, EncryptedUserId,
                  EncryptedUserPassword, IsCheckedUserId, TempUserId);
};

/// Who and where the player is. Main thread only.
class UserUtils {
public:
    using LocationCallback = std::function<void(bool gdprApplies, const std::string& countryCode)>;
    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    /// Names the player's saves, and survives a reinstall where cloud storage does. Made on first use; when the stored
    /// one is lost or damaged, it is recovered from the name of the only save database.
    static std::string ConstantUserId();
    /// The id that is reported: after a reinstall a temporary one, until `CheckUserId` has run.
    static std::string UserId();
    static void CheckUserId();
    static bool IsOldUserUsingTempUserId();
    /// Made on first use.
    static std::string UserPassword();
    /// Stores the identity that a login returned; an empty text leaves its part alone. False, with nothing stored, for
    /// an id that cannot be part of a file name.
    static bool SetUserIdAndPassword(const std::string& userId, const std::string& password);
    /// As `SetUserIdAndPassword`, but only in memory: the two answer it from now on, and the next start does not know
    /// it until `SetUserIdAndPassword` stores it. For a change of user, whose saves are written before that.
    static bool HoldUserIdAndPassword(const std::string& userId, const std::string& password);

    /// Asks the location service once; callers that arrive meanwhile share the answer. A failure answers (false, "")
    /// and the next call asks again. Wrap the callback in `Guard`.
    static void RequestLocationInfo(LocationCallback onComplete);
    static std::string CountryCode() { return UserUtilsSave::CountryCode; }
    static bool GdprApplies() { return UserUtilsSave::GdprApplies; }
    static void SetCountryCode(std::string code);
    static void SetGdprApplies(bool applies);

    /// These two answer at once, and keep the answer in the fields below.
    static void GetAdvertisingId(const std::function<void(const std::string& id, bool limitAdTracking)>& callback);
    static void GetNotificationStatus(const std::function<void(sdk::NotificationStatus)>& callback);
    static ATTStatus GetIDFAStatus() { return ATTStatus::NotDetermined; }
    static std::string GetVendorId() { return {}; }
    static std::string GetLocaleCountry();
    static std::string GetLocaleLanguage();

    /// Drops the listeners of the id change and of a running location query.
    static void RemoveAllListeners();

    static inline Event<> OnUserIdChangedTempToConstant;
    static inline std::string AdvertisingId = kZeroAdvertisingId;
    static inline bool LimitAdTracking = true;
    static inline sdk::NotificationStatus NotificationStatus = sdk::NotificationStatus::Authorized;
};

}  // namespace od::sdk
