/*
 * Rebuilds the cohort list from the enumeration: with A and C stored and A and B as its names, A
 * keeps its flags, B starts inactive and C is dropped.
 */
#include "sdk/core/ab_test/ab_test_settings.hpp"

#include <algorithm>
#include <utility>

namespace od::sdk {

void ABTestSettings::CreateABCohorts(const ABTestEnum& cohorts) {
    const std::vector<ABCohort> old = std::exchange(abCohorts, {});
    for (const EnumTable::Entry& entry : cohorts.names->Entries()) {
        const auto known = std::ranges::find(old, entry.name, &ABCohort::cohortName);
        ABCohort cohort = known == old.end() ? ABCohort{std::string(entry.name)} : *known;
        // Worked out anew each time, because isRequired is not among the JSON fields.
        cohort.isRequired = entry.name == cohorts.defaultValue;
        abCohorts.push_back(std::move(cohort));
    }
}

}  // namespace od::sdk
