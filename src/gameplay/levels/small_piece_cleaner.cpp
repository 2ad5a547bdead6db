/*
 * Takes the lowest-index pieces out of the caller's list at a fixed pace, with physics off for all
 * of them until the last has gone. One rule decides both the preview and the real clearing, so the
 * two agree while the settings and the list stay the same. The routine works on the caller's own
 * vector across its waits, so that vector must outlive the clearing.
 */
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

std::vector<GamePiece*> SmallPieceCleaner::PiecesToClear(std::vector<GamePiece*> pieces) const {
    std::ranges::stable_sort(pieces, {}, &GamePiece::DataIndex);
    std::vector<GamePiece*> taken;
    while (TakesSmallest(pieces, static_cast<int>(taken.size()))) {
        taken.push_back(pieces.front());
        pieces.erase(pieces.begin());
    }
    return taken;
}

bool SmallPieceCleaner::TakesSmallest(const std::vector<GamePiece*>& pieces, int removed) const {
    using Config = OrchardropRemoteConfig;
    // Leaves the minimum on the board: with 2, a third piece can go but the last two stay. The
    // floor of 0 also keeps `front()` from being reached on an empty list.
    if (std::ssize(pieces) <= std::max(Config::ClearSmallPiecesMinCount, 0)) return false;
    // With a minimum index of 3 and an object count of 10, the first ten go whatever their index,
    // and after them only pieces up to index 3.
    return pieces.front()->DataIndex() <= _minIndex || removed < Config::ClearSmallPiecesObjectCount;
}

Routine SmallPieceCleaner::ClearingRoutine(std::vector<GamePiece*>* pieces) {
    _isClearing = true;
    for (GamePiece* piece : *pieces) piece->DisablePhysics();

    for (int removed = 0; TakesSmallest(*pieces, removed); ++removed) {
        GamePiece& smallest = *pieces->front();
        // Leaves the list before it goes back to the pool, so the list holds no returned piece
        // during the wait.
        pieces->erase(pieces->begin());
        Pop(smallest);
        co_await Seconds(kSecondsBetweenPops);
    }

    for (GamePiece* piece : *pieces) piece->EnablePhysics();
    _isClearing = false;
    OnSmallPiecesCleared.Raise();
}

}  // namespace od
