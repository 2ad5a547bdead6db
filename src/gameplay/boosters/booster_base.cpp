/*
 * Holds the boosters and the signals that mark their lives. Initialize returns without a signal if
 * the level cannot take the booster now; otherwise it announces the start. The work is then
 * reported through FireExecute, and Dispose takes back whatever is left over and announces the
 * end. The hammer waits for a target and strikes after a delay, while the rainbow changes the
 * current piece at once and is confirmed later through SupportFunction.
 */
#include "gameplay/boosters/booster_base.hpp"

#include "engine/core/log.hpp"
#include "gameplay/board/board_camera.hpp"
#include "gameplay/boosters/booster_animation.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/effects/particle_manager.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {
namespace {

/// Breaks the piece that the player picks.
class HammerBooster final : public BoosterBase {
public:
    using BoosterBase::BoosterBase;

    void Initialize(MergeLevel& level, const BoosterUsageParameters& request) override {
        if (!level.CanDrop() || level.CurrentGameState() == GameState::StageChanging) return;
        _level = level;
        _initializePosition = request.initializePosition;
        FireInitialize();
        // With nothing to strike, listeners get the start and the end one after the other.
        if (level.GamePiecesInUse().empty()) Dispose();
    }

    void Execute(GamePiece& target) override {
        // No longer ready from the moment a target is taken, though the end is announced after the
        // swing.
        _isReady = false;
        _target = &target;
        target.SetOutline(true);
        target.Brace(kSecondsToHit);
        // Without a button position the hammer starts at the piece itself.
        const Vec2 start = _initializePosition.value_or(target.Position());
        BoosterAnimationController::Instance()->PlayBoosterFx(Booster::Hammer, start, target.Position());
        Restart(_swing, Swing());
    }

    void Dispose() override {
        _swing.Stop();
        // The target is forgotten as it is read, so a second call leaves the outline alone. The
        // piece may also have gone by now, hence the check.
        if (GamePiece* piece = std::exchange(_target, nullptr).Get()) piece->SetOutline(false);
        FireDispose();
    }

private:
    static constexpr float kSecondsToHit = 0.9f;

    Routine Swing() {
        // Real time, like the animation, so the blow and the picture agree even when game time is
        // slowed.
        co_await RealSeconds(kSecondsToHit);
        // The piece is looked up again because it may have vanished during the wait. If it has, or
        // may not be broken, the booster ends without reporting a use.
        if (GamePiece* piece = _target.Get(); piece && CanBreak(*piece)) Hit(*piece);
        Dispose();
    }

    /// The board goes on during the swing, and a stage change may need the very piece as its key.
    bool CanBreak(const GamePiece& piece) const {
        return &piece != _level->CurrentPiece() && _level->CurrentGameState() != GameState::StageChanging;
    }

    void Hit(GamePiece& piece) {
        constexpr float kShakeStrength = 0.12f, kShakeSeconds = 0.2f;
        MultipleParticleSystemParent* effect = ParticleManager::Instance()->GetParticle(ParticleEnums::HammerFx);
        if (!effect) return;
        // Copied while the piece is whole, because the report after Break still needs the place.
        // The smash effect likewise reads the piece before it breaks.
        const Vec2 position = piece.Position();
        effect->Play({.offset = position});
        GamePieceParticlePoolController::Instance()->PlaySmash(piece);
        _level->CameraRig().Shake(kShakeStrength, kShakeSeconds);
        piece.Break();
        FireExecute(position, true);
    }

    Handle<MergeLevel> _level;
    std::optional<Vec2> _initializePosition;
    PieceRef _target;
    RoutineHandle _swing;
};

/// Makes the piece to drop a rainbow piece. It is paid for only when that piece is dropped.
class RainbowBooster final : public BoosterBase {
public:
    using BoosterBase::BoosterBase;

    void Initialize(MergeLevel& level, const BoosterUsageParameters& /*request*/) override {
        if (!level.CanDrop()) return;
        // Read before the change below, which replaces what the piece is.
        const int index = level.CurrentPiece()->DataIndex();
        // On refusal nothing has been stored, so a later Dispose has nothing to restore.
        if (!level.SetCurrentPieceAsRainbow()) return;
        _level = level;
        _indexToRestore = index;
        FireInitialize();
    }

    void SupportFunction() override {
        // Must come before Dispose, which would otherwise turn the piece back although the rainbow
        // has been used.
        _indexToRestore.reset();
        FireExecute(std::nullopt, false);
        Dispose();
    }

    void Dispose() override {
        const std::optional<int> index = std::exchange(_indexToRestore, std::nullopt);
        // Reached with an index when the booster is given up: a piece that had index 2 gets index
        // 2 back. A repeated call finds no index.
        if (index && _level) _level->ResetRainbowPiece(*index);
        FireDispose();
    }

private:
    Handle<MergeLevel> _level;
    std::optional<int> _indexToRestore;
};

/// Has no effect on the board and no stock.
class ShuffleBooster final : public BoosterBase {
public:
    using BoosterBase::BoosterBase;

    void Initialize(MergeLevel& /*level*/, const BoosterUsageParameters& request) override {
        Log::Info("ShuffleBooster initialized");
        FireInitialize();
        // When not used instantly, it stays initialized until something disposes of it.
        if (!request.isInstantUsing) return;
        Log::Info("ShuffleBooster executed");
        FireExecute(std::nullopt, true);
        Dispose();
    }

    void Dispose() override {
        Log::Info("ShuffleBooster Disposed");
        FireDispose();
    }
};

}  // namespace

void BoosterBase::FireInitialize() {
    // Set before the signal, so listeners already find the booster ready.
    _isReady = true;
    onBoosterInitialize.Raise(this);
}

void BoosterBase::FireExecute(std::optional<Vec2> position, bool save) {
    onBoosterExecute.Raise(this, position, save);
}

void BoosterBase::FireDispose(const std::string& message) {
    // Cleared first, so listeners to the end no longer see a ready booster.
    _isReady = false;
    onBoosterDispose.Raise(this, message);
}

// The result is null for None, so a caller has to check it. The data moves into the booster after
// its kind has been read.
std::unique_ptr<BoosterBase> MakeBooster(BoosterData data) {
    switch (data.specs.booster) {
        case Booster::Shuffle: return std::make_unique<ShuffleBooster>(std::move(data));
        case Booster::Hammer: return std::make_unique<HammerBooster>(std::move(data));
        case Booster::Rainbow: return std::make_unique<RainbowBooster>(std::move(data));
        case Booster::None: break;
    }
    return nullptr;
}

}  // namespace od
