#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace od {

class Data;

/// Where a number of reward icons stand: in lines, each an arc. Lengths are canvas pixels.
struct FormationData {
    /// Icons on each line.
    std::vector<int> columns;
    float angleBetweenItems = 15;
    float horizontalRadius = 200;
    float verticalRadius = 200;
    float verticalRadiusDistanceOnLines = 150;
    float itemScale = 1;

    static FormationData Read(const Data& data);

    /// In the icons' container. A line begins on the right; an index beyond all lines is at the origin.
    Vec2 GetPosition(int index) const;
    void PrintPositions() const;
};

/// A formation for each number of icons, from one up.
struct FormationProvider {
    // The game's formations are drawn for icons of this size, and lie within `kExtent` around `kCenter`.
    static constexpr Vec2 kItemSize{220, 220};
    static constexpr Vec2 kCenter{0, 200};
    static constexpr Vec2 kExtent{760, 520};

    std::vector<FormationData> formations;

    /// The game's own, for one to nine icons.
    static const FormationProvider& Default();

    /// The formation for `index` + 1 icons; null, with an error in the log, when there is none.
    const FormationData* GetFormationDataByRewardCount(int index) const;
};

}  // namespace od
