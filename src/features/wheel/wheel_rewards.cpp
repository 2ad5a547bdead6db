/*
 * Turns configured wheels into drawn ones and picks the winning slice by weight. Read refuses a
 * wheel by the same TotalWeight rule that CanSpin applies to a drawn one, and drawing copies the
 * weights unchanged, so a wheel that was read can also be spun.
 */
#include "features/wheel/wheel_rewards.hpp"

#include <fmt/core.h>

#include <limits>

#include "engine/core/modulo.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

/// 0 for a wheel that cannot be spun.
int TotalWeight(const auto& pieces) {
    if (pieces.size() > WheelRewardRemoteData::kMaxPieces) return 0;
    // Summed in 64 bits, so that up to 16 large weights cannot overflow before the total is
    // compared with the largest int.
    std::int64_t total = 0;
    for (const auto& piece : pieces) {
        if (piece.weight < 0) return 0;
        total += piece.weight;
    }
    return total > std::numeric_limits<int>::max() ? 0 : static_cast<int>(total);
}

}  // namespace

WheelPieceRemoteData WheelPieceRemoteData::Read(const Data& data) {
    return {ConsumableRewardRemoteData::Read(data), data.Or("rarity", WheelPieceRarity::Common)};
}

WheelRewardRemoteData WheelRewardRemoteData::Read(const Data& data) {
    WheelRewardRemoteData wheel{data["pieces"].As<std::vector<WheelPieceRemoteData>>()};
    if (TotalWeight(wheel.pieces) == 0) {
        data.Fail(fmt::format("needs 1 to {} pieces whose weights are not negative and not all 0", kMaxPieces));
    }
    return wheel;
}

WheelRewardSaveItem WheelRewardRemoteData::RemoteToSaveData() const {
    WheelRewardSaveItem wheel;
    for (const WheelPieceRemoteData& piece : pieces) {
        wheel.pieces.push_back(
            {piece.ToRewardData().amount, piece.weight, piece.itemType, piece.rarity, piece.countType});
    }
    return wheel;
}

WheelList WheelList::Read(const Data& data) {
    WheelList list{data.As<std::vector<WheelRewardRemoteData>>()};
    if (list.wheels.empty()) data.Fail("needs at least one wheel");
    return list;
}

// In a list of 3 wheels, 3 becomes 0 and -1 becomes 2, so a growing index keeps cycling. The list
// must not be empty, which Read ensures.
int WheelList::Wrap(int index) const {
    return Modulo(index, static_cast<int>(wheels.size()));
}

WheelRewardSaveItem WheelList::Prepare(int index) const {
    return wheels[static_cast<std::size_t>(Wrap(index))].RemoteToSaveData();
}

WheelDefaultSO WheelDefaultSO::Load() {
    const Data file = Data::Load("wheel/WheelDefault");
    return {file["freeRewards"].As<WheelList>(), file["rvRewards"].As<WheelList>()};
}

bool WheelSpinController::CanSpin(const WheelRewardSaveItem& wheel) {
    return TotalWeight(wheel.pieces) > 0;
}

// Call it only for a wheel that passes CanSpin. With weights 5, 0 and 3, a roll of 6 misses the
// first slice and drops to 1, misses the second, and wins at index 2. A slice of weight 0 never
// wins, as the roll does not fall below 0.
void WheelSpinController::CalculateReward(const WheelRewardSaveItem& wheel) {
    int roll = Rng().Range(0, TotalWeight(wheel.pieces));
    for (int index = 0; const WheelPieceSaveItem& piece : wheel.pieces) {
        if (roll < piece.weight) {
            _selectedPiece = piece;
            _rewardIndex = index;
            return;
        }
        roll -= piece.weight;
        ++index;
    }
}

}  // namespace od
