#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gameplay/gameplay_signals.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {

/// What the board last announced.
struct BoardSituation {
    GameState state = GameState::Idle;
    std::vector<PieceRef> pieces;
};

/// Says when a piece feels one emotion.
class EmotionRule {
public:
    enum class Verdict {
        /// The rule does not apply now.
        Silent,
        /// The face should be chosen again, from what the other rules say.
        Refresh,
        Met,
        NotMet,
    };

    virtual ~EmotionRule() = default;
    virtual Verdict Control(const GamePiece& piece, const BoardSituation& board) const = 0;

    /// By the name of its class, such as "SadEmotionRule"; null for any other name.
    static std::unique_ptr<EmotionRule> Create(std::string_view name);
};

}  // namespace od
