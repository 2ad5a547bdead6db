/*
 * Counts frames between start and stop, divides them by the real time elapsed, and saves the
 * verdict together with the minimum it was judged against. `Initialize` has to come first, since
 * its minimum decides whether a saved verdict still holds and `StartTest` has nothing to do. A
 * test ends by a call to `StopTest`, from outside or from `OnUpdate` once the duration is over.
 */
#include "app/dynamic_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"

namespace od {
namespace {

constexpr std::string_view kResultKey = "DynamicSettingsSavedTestResult";
constexpr std::string_view kMinimumKey = "DynamicSettingsSavedTestMinRequiredFPS";

}  // namespace

void DynamicSettings::Initialize(int minRequiredFPS, float testDuration) {
    _minRequiredFPS = minRequiredFPS;
    _testDuration = testDuration;
    // Raised within this call, so a listener has to subscribe before it to hear a remembered
    // outcome.
    if (IsTestNotRequired()) OnTestFinished.Raise(SavedTestResult() == TestResult::Passed);
}

void DynamicSettings::StartTest() {
    if (IsTestNotRequired()) return;
    _frameCount = 0;
    _startTime = Time::RealElapsed();
    _isTestActive = true;
}

void DynamicSettings::StopTest() {
    // Stopping a test that has already ended by itself neither saves nor announces a second
    // verdict.
    if (!_isTestActive) return;
    _isTestActive = false;
    const double seconds = Time::RealElapsed() - _startTime;
    const auto average = static_cast<float>(seconds > 0 ? _frameCount / seconds : 0);
    Log::Info("AverageFPS:{}", RoundToInt(std::trunc(average)));
    // The minimum itself is a fail: 1800 frames in 60 seconds average 30, which does not pass a
    // minimum of 30.
    const bool passed = average > static_cast<float>(_minRequiredFPS);
    Use<Preferences>().SetInt(kResultKey, static_cast<int>(passed ? TestResult::Passed : TestResult::Failed));
    Use<Preferences>().SetInt(kMinimumKey, _minRequiredFPS);
    OnTestFinished.Raise(passed);
}

bool DynamicSettings::IsTestNotRequired() const {
    // A verdict holds for its own minimum alone: a pass saved at 30 does not spare the test once
    // the minimum is 40.
    return SavedTestResult() != TestResult::None && SavedTestMinRequiredFPS() == _minRequiredFPS;
}

bool DynamicSettings::IsSelfFinishedTest() const {
    return _testDuration > 0 && !Approximately(_testDuration, 0);
}

TestResult DynamicSettings::SavedTestResult() {
    return static_cast<TestResult>(Use<Preferences>().GetInt(kResultKey));
}

int DynamicSettings::SavedTestMinRequiredFPS() {
    return Use<Preferences>().GetInt(kMinimumKey);
}

void DynamicSettings::OnUpdate() {
    if (!_isTestActive) return;
    ++_frameCount;
    if (IsSelfFinishedTest() && Time::RealElapsed() - _startTime >= _testDuration) StopTest();
}

}  // namespace od
