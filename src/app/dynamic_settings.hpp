#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace od {

OD_ENUM(TestResult, None = 0, Failed = 1, Passed = 2);

/// Measures whether the device's average frame rate exceeds a minimum, and remembers the outcome for that minimum.
class DynamicSettings final : public Component {
public:
    /// A test of `testDuration` seconds ends by itself; one of 0 runs until `StopTest`. A remembered outcome is
    /// announced at once.
    void Initialize(int minRequiredFPS, float testDuration);
    void StartTest();
    void StopTest();

    bool IsTestActive() const { return _isTestActive; }
    bool IsTestNotRequired() const;
    bool IsSelfFinishedTest() const;
    static TestResult SavedTestResult();
    static int SavedTestMinRequiredFPS();

    void OnUpdate() override;

    /// True for a pass.
    Event<bool> OnTestFinished;

private:
    int _minRequiredFPS = 0;
    float _testDuration = 0;
    bool _isTestActive = false;
    double _startTime = 0;
    int _frameCount = 0;
};

}  // namespace od
