#pragma once

#include <functional>
#include <utility>

namespace od {

/// A value that lives elsewhere, reached through its getter and setter.
template <class T>
class Ref {
public:
    Ref(std::function<T()> getter, std::function<void(T)> setter)
        : _getter(std::move(getter)), _setter(std::move(setter)) {}

    T Value() const { return _getter(); }
    void SetValue(T value) const { _setter(std::move(value)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
};

}  // namespace od
