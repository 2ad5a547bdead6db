/*
 * Merges add to a saved progress amount, and each time it reaches the current level's threshold,
 * one level is announced and the threshold is paid off. Thresholds come from remote config or the
 * default list. Level and amount live in the global save, filled once from the older save.
 */
#include "gameplay/game_progress_manager.hpp"

#include <algorithm>

#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "gameplay/gameplay_signals.hpp"

namespace od {

void GameProgressManager::OnRemoteConfigLoaded() {
    const auto& remote = GameProgressRemoteConfigs::GameProgressLevelThresholds;
    // A threshold of 0 would keep the levelling loop from ending, and an empty list would leave no
    // entry to look up.
    if (!remote.empty() && std::ranges::min(remote) > 0) {
        _thresholds = remote;
    } else {
        Log::Warning("Remote GameProgressLevelThresholds needs positive numbers; using the default");
    }

    // A second transfer would overwrite newer progress with the old values.
    if (GlobalSaveData::isProgressSaveTransferred) return;
    GlobalSaveData::ProgressLevel.SetAmount(GameProgressSaveData::GameProgressLevel);
    GlobalSaveData::progressLevelAmount = GameProgressSaveData::GameProgressAmount;
    GlobalSaveData::isProgressSaveTransferred = true;
}

void GameProgressManager::Initialize() {
    Listen<UpdateGameProgress>([this](int amount) { UpdateLevelProgress(amount); });
    // Thresholds may have shrunk since the last save. A saved 25 against a threshold of 20 becomes
    // 19, so the next merge completes the level.
    if (GlobalSaveData::progressLevelAmount >= CurrentThreshold()) {
        GlobalSaveData::progressLevelAmount = CurrentThreshold() - 1;
    }
}

int GameProgressManager::GetProgressThresholdByLevel(int level) const {
    return _thresholds[std::clamp(level, 0, static_cast<int>(_thresholds.size()) - 1)];
}

int GameProgressManager::CurrentThreshold() const {
    return GetProgressThresholdByLevel(GlobalSaveData::ProgressLevel.AmountAsInt());
}

float GameProgressManager::CurrentProgressAmountNormalized() const {
    return static_cast<float>(*GlobalSaveData::progressLevelAmount) / static_cast<float>(CurrentThreshold());
}

void GameProgressManager::UpdateLevelProgress(int amount) {
    auto& progress = GlobalSaveData::progressLevelAmount;
    progress = SaturatingAdd(progress, amount);
    // With thresholds of 20, progress 15 plus 30 makes 45, which pays for two levels and leaves 5.
    // The threshold is read anew each round because it depends on the level.
    for (int threshold = CurrentThreshold(); progress >= threshold; threshold = CurrentThreshold()) {
        Send<ProgressEarned>({ProgressItemType::ProgressLevel, 1},
                             {DiffReason::level_progress, DiffReasonAction::level_progress});
        progress -= threshold;
        Send<ProgressLevelReached>(GlobalSaveData::ProgressLevel.AmountAsInt());
    }
    Send<GameProgressChanged>(GlobalSaveData::ProgressLevel.AmountAsInt(), progress, CurrentProgressAmountNormalized());
}

}  // namespace od
