#pragma once

#include <optional>
#include <string>

#include "app/ads/ad_requests.hpp"
#include "app/items/diff_info.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {

class CanvasGroup;
class LayoutElement;

/// The button that spends a ticket, with the player's count on its corner.
class SkipItButton final : public CustomButtonWithText {
public:
    using CustomButtonWithText::CustomButtonWithText;
    void UpdateAmount();
    void OnCreate() override;

private:
    Handle<Text> _amountText;
};

/// Offers something for a ticket while the player holds one ("skipItButton"), and else for an advert
/// ("rewardedButton"). Both buttons fill its node.
///
///     _skipIt = AddSkipItWidget(panel, "skipItWidget", {{0, -380}, kMainButton}, "Fail/Continue");
///     _skipIt->SetData(GetScreenId(), {DiffReason::level_fail, DiffReasonAction::skip_it}, origin);
///     Listen(_skipIt->OnResult, [this](bool success) { ... });
///     _skipIt->Show();  // at every opening
class SkipItWidget final : public Component {
public:
    /// Must come before the first click.
    void SetData(ScreenId screenId, DiffInfo diffInfo, RewardedAdOrigin rewardedAdOrigin);
    void SetDiffInfo(DiffInfo diffInfo) { _diffInfo = std::move(diffInfo); }
    /// The caption of both buttons.
    void SetText(const std::string& text);
    void SetTerm(const std::string& term, const TermParameters& parameters = {});
    /// Chooses the button. A grant of tickets does so too; a spend does not.
    void Show();

    bool Interactable() const;
    void SetInteractable(bool interactable);

    void OnCreate() override;
    void OnEnable() override;

    /// Once for each click: whether a ticket was spent or the advert watched.
    Event<bool> OnResult;

private:
    void SkipItButton_OnClicked();
    void RewardedButton_OnClicked();

    Handle<SkipItButton> _skipItButton;
    Handle<CustomRewardedButton> _rewardedButton;
    Handle<CanvasGroup> _canvasGroup;
    ScreenId _screenId = ScreenId::None;
    DiffInfo _diffInfo;
    /// Empty until `SetData`.
    std::optional<RewardedAdOrigin> _rewardedAdOrigin;
};

SkipItWidget& AddSkipItWidget(Node& parent, std::string name, const theme::Box& box, const std::string& term);

/// A badge for a button that does its own spending: the ticket count, or else the advert sign.
class SkipItInfoOnlyWidget final : public Component {
public:
    static constexpr Vec2 kSize{104, 60};

    void Show();

    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<Node> _skipItArea;
    Handle<Text> _skipItAmountText;
    Handle<LayoutElement> _countWidth;
    Handle<Node> _rewardArea;
};

SkipItInfoOnlyWidget& AddSkipItInfoOnlyWidget(Node& parent, std::string name, Vec2 at,
                                              Vec2 anchorPoint = anchor::kTopRight);

}  // namespace od
