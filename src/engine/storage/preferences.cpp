/*
 * Holds the settings in a map that is loaded once, at construction, and written back whole after a
 * change. Two flags steer the writing: one says that the file is behind the map, the other that
 * something changed in this frame. The end of the frame clears the second and saves; the first
 * falls only when a write succeeds, so a failed one is tried again at the next change or when
 * focus or pause changes.
 */
#include "engine/storage/preferences.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od {

Preferences::Preferences() : _file(Engine::Current().DataDir() / "preferences.json") {
    try {
        Load();
    } catch (const MisshapenFileError& error) {
        // Damaged as surely as a file that is no JSON, and in the way of every save.
        RunLogged("moving the preferences aside",
                  [&] { Log::Error("{}; moved aside as {}", error.what(), MoveAside(_file).filename().string()); });
    } catch (const StorageError& error) {
        Log::Error("{}; preferences will not be saved", error.what());
        // Nothing clears this later: values can still be read and set in memory, but no change
        // reaches the disk.
        _forbidden = true;
    }
    Listen(Engine::Current().AfterFocusChanged, [this] { Save(); });
    Listen(Engine::Current().AfterPauseChanged, [this] { Save(); });
}

void Preferences::Load() {
    const auto text = ReadFile(_file, kLargestStateFile);
    if (!text) return;
    try {
        for (const auto& [key, value] : Data::Parse(*text, _file.string()).Members()) {
            if (value.IsText()) {
                _values[key] = value.As<std::string>();
            } else if (value.Raw().is_number_integer()) {
                // Asked before the general number case, because the type held decides which getter
                // finds the value: 3 is kept as an integer, 3.0 as a float, for which GetInt
                // answers its fallback.
                _values[key] = value.Raw().get<std::int64_t>();
            } else if (value.IsNumber()) {
                _values[key] = value.Raw().get<float>();
            } else {
                Log::Error("The preference \"{}\" is neither a text nor a number and takes its default", key);
            }
        }
    } catch (const DataError& error) {
        Log::Error("{}; moved aside as {}", error.what(), MoveAside(_file).filename().string());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // Null both for an absent key and for a value of another type; nothing is converted.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> Preferences::GetText(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t value = GetLong(key, fallback);
    // A value such as 3000000000 gives the fallback rather than a number cut to fit.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A key just added holds an empty text, so without the first test setting a new key to ""
    // would pass for no change and never be saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) MarkChanged();
}

std::string Preferences::SetAside(std::string_view key) {
    std::string aside = fmt::format("{}.unreadable", key);
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}.unreadable-{}", key, number);
    // Stored under the new key before the old one goes: in the background each step saves at once,
    // and a kill between them leaves both rather than neither. An absent key moves nothing, but a
    // free name is still answered.
    if (const auto found = _values.find(key); found != _values.end()) Set(aside, found->second);
    DeleteKey(key);
    return aside;
}

void Preferences::MarkChanged() {
    _unsaved = _changedThisFrame = true;
    // In the background there may never be another frame.
    if (!Engine::Current().HasFocus() || Engine::Current().IsPaused()) Save();
}

bool Preferences::Save() {
    if (!_unsaved) return true;
    if (_forbidden) return false;
    Json document = Json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&document, &key = key](const auto& held) { document[key] = held; }, value);
    }
    try {
        // Bytes that are not UTF-8 are replaced, as the library would otherwise throw an error
        // that the handler below does not catch.
        ReplaceFile(_file, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const StorageError& error) {
        if (IsNewWriteFailure(_file)) Log::Error("{}", error.what());
        // The change stays marked as unsaved, but the frame's flag is already cleared when the
        // frame's end called this, so a failing disk is not tried again every frame.
        return false;
    }
    _unsaved = false;
    return true;
}

void Preferences::OnPhase(Phase phase) {
    // However many changes a frame brings, they cost one write here. Other phases leave the flag
    // as it is.
    if (phase == Phase::FrameEnd && std::exchange(_changedThisFrame, false)) Save();
}

}  // namespace od
