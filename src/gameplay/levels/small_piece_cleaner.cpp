#include "gameplay/levels/small_piece_cleaner.hpp"

#include <algorithm>

#include "app/audio/audio_enum.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"

namespace od {
namespace {

constexpr float kSecondsBetweenPops = 0.1f;

void Pop(GamePiece& piece) {
    GamePieceParticlePoolController::Instance()->PlayRevive(piece);
    GamePiecePool::Instance()->ReturnPiece(piece);
    HapticHelper::Play(HapticType::LightImpact);
    PlaySound(AudioEnum::PopAfterRevive);
}

}  // namespace

bool SmallPieceCleaner::ClearSmallPieces(std::vector<GamePiece*>& pieces) {
    if (_isClearing) return false;
    std::ranges::stable_sort(pieces, {}, &GamePiece::DataIndex);
    Start(ClearingRoutine(&pieces));
    return true;
}

Routine SmallPieceCleaner::ClearingRoutine(std::vector<GamePiece*>* pieces) {
    using Config = OrchardropRemoteConfig;
    _isClearing = true;
    for (GamePiece* piece : *pieces) piece->DisablePhysics();

    for (float removed = 0; std::ssize(*pieces) > std::max(Config::ClearSmallPiecesMinCount, 0); ++removed) {
        GamePiece& smallest = *pieces->front();
        if (smallest.DataIndex() > _minIndex && removed >= Config::ClearSmallPiecesObjectCount) break;
        pieces->erase(pieces->begin());
        Pop(smallest);
        co_await Seconds(kSecondsBetweenPops);
    }

    for (GamePiece* piece : *pieces) piece->EnablePhysics();
    _isClearing = false;
    OnSmallPiecesCleared.Raise();
}

}  // namespace od
