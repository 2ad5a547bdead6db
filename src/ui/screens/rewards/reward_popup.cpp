/*
 * Puts a popup's rewards on show as pooled icons and later hands the same rewards on as signals.
 * Setup merges the list, keeps it, and takes one hidden icon from the pool for each entry; Animate
 * then shows the icons and spreads them over a formation. Confirm gives the icons back and sends
 * what Setup kept, so the icons and the signals always come from the same merged list. The pool is
 * made in OnCreate, which has to run before Setup.
 */
#include "ui/screens/rewards/reward_popup.hpp"

#include <algorithm>

#include "ui/framework/theme/elements.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/screens/rewards/formation_provider.hpp"

namespace od {
namespace {

using Rewards = std::vector<ConsumableRewardSignalMeta>;

constexpr std::size_t kMaxIdleItems = 9;
constexpr float kFlySeconds = 0.5f;

/// In order of first appearance. Lives and minutes of unlimited lives stay apart.
Rewards Merged(const Rewards& rewards) {
    // Amounts of 5, 2 and 3 with one item and count type become a single entry of 10. That entry
    // keeps the other fields of the first meta, and those of the later ones are dropped.
    Rewards merged;
    for (const ConsumableRewardSignalMeta& meta : rewards) {
        const ConsumableRewardData& reward = meta.rewardData;
        const auto same = std::ranges::find_if(merged, [&reward](const ConsumableRewardSignalMeta& other) {
            return other.rewardData.itemType == reward.itemType && other.rewardData.countType == reward.countType;
        });
        if (same == merged.end()) {
            merged.push_back(meta);
        } else {
            same->rewardData.AddAmount(reward.amount);
        }
    }
    return merged;
}

}  // namespace

RewardItemContainer::RewardItemContainer() = default;
RewardItemContainer::~RewardItemContainer() = default;

void RewardItemContainer::OnCreate() {
    _rewardItemPool = std::make_unique<RewardItemPool>(GetNode(), FormationProvider::kItemSize, kMaxIdleItems);
}

void RewardItemContainer::Setup(const Rewards& rewards) {
    ReleaseItems();
    _consumableRewardSignalMetas = Merged(rewards);
    for (const ConsumableRewardSignalMeta& meta : _consumableRewardSignalMetas) {
        RewardItemWidget& item = _rewardItemPool->Get();
        item.SetData(meta.rewardData);
        item.GetNode().SetActive(false);
        _rewardItems.emplace_back(item);
    }
}

void RewardItemContainer::Animate(Vec2 origin) {
    const auto count = static_cast<int>(_rewardItems.size());
    if (count == 0) return;
    // The lookup counts from zero, so three icons ask for entry 2. Without a formation the icons
    // stay hidden, yet Confirm still sends their rewards.
    const FormationData* formation = FormationProvider::Default().GetFormationDataByRewardCount(count - 1);
    if (!formation) return;
    for (int index = 0; const Handle<RewardItemWidget>& item : _rewardItems) {
        // Each icon starts a little later than the one before: with four, the staggers are 0,
        // 0.25, 0.5 and 0.75.
        const float stagger = static_cast<float>(index) / static_cast<float>(count);
        item->GetNode().SetActive(true);
        const Vec2 place = GetNode().ToWorld(formation->GetPosition(index++));
        item->PlayAnimation({}, origin, place, formation->itemScale, kFlySeconds, stagger);
    }
}

void RewardItemContainer::Confirm(const DiffInfo& diff) {
    ReleaseItems();
    // The list is emptied before anything is sent, so a second Confirm without a new Setup sends
    // nothing.
    const Rewards rewards = std::exchange(_consumableRewardSignalMetas, {});
    for (const ConsumableRewardSignalMeta& meta : rewards) Send<ConsumableEarnedGiven>(meta, diff);
    if (!rewards.empty()) Send<EnqueueRunRewards>();
}

void RewardItemContainer::ReleaseItems() {
    for (const Handle<RewardItemWidget>& item : std::exchange(_rewardItems, {})) _rewardItemPool->Release(*item);
}

RewardItemContainer& AddRewardItemContainer(Node& parent, Vec2 center) {
    // The box has no size and is shifted by the formation's centre, so that the formation's own
    // coordinates end up around `center`.
    const theme::Box box{center - FormationProvider::kCenter, {}};
    return theme::AddBox(parent, "rewardItemContainer", box).Add<RewardItemContainer>();
}

}  // namespace od
