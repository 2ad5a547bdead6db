/*
 * Carries the heading, the rewards to show and the diff info into a reward popup; all three may be
 * left empty.
 */
#pragma once

#include <string>
#include <vector>

#include "app/signals/item_signals.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct RewardPopupProperties : WindowProperties {
    explicit RewardPopupProperties(std::string heading = {}, std::vector<ConsumableRewardSignalMeta> metas = {},
                                   DiffInfo diff = {})
        : title(std::move(heading)), consumableMetas(std::move(metas)), diffInfo(std::move(diff)) {}

    std::string title;
    std::vector<ConsumableRewardSignalMeta> consumableMetas;
    // Goes out with every reward when the popup is closed.
    DiffInfo diffInfo;
};

}  // namespace od
