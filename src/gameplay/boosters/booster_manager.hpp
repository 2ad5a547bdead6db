#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/manager.hpp"
#include "engine/scene/component.hpp"
#include "gameplay/boosters/booster_data.hpp"

namespace od {

class BoosterBase;
class Camera;
class GamePiece;
class MergeLevel;
struct DiffInfo;

/// Keeps one booster of each kind, lets one at a time be active, hands it the player's taps and the level's events, and
/// takes a finished use off the stock.
class BoosterManager final : public Component, public IManager, public Singleton<BoosterManager> {
public:
    BoosterManager();
    ~BoosterManager() override;

    void OnEnable() override;
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

    /// Cancels whatever was active on the level before.
    void SetCurrentLevel(MergeLevel* level);
    MergeLevel* CurrentLevel() const;

    /// For a press on a booster's button, whose position is in the viewport. A second press cancels the booster; a
    /// press while another one is active does nothing. The stock is for the caller to check.
    void UseBooster(BoosterUsageParameters request);
    /// The same with a position in the world.
    void InitializeBooster(const BoosterUsageParameters& request);
    /// Cancels the active booster if it is still waiting for the player.
    void DisposeBooster();
    BoosterBase* GetBooster(Booster booster) const;
    bool CanBoosterInitialize() const { return _initializedBooster == nullptr; }

    // The stock. A kind other than the hammer and the rainbow throws `std::out_of_range`.

    bool HasBooster(Booster booster) const { return GetBoosterAmount(booster) > 0; }
    int GetBoosterAmount(Booster booster) const;
    /// Grants boosters that have been paid for.
    void BuyBooster(Booster booster, int amount, const DiffInfo& diffInfo);
    int BoosterRewardCount() const { return BoosterSystemRemoteConfig::RewardedBoosterAmount; }

    // The current level's; empty or null without one.

    std::vector<GamePiece*> CurrentGameAreaPieces() const;
    GamePiece* NextGamePiece() const;
    Camera* LevelCamera() const;

    static inline Event<> OnBoostersCreated;
    static inline Event<Booster, BoosterSpecs> OnBoosterInitialized;
    /// Used or cancelled; the text is a message for the player, or empty.
    static inline Event<Booster, BoosterSpecs, std::string> OnBoosterDispose;
    /// Half a second after a use: where it acted, whether to save, and whether it changed the board.
    static inline Event<Booster, std::optional<Vec2>, bool, bool> OnEffectComplete;
    /// The level camera's position, whether the board is to be dimmed, for which booster, and whether at once.
    static inline Event<Vec2, bool, BoosterSpecs, bool> OnBlackScreenValuesUpdated;

private:
    void DisposeActiveBooster();
    void OnBoosterInitialize(BoosterBase& booster);
    void OnBoosterExecute(const BoosterBase& booster, std::optional<Vec2> position, bool save);
    void OnBoosterDisposed(const BoosterBase& booster, const std::string& message);
    void UpdateBlackScreen(bool open, const BoosterSpecs& specs) const;
    void AnnounceAmount(Booster booster) const;

    Handle<MergeLevel> _currentLevel;
    BoosterSystemConfig _boosterSystemConfig;
    std::vector<std::unique_ptr<BoosterBase>> _availableBoosters;
    BoosterBase* _initializedBooster = nullptr;
};

}  // namespace od
