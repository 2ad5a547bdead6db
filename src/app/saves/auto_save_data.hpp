#pragma once

#include <typeinfo>

#include "app/signals/app_signals.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od {

/// Base of a save class `T` whose `Auto` fields have the whole class saved at the end of the frame that writes one.
template <class T>
struct AAutoSaveData {
    template <class Value>
    using Auto = sdk::AutoSaved<Value, T>;

    static void HandleValueChange() { Send<SaveDataChanged>(typeid(T)); }
};

}  // namespace od
