#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/render/sprite.hpp"
#include "gameplay/pieces/generic_ease.hpp"

namespace od {

/// One kind of piece in a set.
struct GamePieceData {
    std::string name;
    Sprite sprite;
    Color color;
    int index = 0;
};

/// The piece that merges with any other.
struct RainbowData {
    /// It is as large and heavy as the piece of this index.
    int index = 0;
    Sprite sprite;
    Gradient color;

    static RainbowData Read(const Data& data);
};

/// A set of pieces, from a file in `assets/data/pieces/`.
struct GamePieceDataContainer {
    std::string id;
    std::string name;
    /// By index, smallest first; never empty.
    std::vector<GamePieceData> pieces;
    float scale = 1;
    float colliderRadius = 0.5f;
    /// The shop shows higher ones first.
    int priority = 0;
    RainbowData rainbowData;
    bool isFaceEnabled = false;

    int PieceCount() const { return static_cast<int>(pieces.size()); }
    int MaxIndex() const { return PieceCount() - 1; }
    /// Null outside the set.
    const GamePieceData* GetPieceByIndex(int index) const;
    std::vector<Sprite> GetSpritesAlloc() const;
};

/// The catalogue of piece sets: `Use<GamePieceFactoryData>()`.
class GamePieceFactoryData {
public:
    GamePieceFactoryData();

    /// Never empty.
    const std::vector<GamePieceDataContainer>& Containers() const { return _containers; }
    /// The first set, with an error, for a position outside the list.
    const GamePieceDataContainer& GetContainer(int index) const;
    /// The first set for an unknown id.
    const GamePieceDataContainer& GetContainer(std::string_view id) const;
    /// -1 for an unknown id.
    int GetContainerIndex(std::string_view id) const;
    /// Highest priority first.
    std::vector<const GamePieceDataContainer*> GetContainersOrdered() const;

    int GetMaximumPieceCount() const;
    /// Indexes below this exist in every set.
    int GetMinimumPieceCount() const;
    /// A zero for each index of the largest set, and one more for merges of its two largest pieces.
    std::vector<int> NewPieceCounters() const;
    /// Null for an ease that is not custom.
    const Curve* GetCustomEaseCurve(GenericEase ease) const;

private:
    std::vector<GamePieceDataContainer> _containers;
    std::map<GenericEase, Curve> _customEaseCurves;
};

}  // namespace od
