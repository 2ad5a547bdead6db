#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ab_test/ab_test_settings.hpp"

namespace od::sdk {

/// Puts a share of the new players into one cohort of the test that is compiled into the game. A cohort is drawn once,
/// and dropped when the game's version changes or the cohort stops running.
class ABTestController {
public:
    /// With the settings of assets/data/ABTestSettings.json, if that exists.
    ABTestController();
    explicit ABTestController(std::optional<ABTestSettings> settings);

    void Initialize();
    bool IsActive() const { return _isActive; }

    /// Empty for a player outside the test.
    const std::string& CurrentCohort() const;
    /// The default cohort for a player outside the test, and while the test is not active.
    template <NamedEnum E>
    E GetPlayerCohort() const {
        const auto own = _isActive ? EnumFromName<E>(CurrentCohort()) : std::nullopt;
        return own ? *own : EnumFromName<E>(_defaultCohort).value_or(E{});
    }
    /// Saves the cohort and tells analytics.
    void SetPlayerCohort(const std::string& cohort);
    /// Only while the test is active.
    template <NamedEnum E>
    void SetPlayerCohort(E cohort) {
        if (_isActive) SetPlayerCohort(EnumName(cohort));
    }

    std::vector<std::string> GetRunningABTestCohorts() const;
    bool IsAnyActiveCohort() const { return !GetRunningABTestCohorts().empty(); }
    /// 0..1.
    float GetUserPercentPerCohort() const;
    /// Nothing for a player who stays outside the test.
    std::optional<std::string> GetRandomCohort() const;
    bool IsUserInActiveCountry() const;
    void SetQorvmetricsABData() const;

private:
    void CheckValidationCurrentCohort();

    std::optional<ABTestSettings> _settings;
    std::string _defaultCohort;
    bool _isActive = false;
};

}  // namespace od::sdk
