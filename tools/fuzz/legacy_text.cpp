// The save text of an earlier version, read as every save class.

#include "fuzz/harness.hpp"
#include "fuzz/saved_values.hpp"
#include "game/registration.hpp"

namespace od::fuzz {
namespace {

std::vector<std::string> initialValues;

}  // namespace

void SetUp() {
    RegisterSaves();
    for (const auto& definition : sdk::SaveClassList::All()) initialValues.push_back(definition.ValuesAsJson());
}

void TryInput(std::string_view bytes) {
    try {
        legacy::Node::ParseObject(bytes);
    } catch (const DataError&) {
        return;
    }
    for (auto initial = initialValues.begin(); const auto& definition : sdk::SaveClassList::All()) {
        try {
            definition.readLegacyText(bytes);
        } catch (const DataError&) {
            // Refused, with the fields before the bad one set.
        }
        if (const std::string& before = *initial++; definition.ValuesAsJson() != before) {
            // The old text is deleted once it is converted, so what is stored in its place must be readable.
            SetValues(definition, ValuesOf(definition));
            SetValues(definition, Data::Parse(before, "the initial values"));
        }
    }
}

}  // namespace od::fuzz
