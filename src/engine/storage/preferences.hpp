#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/engine.hpp"

namespace od {

/// Small settings by key, in `preferences.json` of the data folder: `Use<Preferences>().GetInt("Key")`.
/// A change reaches the disk at the end of its frame, or at once while the game is in the background.
/// Reading a key that is absent, or holds another type, answers the fallback.
class Preferences final : public System {
public:
    Preferences();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// The value as text, whatever its type, a number as it is written; nothing when the key is absent.
    std::optional<std::string> GetText(std::string_view key) const;
    /// Stored as the integer 1 or 0.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { SetLong(key, value); }
    void SetLong(std::string_view key, std::int64_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { SetLong(key, value); }
    void DeleteKey(std::string_view key);
    /// Moves the value to the first free key `<key>.unreadable[-N]`, which nothing reads, and answers that key.
    std::string SetAside(std::string_view key);
    const std::filesystem::path& File() const { return _file; }

    /// Writes what has changed now. False, after a log line, when that fails.
    bool Save();

    void OnPhase(Phase phase) override;

private:
    using Value = std::variant<std::string, std::int64_t, float>;

    void Load();
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void MarkChanged();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
    bool _changedThisFrame = false;
    /// The file is there but could be neither read nor moved aside, so it must not be replaced.
    bool _forbidden = false;
};

}  // namespace od
