#pragma once

#include <memory>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class MergePieceComboRenderer;

struct ComboSystemRemoteSettings {
    /// 1 counts merges that follow each other within a time window; any other value switches combos off.
    OD_REMOTE_KEY(int, ComboSystemType, 1);
    OD_REMOTE_KEY(bool, ComboSystemRendererEnabled, true);
};

/// Counts the merges of a chain.
class ComboManager {
public:
    virtual ~ComboManager() = default;

    /// At every merge; true when it counts as a combo.
    virtual bool Trigger() = 0;
    /// The counted merges of the running chain.
    virtual int CurrentCombo() const = 0;
    /// Falls from 1 to 0 while a window is open.
    virtual float ComboDurationRatio() const = 0;
};

/// The kind that the remote configuration asks for, or none.
std::unique_ptr<ComboManager> MakeComboManager(MergePieceComboRenderer& renderer);

}  // namespace od
