/*
 * Collects the keys of each added class into one list by asking overload resolution for the
 * nearest key at or above a line, then repeating from the line above that key.
 */
#pragma once

#include <span>
#include <vector>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od::sdk {

/// The keys of every remote-configuration class, in the order of registration and declaration. An engine module.
class RemoteConfigRegistry {
public:
    template <class Config>
    void Add() {
        static_assert(kHasKeyUpTo<Config, kLastKeyLine>, "the class has no OD_REMOTE_KEY");
        AddKeysUpTo<Config, kLastKeyLine>();
    }

    // A later Add can move the list, so a span must not be kept across it.
    std::span<const RemoteKey> Keys() const { return _keys; }

private:
    template <class Config, int Line>
    static constexpr bool kHasKeyUpTo = requires(KeyLine<Line>* line) {
        Config::LastKeyUpTo(line);
    };

    template <class Config, int Line>
    void AddKeysUpTo() {
        if constexpr (kHasKeyUpTo<Config, Line>) {
            KeyLine<Line> line;
            const auto last = Config::LastKeyUpTo(&line);
            AddKeysUpTo<Config, decltype(last)::kLine - 1>();
            _keys.push_back(last.key);
        }
    }

    std::vector<RemoteKey> _keys;
};

}  // namespace od::sdk
