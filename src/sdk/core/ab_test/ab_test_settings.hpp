#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::sdk {

/// An enumeration whose values are the cohorts of the A/B test.
struct ABTestEnum {
    const EnumTable* names = nullptr;
    /// The cohort of the players outside the test.
    std::string defaultValue;
};

/// The enumerations marked for the test, which runs only while there is exactly one. An engine module; mark one in
/// src/game/ before the facade is created.
class ABTestEnums {
public:
    template <NamedEnum E>
    void Add(E defaultValue) {
        _enums.push_back({&TableOf(defaultValue), EnumName(defaultValue)});
    }
    const std::vector<ABTestEnum>& All() const { return _enums; }

private:
    std::vector<ABTestEnum> _enums;
};

struct ABCohort {
    std::string cohortName;
    bool isActiveOnIOS = false;
    bool isActiveOnAndroid = false;
    /// This is the default cohort.
    bool isRequired = false;
    OD_JSON_FIELDS(cohortName, isActiveOnIOS, isActiveOnAndroid);
};

struct ABPlatformSettings {
    /// The share of all players that enters the test, 0..1.
    float userPercentForTest = 0;
    /// ISO 3166-1 codes of two capitals.
    std::vector<std::string> activeCountryCodes{"US"};
    OD_JSON_FIELDS(userPercentForTest, activeCountryCodes);
};

/// assets/data/ABTestSettings.json. Every platform but iOS takes the Android entries.
struct ABTestSettings {
    /// One cohort for each of the enumeration's names, in its order; a name that is new starts inactive.
    void CreateABCohorts(const ABTestEnum& cohorts);

    std::string testName;
    std::vector<ABCohort> abCohorts;
    ABPlatformSettings iosSettings;
    ABPlatformSettings androidSettings;
    OD_JSON_FIELDS(testName, abCohorts, iosSettings, androidSettings);
};

}  // namespace od::sdk
