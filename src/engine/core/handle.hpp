#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace od {

/// Base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { ExpireHandles(); }

protected:
    /// Empties every handle taken so far; later ones work again.
    void ExpireHandles();
    /// Empties every handle, present and future, ahead of the destructor.
    void Retire();
    bool IsRetired() const { return _retired; }

private:
    template <class>
    friend class Handle;
    const std::shared_ptr<bool>& AliveFlag() const;

    mutable std::shared_ptr<bool> _alive;
    bool _retired = false;
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference that turns empty when its target is destroyed. Using an empty one throws `std::logic_error`,
/// which the frame loop logs. May be copied on any thread, but is read on the main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target) {
        if (target) _alive = static_cast<const Tracked*>(target)->AliveFlag();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _target(other.Get()), _alive(other._alive) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle();
        return *target;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// Gives a class of which there is one a static `Instance()`: the newest one, or null while there is none.
template <class T>
class Singleton {
public:
    static T* Instance() { return static_cast<T*>(_instance); }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { _instance = this; }
    ~Singleton() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace od
