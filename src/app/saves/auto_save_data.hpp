#pragma once

#include <typeinfo>

#include "app/signals/app_signals.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od {

/// Base of a save class `T` whose `Auto` fields have the whole class saved at the end of the frame that writes one.
/// `Later` fields, which the player does not see change, go with the class's next save.
template <class T>
struct AAutoSaveData {
    template <class Value>
    using Auto = sdk::AutoSaved<Value, T>;
    template <class Value>
    using Later = sdk::SavedLater<Value>;

    static void HandleValueChange() { Send<SaveDataChanged>(typeid(T)); }
};

/// An `Auto` field of whichever save class, for code that serves several: `Edit` announces the change.
template <class T>
class AutoRef {
public:
    template <class Owner>
    AutoRef(sdk::AutoSaved<T, Owner>& field) : _value(&field.Quietly()), _announce(&Owner::HandleValueChange) {}

    const T& operator*() const { return *_value; }
    const T* operator->() const { return _value; }
    T& Edit() {
        _announce();
        return *_value;
    }

private:
    T* _value;
    void (*_announce)();
};

}  // namespace od
