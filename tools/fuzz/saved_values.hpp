#pragma once

#include "engine/core/data.hpp"
#include "sdk/core/save/save_definition.hpp"

namespace od::fuzz {

inline Data ValuesOf(const sdk::SaveDefinition& definition) {
    return Data::Parse(definition.ValuesAsJson(), std::string(definition.Name()));
}

/// Throws `DataError` for a value that does not fit its field.
inline void SetValues(const sdk::SaveDefinition& definition, const Data& values) {
    for (const sdk::SavedMember& member : definition.members) {
        member.read(json_detail::FindMember(values, member.key).value());
    }
}

}  // namespace od::fuzz
