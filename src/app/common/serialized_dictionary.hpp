#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/json_fields.hpp"

namespace od {

/// A map in a data file. It is written there as an object, `{"Gold": ...}`, or as two parallel lists, "keyData" and
/// "valueData", of which a repeated key keeps its later value and the longer list's surplus is ignored.
template <class Key, class Value>
struct VireoSerializedDictionary : std::map<Key, Value> {
    static VireoSerializedDictionary Read(const Data& data) {
        if (!data.Has("keyData")) return FromJson<VireoSerializedDictionary>(data);
        const auto keys = FromJson<std::vector<Key>>(data["keyData"]);
        const auto values = FromJson<std::vector<Value>>(data["valueData"]);
        VireoSerializedDictionary map;
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            map.insert_or_assign(keys[index], values[index]);
        }
        return map;
    }
};

}  // namespace od
