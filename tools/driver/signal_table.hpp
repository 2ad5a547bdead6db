#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/scene/scope.hpp"

namespace od::drive {

/// Knows every signal by name, and remembers those that were sent.
struct SignalTable : Scope {
    struct Sent {
        std::string_view name;
        /// A JSON array.
        std::string arguments;
    };
    using Sender = std::function<void(const std::vector<Data>& arguments)>;

    /// Forgets the oldest once there are very many, so that a soak run that never asks does not grow.
    void Record(std::string_view name, std::string arguments);

    std::deque<Sent> sent;
    /// Empty for a signal whose payload is not plain data.
    std::map<std::string_view, Sender> senders;
};

/// Written by list_signals.cmake.
void AddAllSignals(SignalTable& table);

/// The member of a record, whichever case its key is in; empty when it is absent or null.
std::optional<Data> FindField(const Data& record, std::string_view key);

}  // namespace od::drive
