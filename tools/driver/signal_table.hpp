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

    /// What the signals remembered may take, a thousand or so: a run that never asks, such as a soak or an
    /// hour of real-time play, keeps the newest that fit and stops growing within minutes.
    static constexpr std::size_t kMostBytes = 256 << 10;

    /// Forgets the oldest beyond `kMostBytes`. A signal whose arguments alone pass it is kept with null for them, and
    /// a log line.
    void Record(std::string_view name, std::string arguments);
    /// Hands over what was sent since the last call, and forgets it.
    std::deque<Sent> Take();
    /// Of the signals remembered, with their arguments.
    std::size_t Bytes() const { return _bytes; }

    /// Empty for a signal whose payload is not plain data.
    std::map<std::string_view, Sender> senders;

private:
    static std::size_t BytesOf(const Sent& signal) { return sizeof(Sent) + signal.arguments.size(); }

    std::deque<Sent> _sent;
    std::size_t _bytes = 0;
};

/// Written by list_signals.cmake.
void AddAllSignals(SignalTable& table);

/// The member of a record, whichever case its key is in; empty when it is absent or null.
std::optional<Data> FindField(const Data& record, std::string_view key);

}  // namespace od::drive
