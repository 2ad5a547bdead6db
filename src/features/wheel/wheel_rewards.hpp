#pragma once

#include <optional>
#include <vector>

#include "app/rewards/reward_remote_data.hpp"
#include "features/wheel/wheel_piece_save_item.hpp"

namespace od {

struct WheelPieceRemoteData : ConsumableRewardRemoteData {
    WheelPieceRarity rarity = WheelPieceRarity::Common;

    static WheelPieceRemoteData Read(const Data& data);
    bool operator==(const WheelPieceRemoteData&) const = default;
};

/// A wheel as it is configured, in slice order.
struct WheelRewardRemoteData {
    /// More slices could not be read on the wheel.
    static constexpr std::size_t kMaxPieces = 16;

    std::vector<WheelPieceRemoteData> pieces;

    /// A wheel that cannot be spun is a `DataError`.
    static WheelRewardRemoteData Read(const Data& data);
    /// Draws each slice's amount.
    WheelRewardSaveItem RemoteToSaveData() const;
    bool operator==(const WheelRewardRemoteData&) const = default;
};

/// The wheels that a player walks through, one a spin. Never empty.
struct WheelList {
    std::vector<WheelRewardRemoteData> wheels;

    static WheelList Read(const Data& data);
    /// Any number as a position in the list.
    int Wrap(int index) const;
    WheelRewardSaveItem Prepare(int index) const;
};

/// The built-in lists.
struct WheelDefaultSO {
    WheelList freeRewards;
    WheelList rvRewards;

    static WheelDefaultSO Load();
};

/// Picks a slice by weight and remembers it.
class WheelSpinController {
public:
    /// Whether it fits the wheel's face and has a slice that can win.
    static bool CanSpin(const WheelRewardSaveItem& wheel);

    void CalculateReward(const WheelRewardSaveItem& wheel);
    /// Nothing before the first pick.
    const std::optional<WheelPieceSaveItem>& SelectedPiece() const { return _selectedPiece; }
    int RewardIndex() const { return _rewardIndex; }

private:
    std::optional<WheelPieceSaveItem> _selectedPiece;
    int _rewardIndex = 0;
};

}  // namespace od
