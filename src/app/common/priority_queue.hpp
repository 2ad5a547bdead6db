#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace od {

/// A binary heap, lowest first unless descending. Unlike the standard one it can find and remove an item, and items of
/// equal priority come out in the same order on every platform, which decides the order of popups.
template <class T, class Less = std::less<>>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(bool isDescending) : _isDescending(isDescending) {}
    explicit PriorityQueue(std::vector<T> items, bool isDescending = false) : _isDescending(isDescending) {
        for (T& item : items) Enqueue(std::move(item));
    }

    bool IsDescending() const { return _isDescending; }
    std::size_t Count() const { return _heap.size(); }
    bool IsEmpty() const { return _heap.empty(); }
    /// In heap order, which is not the order they leave in.
    const std::vector<T>& Items() const { return _heap; }
    bool Contains(const T& item) const { return std::ranges::find(_heap, item) != _heap.end(); }

    void Enqueue(T item) {
        _heap.push_back(std::move(item));
        SiftUp(_heap.size() - 1);
    }
    /// Throws `std::logic_error` when empty, as does `Dequeue`.
    const T& Peek() const {
        RequireItems();
        return _heap.front();
    }
    T Dequeue() {
        RequireItems();
        return TakeAt(0);
    }
    /// Removes one item equal to `item`; false when there is none.
    bool Remove(const T& item) {
        return RemoveFirst([&item](const T& other) { return other == item; });
    }
    template <class Predicate>
    bool RemoveFirst(Predicate matches) {
        const auto found = std::ranges::find_if(_heap, matches);
        if (found == _heap.end()) return false;
        TakeAt(static_cast<std::size_t>(found - _heap.begin()));
        return true;
    }
    void Clear() { _heap.clear(); }

private:
    void RequireItems() const {
        if (_heap.empty()) throw std::logic_error("Queue is empty.");
    }
    bool ComesBefore(std::size_t a, std::size_t b) const {
        return _isDescending ? Less{}(_heap[b], _heap[a]) : Less{}(_heap[a], _heap[b]);
    }
    T TakeAt(std::size_t index) {
        if (index + 1 < _heap.size()) std::swap(_heap[index], _heap.back());
        T taken = std::move(_heap.back());
        _heap.pop_back();
        if (index < _heap.size()) {
            SiftUp(index);
            SiftDown(index);
        }
        return taken;
    }
    void SiftUp(std::size_t index) {
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (!ComesBefore(index, parent)) return;
            std::swap(_heap[index], _heap[parent]);
            index = parent;
        }
    }
    void SiftDown(std::size_t index) {
        for (std::size_t child = 2 * index + 1; child < _heap.size(); child = 2 * index + 1) {
            if (child + 1 < _heap.size() && ComesBefore(child + 1, child)) ++child;
            if (!ComesBefore(child, index)) return;
            std::swap(_heap[index], _heap[child]);
            index = child;
        }
    }

    std::vector<T> _heap;
    bool _isDescending = false;
};

}  // namespace od
