#include "gameplay/combos/combo_manager.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "gameplay/combos/combo_gift_system.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"

namespace od {
namespace {

using Settings = ComboSystemRemoteSettings;

constexpr int kTimeBasedType = 1;
/// The board does not settle while a window is open, so one that never closed would hold the game up.
constexpr float kLongestWindow = 60;

template <class Number>
std::optional<std::vector<Number>> ParseSteps(std::string_view text, Number max) {
    std::vector<Number> steps;
    for (const std::string_view part : Split(text, ',')) {
        const auto number = ParseNumber<Number>(Trim(part));
        if (!number || !(*number <= max)) return std::nullopt;
        steps.push_back(*number);
    }
    return steps;
}

/// Never empty.
template <class Number>
std::vector<Number> ReadSteps(std::string_view key, std::string_view text, std::string_view fallback, Number max) {
    if (auto steps = ParseSteps(text, max)) return std::move(*steps);
    Log::Warning("Remote {} is \"{}\", not a list of numbers up to {}; using {}", key, text, max, fallback);
    return ParseSteps(fallback, max).value();
}

/// A merge counts when it comes within the window that the merge before it opened. Windows run in real time.
class TimeBasedComboManager final : public ComboManager {
public:
    std::optional<int> Trigger() override {
        std::optional<int> earning;
        if (_comboRoutine.IsActive()) {
            earning = CurrentStep(_earnings);
            FireCombo();
        }
        Restart(_comboRoutine, KeepWindowOpen(CurrentStep(_durations)));
        return earning;
    }

    void Interrupt() override {
        _comboRoutine.Stop();
        _comboDurationRatio = 0;
        ComboManager::Interrupt();
    }

private:
    template <class Number>
    Number CurrentStep(const std::vector<Number>& steps) const {
        return steps[std::min(static_cast<std::size_t>(CurrentCombo()), steps.size() - 1)];
    }

    Routine KeepWindowOpen(float seconds) {
        float elapsed = 0;
        do {
            _comboDurationRatio = 1 - InverseLerp(0, seconds, elapsed);
            co_await NextFrame();
            elapsed += Time::RealDelta();
        } while (elapsed < seconds);
        Interrupt();
    }

    std::vector<float> _durations =
        ReadSteps("ComboDurations", Settings::ComboDurations, Settings::kDefaultDurations, kLongestWindow);
    std::vector<int> _earnings = ReadSteps("ComboEarnings", Settings::ComboEarnings, Settings::kDefaultEarnings,
                                           std::numeric_limits<int>::max());
    RoutineHandle _comboRoutine;
};

}  // namespace

ComboManager::ComboManager() = default;
ComboManager::~ComboManager() = default;

void ComboManager::SetRenderer(ComboRenderer& renderer) {
    if (Settings::ComboSystemRendererEnabled) _renderer = renderer;
}

void ComboManager::SetGiftSystem(std::unique_ptr<ComboGiftSystem> giftSystem) {
    _comboGiftSystem = std::move(giftSystem);
}

void ComboManager::SetGiftRenderer(ComboGiftBarRenderer& bar) {
    bar.SetMinValueStatus(true);
    if (_comboGiftSystem) _comboGiftSystem->SetRenderer(bar);
}

void ComboManager::FireCombo() {
    ++_currentComboIndex;
    if (_renderer) {
        _renderer->Open();
        _renderer->UpdateRenderer(_currentComboIndex);
    }
    if (_comboGiftSystem && _comboGiftSystem->Trigger(_currentComboIndex)) Log::Info("gift given");
}

void ComboManager::Interrupt() {
    if (_renderer) _renderer->Interrupt(_currentComboIndex);
    _currentComboIndex = 0;
    if (_comboGiftSystem) _comboGiftSystem->Interrupt();
}

std::unique_ptr<ComboManager> MakeComboManager(ComboRenderer& renderer) {
    if (Settings::ComboSystemType != kTimeBasedType) return nullptr;
    auto manager = std::make_unique<TimeBasedComboManager>();
    manager->SetRenderer(renderer);
    return manager;
}

}  // namespace od
