#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace od::sdk {

class ExceededMaxLenghtException : public std::length_error {
public:
    using std::length_error::length_error;
};

/// Typed values under keys of at most 16 characters; a longer key is logged and throws `ExceededMaxLenghtException`.
/// With the backend module installed they live in the phone's backed-up storage, whose failures reach the caller;
/// otherwise in the preferences.
class CloudKeyValueStorageController {
public:
    /// Chooses the store; later calls do nothing, and any other operation makes the first.
    static void Initialize(bool enableLogs);
    /// Forgets the choice.
    static void Reset();
    /// Makes the changes so far durable.
    static bool Sync();

    static void SetString(const std::string& key, const std::string& value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value) { SetLong(key, value); }
    static std::string GetString(const std::string& key, const std::string& defValue = "");
    static std::int64_t GetLong(const std::string& key, std::int64_t defValue = 0);
    static float GetFloat(const std::string& key, float defValue = 0);
    static bool GetBool(const std::string& key, bool defValue = false) { return GetLong(key, defValue) == 1; }
    static void Remove(const std::string& key);

    /// Of the store's own keys only: over the preferences, those that it wrote or found there.
    static void RemoveAll();
    static std::optional<std::map<std::string, std::string>> GetAll();

    /// True, or it throws.
    static bool IsValidKey(const std::string& key);
};

}  // namespace od::sdk
