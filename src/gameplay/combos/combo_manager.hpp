#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scope.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class ComboGiftBarRenderer;
class ComboGiftSystem;
class ComboRenderer;

struct ComboSystemRemoteSettings {
    static constexpr const char* kDefaultDurations = "1";
    static constexpr const char* kDefaultEarnings = "10,15,20";

    /// Comma-separated, entry k holding after the k-th counted merge of a chain and the last one from there on: the
    /// seconds within which the next merge counts, and what it is worth.
    OD_REMOTE_KEY(std::string, ComboDurations, kDefaultDurations);
    OD_REMOTE_KEY(std::string, ComboEarnings, kDefaultEarnings);
    /// 1 counts merges that follow each other within a time window; any other value switches combos off.
    OD_REMOTE_KEY(int, ComboSystemType, 1);
    OD_REMOTE_KEY(bool, ComboSystemRendererEnabled, true);
    /// How many merges a chain needs to be praised.
    OD_REMOTE_KEY_WITHIN(int, MinimumComboForTextFeedback, 0, sdk::kNoMost, 3);
};

/// Counts the merges of a chain. The first one only begins it.
class ComboManager : public Scope {
public:
    ComboManager();
    ~ComboManager() override;

    /// At every merge. Answers what it is worth if it counts as a combo.
    virtual std::optional<int> Trigger() = 0;
    /// Ends the chain.
    virtual void Interrupt();

    /// The counted merges of the running chain.
    int CurrentCombo() const { return _currentComboIndex; }
    /// Falls from 1 to 0 while a window is open.
    float ComboDurationRatio() const { return _comboDurationRatio; }

    /// Ignored while the remote configuration has the renderer off.
    void SetRenderer(ComboRenderer& renderer);
    void SetGiftSystem(std::unique_ptr<ComboGiftSystem> giftSystem);
    void SetGiftRenderer(ComboGiftBarRenderer& bar);

protected:
    /// Counts one merge and shows it.
    void FireCombo();

    float _comboDurationRatio = 0;

private:
    int _currentComboIndex = 0;
    Handle<ComboRenderer> _renderer;
    std::unique_ptr<ComboGiftSystem> _comboGiftSystem;
};

/// The kind that the remote configuration asks for, or none.
std::unique_ptr<ComboManager> MakeComboManager(ComboRenderer& renderer);

}  // namespace od
