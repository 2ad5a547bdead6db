/*
 * Lends pieces out and takes them back, listing each one in use until its return. A piece is reset
 * and given the current physics values before its node goes active.
 */
#include "gameplay/pieces/game_piece_pool.hpp"

#include "app/signals/app_signals.hpp"
#include "gameplay/orchardrop_remote_config.hpp"

namespace od {
namespace {

void SetPhysicalAttributes(GamePiece& piece) {
    using Config = OrchardropRemoteConfig;
    piece.SetPhysicalAttributes({Config::Friction, Config::Bounciness}, Config::AngularDrag, Config::Drag);
}

}  // namespace

void GamePiecePool::OnCreate() {
    Listen<RemoteConfigFetched>([this] {
        for (GamePiece* piece : _gamePiecesInUse) SetPhysicalAttributes(*piece);
    });
}

// The front has been idle longest, so if it came back in this frame, the others did too and a new
// piece is made.
GamePiece& GamePiecePool::GetPiece() {
    GamePiece* piece = nullptr;
    // One that came back in this frame may still have contacts of its last life waiting for it.
    if (!_idlePieces.empty() && _idlePieces.front().returnFrame != Time::Frame()) {
        piece = _idlePieces.front().piece;
        _idlePieces.pop_front();
    } else {
        piece = &GetNode().AddChild("Piece", false).Add<GamePiece>();
    }
    _gamePiecesInUse.push_back(piece);
    piece->OnTakeFromPool();
    SetPhysicalAttributes(*piece);
    piece->GetNode().SetActive(true);
    return *piece;
}

void GamePiecePool::ReturnPiece(GamePiece& piece) {
    // A piece not in use is ignored, so it cannot enter the idle queue twice.
    if (std::erase(_gamePiecesInUse, &piece) == 0) return;
    piece.OnReturnPool();
    piece.GetNode().SetActive(false);
    if (_idlePieces.size() < kMaxIdlePieces) {
        _idlePieces.push_back({&piece, Time::Frame()});
    } else {
        piece.GetNode().Destroy();
    }
}

// `ReturnPiece` erases from the list, so this takes the front until none is left instead of
// iterating.
void GamePiecePool::ReturnAllPieces() {
    while (!_gamePiecesInUse.empty()) ReturnPiece(*_gamePiecesInUse.front());
}

}  // namespace od
