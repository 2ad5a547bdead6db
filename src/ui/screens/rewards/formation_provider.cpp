/*
 * Reads reward formations from data and turns an icon's index into its place on one of several
 * stacked arcs. The set is loaded once and then looked up by the number of icons less one.
 */
#include "ui/screens/rewards/formation_provider.hpp"

#include <numeric>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"

namespace od {

FormationData FormationData::Read(const Data& data) {
    // Supplies the value for each key that the data leaves out; the columns have no such fallback.
    const FormationData usual;
    return {
        .columns = data["columns"].As<std::vector<int>>(),
        .angleBetweenItems = data.Or("angleBetweenItems", usual.angleBetweenItems),
        .horizontalRadius = data.Or("horizontalRadius", usual.horizontalRadius),
        .verticalRadius = data.Or("verticalRadius", usual.verticalRadius),
        .verticalRadiusDistanceOnLines = data.Or("verticalRadiusDistanceOnLines", usual.verticalRadiusDistanceOnLines),
        .itemScale = data.Or("itemScale", usual.itemScale)};
}

Vec2 FormationData::GetPosition(int index) const {
    float lineY = 0;
    for (const int count : columns) {
        if (index < count) {
            // Steps from the line's middle: three icons give -1, 0 and 1, four give -1.5, -0.5,
            // 0.5 and 1.5.
            const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
            const Vec2 direction = Vec2(0, 1).Rotated(fromMiddle * angleBetweenItems);
            return direction * Vec2(horizontalRadius, verticalRadius) + Vec2(0, lineY);
        }
        // What is left is the index within the next line. With columns 3 and 2, index 4 becomes 1
        // on the second line, which the default spacing raises by 150.
        index -= count;
        lineY += verticalRadiusDistanceOnLines;
    }
    return {};
}

void FormationData::PrintPositions() const {
    const int count = std::reduce(columns.begin(), columns.end());
    for (int index = 0; index < count; ++index) {
        const Vec2 position = GetPosition(index);
        Log::Info("({:.2f}, {:.2f})", position.x, position.y);
    }
}

const FormationProvider& FormationProvider::Default() {
    static const FormationProvider provider{Data::Load("rewards/formations").As<std::vector<FormationData>>()};
    return provider;
}

const FormationData* FormationProvider::GetFormationDataByRewardCount(int index) const {
    if (index < 0) {
        Log::Error("Reward count is less than 0: {}", index);
    } else if (index >= std::ssize(formations)) {
        Log::Error("Reward count is more than formations count: {} >= {}", index, formations.size());
    } else {
        // Points into the vector, so it holds only while the formations are left unchanged.
        return &formations[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

}  // namespace od
