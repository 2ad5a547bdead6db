/*
 * Keeps the registered save classes in one vector, in order of registration, and writes a class's
 * current values as JSON.
 */
#include "sdk/core/save/save_definition.hpp"

#include <algorithm>

namespace od::sdk {
namespace {

std::vector<SaveDefinition> definitions;

}  // namespace

std::string SaveDefinition::ValuesAsJson() const {
    std::string json = "{";
    for (const SavedMember& member : members) {
        json_detail::WriteKey(json, member.key);
        json += member.toText();
    }
    return json + '}';
}

void SaveClassList::Add(SaveDefinition definition) {
    // The first registration of a type wins. Growing the vector can move its elements, so a
    // pointer from an earlier Find may dangle afterwards.
    if (!Find(definition.type)) definitions.push_back(std::move(definition));
}

const std::vector<SaveDefinition>& SaveClassList::All() {
    return definitions;
}

const SaveDefinition* SaveClassList::Find(std::type_index type) {
    const auto found = std::ranges::find(definitions, type, &SaveDefinition::type);
    return found == definitions.end() ? nullptr : &*found;
}

// Add compares types only, so of two classes sharing a short name the first registered is found.
const SaveDefinition* SaveClassList::Find(std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &SaveDefinition::Name);
    return found == definitions.end() ? nullptr : &*found;
}

}  // namespace od::sdk
