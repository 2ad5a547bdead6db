#pragma once

#include <string_view>
#include <utility>

#include "app/common/queueable_defaults.hpp"
#include "engine/core/log.hpp"
#include "engine/core/modulo.hpp"

namespace od {

/// A list of records and the queue of their ids, each remote or else built in. Every position has a record, whatever
/// the remote values say and however the queue has changed since the position was saved.
template <class Record, class Queue>
class ConfiguredQueue {
public:
    /// `file` holds `QueueableDefaults`; a queue that is empty or names an unknown id is a `DataError`.
    explicit ConfiguredQueue(const Data& file) {
        DefaultsReader<Record, Queue> reader;
        reader.SetValues(file.As<QueueableDefaults>());
        const auto* list = reader.GetDefaultsList();
        const auto* queue = reader.GetDefaultsQueue();
        if (!list || !queue || queue->queue.empty()) file.Fail("needs a list and a queue with at least one id");
        for (const std::string& id : queue->queue) {
            if (!list->Get(id)) file.Fail("queues the unknown id " + id);
        }
        _list = _defaultList = *list;
        _queue = _defaultQueue = *queue;
    }

    /// Each text that is empty or unreadable selects the built-in one. `source` names them in the log.
    void SetParams(std::string_view listJson, std::string_view queueJson, std::string_view source) {
        _list = NullableJsonParser<DefaultsList<Record>>::Parse(listJson, fmt::format("{}ListJson", source))
                    .value_or(_defaultList);
        _queue =
            NullableJsonParser<Queue>::Parse(queueJson, fmt::format("{}QueueJson", source)).value_or(_defaultQueue);
        if (_queue.queue.empty()) {
            Log::Warning("Ignoring {}QueueJson: it has no ids", source);
            _queue = _defaultQueue;
        }
        for (const std::string& id : _queue.queue) {
            if (!_list.Get(id)) Log::Warning("The {} list has no \"{}\"; a built-in entry takes its place", source, id);
        }
    }

    const Queue& ActiveQueue() const { return _queue; }
    int Size() const { return static_cast<int>(_queue.queue.size()); }

    /// A position outside the queue wraps around.
    const Record& At(int position) const {
        const Record* record = _list.Get(IdAt(_queue, position));
        return record ? *record : *_defaultList.Get(IdAt(_defaultQueue, position));
    }

private:
    static const std::string& IdAt(const Queue& queue, int position) {
        return queue.ToValue(Modulo(position, static_cast<int>(queue.queue.size())));
    }

    DefaultsList<Record> _defaultList;
    Queue _defaultQueue;
    DefaultsList<Record> _list;
    Queue _queue;
};

}  // namespace od
