#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// Watches the features that are still locked, and unlocks each once its rule holds. Rules are looked at when a feature
/// registers, when progress is confirmed and at midnight. A registered feature must last as long as the scene.
class UnlockManager final : public Component {
public:
    /// The best score is kept by the board, above this layer.
    explicit UnlockManager(std::function<int()> bestScore) : _bestScore(std::move(bestScore)) {}
    void OnCreate() override;

    int GetCurrentAmount(UnlockConditionType type) const;

private:
    void CheckAll();
    void CheckUnlockable(IUnlockable* unlockable);
    bool Holds(const UnlockConditionsToBeOrd& rule) const;

    std::function<int()> _bestScore;
    std::vector<IUnlockable*> _unlockables;
};

}  // namespace od
