/*
 * Confirms a grant only from its callback, which holds copies of `meta` and `diff`.
 */
#include "app/signals/item_signals.hpp"

namespace od {

void EarnAndConfirm(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
    Send<ConsumableEarned>(meta, diff, [meta, diff](bool granted) {
        if (granted) Send<ConsumableEarnedGiven>(meta, diff);
    });
}

}  // namespace od
