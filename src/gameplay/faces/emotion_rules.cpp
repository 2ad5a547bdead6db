/*
 * Each rule looks at one piece and the last known board and answers with a verdict, keeping
 * nothing between calls. Silent leaves the face alone, while the other verdicts ask for a new
 * choice. Some rules judge the piece's place among the others, some only how it came to be, and
 * one only the state of the board. Create turns a name from the data into a rule.
 */
#include "gameplay/faces/emotion_rules.hpp"

#include <algorithm>

#include "gameplay/board/board_layout.hpp"

namespace od {
namespace {

using Verdict = EmotionRule::Verdict;

Verdict MetIf(bool condition) {
    return condition ? Verdict::Met : Verdict::NotMet;
}

// References whose piece is gone are skipped, and so is the piece itself, which is normally in the
// list too.
template <class Predicate>
auto CountOthers(const GamePiece& piece, const BoardSituation& board, Predicate predicate) {
    return std::ranges::count_if(board.pieces, [&](const PieceRef& reference) {
        const GamePiece* other = reference.Get();
        return other && other != &piece && predicate(*other);
    });
}

/// On top of a high pile.
class AnxiousEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& piece, const BoardSituation& board) const override {
        constexpr float kHeightOverMiddle = 1;
        // A piece that is not on the board's list gets no verdict, so its face stays as it is.
        const bool isInPlay = std::ranges::find(board.pieces, &piece, &PieceRef::Get) != board.pieces.end();
        if (!isInPlay || board.state != GameState::Idle) return Verdict::Silent;
        const float y = piece.Position().y;
        // The comparison is strict, so two pieces at exactly the same height can both count as the
        // topmost.
        return MetIf(y > BoardHelper::BoxPositionY + kHeightOverMiddle &&
                     CountOthers(piece, board, [y](const GamePiece& other) { return other.Position().y > y; }) == 0);
    }
};

/// Buried at the bottom.
class SadEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& piece, const BoardSituation& board) const override {
        constexpr float kDepthUnderMiddle = 2.25f, kReachInRadii = 1.2f;
        if (board.state != GameState::Idle) return Verdict::Silent;
        // Only centres that are higher count. With radii of 0.5 and 1 the sideways reach is 1.2 *
        // 1.5 = 1.8.
        const auto liesOnIt = [&piece](const GamePiece& other) {
            const Vec2 offset = other.Position() - piece.Position();
            return offset.y > 0 && std::abs(offset.x) < kReachInRadii * (piece.Radius() + other.Radius());
        };
        // One piece on top is not enough; it takes at least two.
        return MetIf(piece.Position().y < BoardHelper::BoxPositionY - kDepthUnderMiddle &&
                     CountOthers(piece, board, liesOnIt) > 1);
    }
};

/// Heading for one of its kind.
class ExcitedEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& piece, const BoardSituation& board) const override {
        constexpr float kControlRadius = 3, kLeastCosine = 0.8f;
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.8
        // accepts a course up to about 37 degrees off the other piece. The reach grows with the
        // piece's scale.
        const auto isAhead = [&piece](const GamePiece& other) {
            const Vec2 offset = other.Position() - piece.Position();
            return other.DataIndex() == piece.DataIndex() && offset.Length() <= kControlRadius * piece.ScaleValue() &&
                   offset.Normalized().Dot(piece.Velocity().Normalized()) > kLeastCosine;
        };
        return MetIf(CountOthers(piece, board, isAhead) > 0);
    }
};

class HappyEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& piece, const BoardSituation& /*board*/) const override {
        return MetIf(piece.IsCreatedFromMerge());
    }
};

// A combo count of 1 is not enough; the second merge in a row is the first to count.
class ComboEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& piece, const BoardSituation& /*board*/) const override {
        return MetIf(piece.ComboCountAtCreation() > 1);
    }
};

// Adds no emotion of its own. Refresh only makes the controller choose again from what the other
// rules have offered.
class WorryEmotionRule final : public EmotionRule {
    Verdict Control(const GamePiece& /*piece*/, const BoardSituation& board) const override {
        return board.state == GameState::Idle ? Verdict::Refresh : Verdict::Silent;
    }
};

}  // namespace

std::unique_ptr<EmotionRule> EmotionRule::Create(std::string_view name) {
    if (name == "AnxiousEmotionRule") return std::make_unique<AnxiousEmotionRule>();
    if (name == "SadEmotionRule") return std::make_unique<SadEmotionRule>();
    if (name == "ExcitedEmotionRule") return std::make_unique<ExcitedEmotionRule>();
    if (name == "HappyEmotionRule") return std::make_unique<HappyEmotionRule>();
    if (name == "ComboEmotionRule") return std::make_unique<ComboEmotionRule>();
    if (name == "WorryEmotionRule") return std::make_unique<WorryEmotionRule>();
    return nullptr;
}

}  // namespace od
