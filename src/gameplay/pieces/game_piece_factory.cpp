/*
 * Keeps the chosen piece set and dresses pieces from the pool in it. A change of the set or of the
 * next index goes through `FireNextPieceChanged`, which sends the sprites for the pair. Choosing a
 * set here does not touch pieces already made; `Reskin` does that, one piece at a time.
 */
#include "gameplay/pieces/game_piece_factory.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/faces/emotion_library.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"

namespace od {

void GamePieceFactory::OnCreate() {
    // Set before listening, since the handler looks the index up in it.
    _container = &Use<GamePieceFactoryData>().GetContainer(Use<BoardFeatures>().currentSkinId());
    Listen<NextPieceIndexChanged>([this](int index) {
        _nextPieceIndex = index;
        FireNextPieceChanged();
    });
}

void GamePieceFactory::UpdateContainerById(const std::string& id) {
    _container = &Use<GamePieceFactoryData>().GetContainer(id);
    FireNextPieceChanged();
    Use<BoardFeatures>().storeSkinId(id);
}

void GamePieceFactory::UpdateContainerByIndex(int index) {
    _container = &Use<GamePieceFactoryData>().GetContainer(index);
    FireNextPieceChanged();
}

void GamePieceFactory::FireNextPieceChanged() const {
    // Checked before the visuals are fetched, because those clamp: the initial -1 would otherwise
    // be announced as piece 0.
    if (!_container->GetPieceByIndex(_nextPieceIndex)) return;
    const PieceVisuals next = GetItemVisualByIndex(_nextPieceIndex);
    Send<NextPieceChanged>(next.sprite, next.faceSprite);
}

GamePiece& GamePieceFactory::CreateByIndex(int index) const {
    GamePiece& piece = GamePiecePool::Instance()->GetPiece();
    piece.UpdateData(*_container, index, groupScaleFactor);
    return piece;
}

void GamePieceFactory::UpdateGamePieceByIndex(GamePiece& piece, int index) const {
    if (_container->GetPieceByIndex(index)) piece.UpdateData(*_container, index, groupScaleFactor);
}

void GamePieceFactory::UpdatePieceAsRainbow(GamePiece& piece) const {
    piece.UpdateAsRainbow(*_container, groupScaleFactor);
}

void GamePieceFactory::Reskin(GamePiece& piece) const {
    if (piece.IsRainbow()) {
        UpdatePieceAsRainbow(piece);
    } else {
        // Piece 10 becomes piece 7 in a set of 8. Without the limit the update would ignore the
        // index and leave the old look.
        UpdateGamePieceByIndex(piece, std::min(piece.DataIndex(), MaxIndex()));
    }
}

PieceVisuals GamePieceFactory::GetItemVisualByIndex(int index) const {
    const GamePieceData& piece = _container->pieces[std::clamp(index, 0, MaxIndex())];
    const Sprite face = _container->isFaceEnabled ? Use<EmotionLibrary>().GetDefaultFace(piece.index) : Sprite();
    return {piece.sprite, face, piece.color};
}

}  // namespace od
