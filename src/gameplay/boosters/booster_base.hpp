#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/scope.hpp"
#include "gameplay/boosters/booster_data.hpp"

namespace od {

class GamePiece;
class MergeLevel;

/// One kind of booster: idle, then ready for the player, then executed or cancelled, and idle again. It reports each
/// step through the static events, which are for `BoosterManager` alone.
class BoosterBase : public Scope {
public:
    explicit BoosterBase(BoosterData data) : _data(std::move(data)) {}

    /// Makes it ready, if the level allows that now.
    virtual void Initialize(MergeLevel& level, const BoosterUsageParameters& request) = 0;
    /// The player has picked a piece.
    virtual void Execute(GamePiece& /*target*/) {}
    /// The player has dropped a piece.
    virtual void SupportFunction() {}
    /// Ends it, undoing whatever has not been paid for.
    virtual void Dispose() = 0;

    /// It is waiting for the player.
    bool IsReady() const { return _isReady; }
    const BoosterData& GetData() const { return _data; }
    const BoosterSpecs& Specs() const { return _data.specs; }
    Booster BoosterType() const { return _data.specs.booster; }

    static inline Event<BoosterBase*> onBoosterInitialize;
    /// Where it acted, and whether the game should be saved.
    static inline Event<BoosterBase*, std::optional<Vec2>, bool> onBoosterExecute;
    static inline Event<BoosterBase*, std::string> onBoosterDispose;

protected:
    void FireInitialize();
    void FireExecute(std::optional<Vec2> position, bool save);
    void FireDispose(const std::string& message = {});

    bool _isReady = false;

private:
    BoosterData _data;
};

/// Null for a kind that has no behaviour.
std::unique_ptr<BoosterBase> MakeBooster(BoosterData data);

}  // namespace od
