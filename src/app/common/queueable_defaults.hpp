#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/common/nullable_json_parser.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

/// Base of a feature's configuration record, of which a queue of ids picks one after another. The derived record lists
/// `id` in its `OD_JSON_FIELDS`.
struct AQueueableDefaults {
    std::string id;

    bool operator==(const AQueueableDefaults&) const = default;
};

template <class T>
struct DefaultsList {
    std::vector<T> infos;
    OD_JSON_FIELDS(infos);

    /// Records with rules of their own are read by them, so that one they refuse refuses the whole list.
    static DefaultsList Read(const Data& data) {
        auto list = FromJson<DefaultsList>(data);
        if constexpr (requires { T::Read(data); }) {
            if (data.Has("infos")) list.infos = data["infos"].As<std::vector<T>>();
        }
        return list;
    }
    /// The first record with this id, or null.
    const T* Get(std::string_view id) const {
        const auto found = std::ranges::find(infos, id, &AQueueableDefaults::id);
        return found == infos.end() ? nullptr : &*found;
    }
};

struct DefaultsQueue {
    std::vector<std::string> queue;
    OD_JSON_FIELDS(queue);

    static DefaultsQueue Read(const Data& data) { return FromJson<DefaultsQueue>(data); }
    /// Throws `std::out_of_range` outside the queue.
    const std::string& ToValue(int index) const { return queue.at(static_cast<std::size_t>(index)); }
};

struct DefaultsQueueRepeatConstrained : DefaultsQueue {
    int repeatAfter = 0;
    OD_JSON_FIELDS(queue, repeatAfter);

    static DefaultsQueueRepeatConstrained Read(const Data& data) {
        return FromJson<DefaultsQueueRepeatConstrained>(data);
    }
};

/// A feature's built-in list and queue as JSON texts, the form in which remote values replace them.
struct QueueableDefaults {
    std::string defaultsListJson;
    std::string defaultsQueueJson;

    /// In a data file the two members may be plain JSON rather than quoted text.
    static QueueableDefaults Read(const Data& data);
};

/// Parses each of the two texts when it is first asked for. Answers null, and tries again next time, for a bad one.
template <class T, class Queue = DefaultsQueue>
class DefaultsReader {
public:
    void SetValues(QueueableDefaults defaults) {
        _defaults = std::move(defaults);
        _list.reset();
        _queue.reset();
    }
    const DefaultsList<T>* GetDefaultsList() { return Cached(_list, _defaults.defaultsListJson, "defaults list"); }
    const Queue* GetDefaultsQueue() { return Cached(_queue, _defaults.defaultsQueueJson, "defaults queue"); }

private:
    template <class Value>
    static const Value* Cached(std::optional<Value>& cache, std::string_view text, std::string_view source) {
        if (!cache) cache = NullableJsonParser<Value>::Parse(text, source);
        return cache ? &*cache : nullptr;
    }

    QueueableDefaults _defaults;
    std::optional<DefaultsList<T>> _list;
    std::optional<Queue> _queue;
};

}  // namespace od
