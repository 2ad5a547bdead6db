#include "gameplay/combos/combo_manager.hpp"

#include "engine/core/math.hpp"
#include "engine/scene/time.hpp"

namespace od {
namespace {

class TimeBasedComboManager final : public ComboManager {
public:
    bool Trigger() override {
        _combo = ComboDurationRatio() > 0 ? _combo + 1 : 0;
        _windowEnd = Time::RealElapsed() + kWindowSeconds;
        return _combo > 0;
    }
    int CurrentCombo() const override { return _combo; }
    float ComboDurationRatio() const override {
        return Clamp01(static_cast<float>((_windowEnd - Time::RealElapsed()) / kWindowSeconds));
    }

private:
    static constexpr double kWindowSeconds = 1;

    int _combo = 0;
    double _windowEnd = 0;
};

}  // namespace

std::unique_ptr<ComboManager> MakeComboManager(MergePieceComboRenderer& /*renderer*/) {
    return ComboSystemRemoteSettings::ComboSystemType == 1 ? std::make_unique<TimeBasedComboManager>() : nullptr;
}

}  // namespace od
