#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "gameplay/pieces/game_piece.hpp"

namespace od {

/// Owns every piece, under its node, and keeps a few idle ones to use again.
class GamePiecePool final : public Component, public Singleton<GamePiecePool> {
public:
    static constexpr std::size_t kMaxIdlePieces = 10;

    void OnCreate() override;

    /// Active and reset, with its physics off.
    GamePiece& GetPiece();
    /// Harmless for a piece that is back already.
    void ReturnPiece(GamePiece& piece);
    void ReturnAllPieces();
    const std::vector<GamePiece*>& GamePiecesInUse() const { return _gamePiecesInUse; }

private:
    struct IdlePiece {
        GamePiece* piece;
        std::int64_t returnFrame;
    };

    std::vector<GamePiece*> _gamePiecesInUse;
    /// Longest idle first.
    std::deque<IdlePiece> _idlePieces;
};

}  // namespace od
