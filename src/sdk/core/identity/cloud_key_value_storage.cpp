/*
 * Keeps small values by key in one of two stores behind a common interface: secure storage when a
 * matching module is switched on in the settings, otherwise the local preferences. The
 * controller's keyed methods check the key's length, fetch the store and forward the call. The
 * store is chosen on first use and kept until Reset, so a change of settings alone does not switch
 * it, and data is not carried from one store to the other.
 */
#include "sdk/core/identity/cloud_key_value_storage.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/strings.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/secure_storage/secure_storage.hpp"

namespace od::sdk {
namespace {

using services::SecureStorage;

// Counted in code points, not bytes.
constexpr std::size_t kMaxKeyLength = 16;

class ACloudKeyValueStorage {
public:
    virtual ~ACloudKeyValueStorage() = default;
    virtual bool Sync() = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t fallback) = 0;
    virtual float GetFloat(const std::string& key, float fallback) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
    // Optional, though both stores below return a map, which may be empty.
    virtual std::optional<SecureStorage::Values> GetAll() = 0;
};

class AndroidCloudKeyValueStorage final : public ACloudKeyValueStorage {
public:
    AndroidCloudKeyValueStorage() { SDKLog::Info("AndroidCloudKeyValueStorage is used.", ".ctor"); }

    bool Sync() override {
        SecureStorage::Current().RequestBackup();
        // True says that a backup was requested, not that one has been made.
        return true;
    }
    void SetString(const std::string& key, const std::string& value) override {
        SecureStorage::Current().Set(key, value);
    }
    void SetLong(const std::string& key, std::int64_t value) override { SetString(key, fmt::format("{}", value)); }
    // Numbers are kept as text here. The "{}" format gives the shortest digits that read back as
    // the same float, so 0.1f is stored as "0.1" and nothing is lost.
    void SetFloat(const std::string& key, float value) override { SetString(key, fmt::format("{}", value)); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        const auto& values = SecureStorage::Current().All();
        return values.contains(key) ? values.at(key) : fallback;
    }
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) override {
        // A missing key and text that is no number both end in the fallback.
        return ParseNumber<std::int64_t>(GetString(key, "")).value_or(fallback);
    }
    float GetFloat(const std::string& key, float fallback) override {
        return ParseNumber<float>(GetString(key, "")).value_or(fallback);
    }
    void Remove(const std::string& key) override { SecureStorage::Current().Remove(key); }
    void RemoveAll() override { SecureStorage::Current().Clear(); }
    std::optional<SecureStorage::Values> GetAll() override { return SecureStorage::Current().All(); }
};

/// Over the local preferences, which others share: so it keeps the names of its own keys, every one that it wrote or
/// found there, under a preference of its own, and answers and removes only those.
class DummyCloudKeyValueStorage final : public ACloudKeyValueStorage {
public:
    DummyCloudKeyValueStorage() {
        SDKLog::Warning("DummyCloudKeyValueStorage is used. It keeps its data in the local preferences.", ".ctor");
        // The last argument turns exceptions off: malformed text gives a discarded value, which
        // fails the array test below.
        const auto names = nlohmann::json::parse(_preferences.GetString(kOwnKeys, "[]"), nullptr, false);
        if (!names.is_array()) {
            SDKLog::Warning(fmt::format("The preference {} is no list of keys; its keys are counted anew.", kOwnKeys),
                            ".ctor");
            // The store still works with an empty set; keys come back into it as they are read or
            // written.
            return;
        }
        for (const auto& name : names) {
            if (name.is_string()) _keys.insert(name.get<std::string>());
        }
    }

    bool Sync() override { return _preferences.Save(); }
    void SetString(const std::string& key, const std::string& value) override {
        _preferences.SetString(key, value);
        // Must follow the write, because Own records only keys that the preferences already hold.
        Own(key);
    }
    void SetLong(const std::string& key, std::int64_t value) override {
        _preferences.SetLong(key, value);
        Own(key);
    }
    void SetFloat(const std::string& key, float value) override {
        _preferences.SetFloat(key, value);
        Own(key);
    }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        // Reading a key that exists records it as well, so GetAll and RemoveAll cover it from then
        // on.
        Own(key);
        return _preferences.GetString(key, fallback);
    }
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) override {
        Own(key);
        return _preferences.GetLong(key, fallback);
    }
    float GetFloat(const std::string& key, float fallback) override {
        Own(key);
        return _preferences.GetFloat(key, fallback);
    }
    void Remove(const std::string& key) override {
        _preferences.DeleteKey(key);
        // The list is written again only if the key was in it.
        if (_keys.erase(key)) SaveKeys();
    }
    void RemoveAll() override {
        // Deletes key by key, since clearing the preferences as a whole would take the values of
        // others with it.
        for (const std::string& key : _keys) _preferences.DeleteKey(key);
        _keys.clear();
        _preferences.DeleteKey(kOwnKeys);
    }
    std::optional<SecureStorage::Values> GetAll() override {
        SecureStorage::Values all;
        for (const std::string& key : _keys) {
            // A recorded key that has no value in the preferences any more is left out of the
            // answer but stays in the set.
            if (auto text = _preferences.GetText(key)) all.emplace(key, std::move(*text));
        }
        return all;
    }

private:
    /// Longer than any key of the store's, so that none can be taken for it. Keys that an earlier build wrote are
    /// counted once they are read.
    static constexpr std::string_view kOwnKeys = "CloudKeyValueStorage.Keys";
    // The name has 25 characters against a limit of 16; raising the limit to 25 or more would stop
    // the build here.
    static_assert(kOwnKeys.size() > kMaxKeyLength);

    /// A key that is there, or is written, is the store's.
    void Own(const std::string& key) {
        // The order of the tests counts: a missing key is never inserted, and the list is saved
        // only when the insertion added something new.
        if (_preferences.HasKey(key) && _keys.insert(key).second) SaveKeys();
    }
    // Stored as a JSON array of names in sorted order, such as ["coins","level"], which the
    // constructor reads back.
    void SaveKeys() { _preferences.SetString(kOwnKeys, nlohmann::json(_keys).dump()); }

    Preferences& _preferences = Use<Preferences>();
    std::set<std::string> _keys;
};

// A type of its own for the shared slot that Use returns; the slot is empty until Store fills it.
struct ChosenStore {
    std::unique_ptr<ACloudKeyValueStorage> store;
};

// A module counts only while it is toggled on and one of its bundles contains the word in any
// letter case, as "My.BackendCore" would.
bool IsBackendInstalled() {
    const auto isBackend = [](const std::string& bundle) { return ToLower(bundle).find("backendcore") != bundle.npos; };
    return std::ranges::any_of(Settings::Get().modules, [&](const ModuleSelection& module) {
        return module.toggle && std::ranges::any_of(module.packageBundle, isBackend);
    });
}

// The settings are consulted only while no store exists. Reset destroys the store, so the returned
// reference must not be kept across it.
ACloudKeyValueStorage& Store() {
    auto& store = Use<ChosenStore>().store;
    if (!store && IsBackendInstalled()) store = std::make_unique<AndroidCloudKeyValueStorage>();
    if (!store) store = std::make_unique<DummyCloudKeyValueStorage>();
    return *store;
}

ACloudKeyValueStorage& StoreFor(const std::string& key) {
    // The result can be ignored because a key that is too long throws, and the store is then
    // neither created nor touched.
    CloudKeyValueStorageController::IsValidKey(key);
    return Store();
}

}  // namespace

// Makes the choice of store early, so the module settings must be in place by now; without this
// call the first access would choose.
void CloudKeyValueStorageController::Initialize(bool /*enableLogs*/) {
    Store();
}

void CloudKeyValueStorageController::Reset() {
    // Drops the store object but not the stored data. The next access chooses again from the
    // settings as they then are.
    Use<ChosenStore>().store.reset();
}

bool CloudKeyValueStorageController::Sync() {
    return Store().Sync();
}

void CloudKeyValueStorageController::SetString(const std::string& key, const std::string& value) {
    StoreFor(key).SetString(key, value);
}

void CloudKeyValueStorageController::SetLong(const std::string& key, std::int64_t value) {
    StoreFor(key).SetLong(key, value);
}

void CloudKeyValueStorageController::SetFloat(const std::string& key, float value) {
    StoreFor(key).SetFloat(key, value);
}

std::string CloudKeyValueStorageController::GetString(const std::string& key, const std::string& defValue) {
    return StoreFor(key).GetString(key, defValue);
}

std::int64_t CloudKeyValueStorageController::GetLong(const std::string& key, std::int64_t defValue) {
    return StoreFor(key).GetLong(key, defValue);
}

float CloudKeyValueStorageController::GetFloat(const std::string& key, float defValue) {
    return StoreFor(key).GetFloat(key, defValue);
}

void CloudKeyValueStorageController::Remove(const std::string& key) {
    StoreFor(key).Remove(key);
}

void CloudKeyValueStorageController::RemoveAll() {
    // Takes no key, so there is no length check. With the local preferences only the recorded keys
    // go.
    Store().RemoveAll();
}

std::optional<std::map<std::string, std::string>> CloudKeyValueStorageController::GetAll() {
    return Store().GetAll();
}

// Returns true or throws, never false. Sixteen letters "é" pass although they take 32 bytes in
// UTF-8; a key of 17 letters throws.
bool CloudKeyValueStorageController::IsValidKey(const std::string& key) {
    if (DecodeUtf8(key).size() <= kMaxKeyLength) return true;
    // Logged before the throw, so the error is on record even if a caller catches the exception.
    SDKLog::Error(fmt::format("Given key {} lenght is bigger than maximum lenght {}.", key, kMaxKeyLength));
    throw ExceededMaxLenghtException(
        fmt::format("Given {} lenght is bigger than maximum lenght {}.", key, kMaxKeyLength));
}

}  // namespace od::sdk
