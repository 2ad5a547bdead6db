/*
 * Builds two widgets that switch between a ticket face and an advert face by the saved ticket
 * count, and runs the clicks of the first. Show reads the save and leaves exactly one face active;
 * it runs at creation and again whenever a grant of tickets is signalled while the widget is
 * enabled. A click on SkipItWidget ends in OnResult, directly for a ticket and through the
 * request's callback for an advert. SetData must have been called before a click, since both
 * handlers throw without an advert origin.
 */
#include "ui/screens/rewards/skip_it_widget.hpp"

#include <stdexcept>

#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/theme/controls.hpp"

namespace od {
namespace {

using namespace theme;

bool HasTicket() {
    return GlobalSaveData::SkipItTicket.CanUse(1);
}

/// What the info badge's count may take before it shrinks: two of the badges side by side under the boosters keep
/// apart.
constexpr float kWidestCount = 122;

std::string TicketCount() {
    return ShortAmount(GlobalSaveData::SkipItTicket.Amount());
}

// Calls `action` for grants of tickets only; other rewards pass by. The subscription belongs to
// `scope`, which for both callers is the one that lasts while they are enabled.
void OnTicketsGranted(Scope& scope, Action action) {
    scope.Listen<ConsumableEarnedGiven>(
        [action = std::move(action)](const ConsumableRewardSignalMeta& meta, const DiffInfo&) {
            if (meta.rewardData.itemType == ConsumableItemType::SkipItTicket) action();
        });
}

}  // namespace

void SkipItButton::OnCreate() {
    CustomButtonWithText::OnCreate();
    // Looked up before the tag is built, as the tag brings a second text that must not be taken
    // for the caption.
    SetLabel(*GetNode().GetInChildren<Text>());
    constexpr Vec2 kTag{96, 60};
    Node& tag = AddStrip(GetNode(), "amountTag", "theme/pill", {{-4, -6}, kTag, anchor::kTopRight}).GetNode();
    // A longer count stretches the tag towards the button's middle, keeping its right end in place.
    tag.SetPivot(anchor::kRight);
    tag.Add<RowLayout>(LinearLayoutSettings{.padding = {12, 0, 12, 0}});
    tag.Add<ContentSizeFitter>(FitAxes::Width);
    // A short count such as 3 would otherwise shrink the tag below its 96 units, since the fitter
    // sizes it by its content.
    tag.Add<LayoutElement>().width.min = kTag.x;
    _amountText = AddText(tag, "amountText", Wrapped(Plain(40), false), {{0, 1}, {kTag.x - 16, 56}});
}

void SkipItButton::UpdateAmount() {
    _amountText->SetText(TicketCount());
}

void SkipItWidget::OnCreate() {
    Node& root = GetNode();
    const Box whole{{}, root.Size()};
    _canvasGroup = root.Add<CanvasGroup>();
    _skipItButton = AddButton<SkipItButton>(root, "skipItButton", whole, {.icon = "items/ticket"});
    // The icon follows the button's height: on a button 150 high it is 105 in both directions.
    _skipItButton->GetNode().Find("icon")->SetSize(Vec2::All(whole.size.y * 0.7f));
    _rewardedButton = AddButton<CustomRewardedButton>(root, "rewardedButton", whole,
                                                      {.color = ButtonColor::Blue, .icon = "icons/video"});
    Listen(_skipItButton->OnClick, [this] { SkipItButton_OnClicked(); });
    Listen(_rewardedButton->OnClick, [this] { RewardedButton_OnClicked(); });
    // Both buttons exist by now, and one of them has to be hidden before the widget is first seen.
    Show();
}

void SkipItWidget::OnEnable() {
    // Grants made while the widget is disabled are missed here, so whoever reopens it has to call
    // Show.
    OnTicketsGranted(WhileEnabled(), [this] { Show(); });
}

void SkipItWidget::SetData(ScreenId screenId, DiffInfo diffInfo, RewardedAdOrigin rewardedAdOrigin) {
    _screenId = screenId;
    _diffInfo = std::move(diffInfo);
    _rewardedAdOrigin = rewardedAdOrigin;
}

void SkipItWidget::SetText(const std::string& text) {
    _skipItButton->SetText(text);
    _rewardedButton->SetText(text);
}

// Both buttons get the caption, including the hidden one, so that switching between them needs no
// further text update.
void SkipItWidget::SetTerm(const std::string& term, const TermParameters& parameters) {
    _skipItButton->SetTerm(term, parameters);
    _rewardedButton->SetTerm(term, parameters);
}

// Reads the save afresh each time and keeps no count of its own.
void SkipItWidget::Show() {
    _skipItButton->UpdateAmount();
    _skipItButton->GetNode().SetActive(HasTicket());
    _rewardedButton->GetNode().SetActive(!HasTicket());
}

bool SkipItWidget::Interactable() const {
    return _canvasGroup->interactable;
}

void SkipItWidget::SetInteractable(bool interactable) {
    _canvasGroup->interactable = interactable;
}

void SkipItWidget::SkipItButton_OnClicked() {
    if (!_rewardedAdOrigin) throw std::logic_error("SkipItArea is not set. Please set it before calling Clicked()");
    // The ticket may have been spent elsewhere since the last Show, because a spend does not
    // switch the buttons. The click then reports failure and spends nothing.
    if (!HasTicket()) return OnResult.Raise(false);
    // The spend is sent before the result is raised, so listeners to OnResult act after it. This
    // path does not call Show, so the ticket button stays up even when the last ticket is gone.
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::SkipItTicket, 1}), _diffInfo);
    Send<RequestInterstitialCooldownReset>();
    OnResult.Raise(true);
}

void SkipItWidget::RewardedButton_OnClicked() {
    if (!_rewardedAdOrigin) {
        throw std::logic_error("SkipItArea is not set. Please set it before calling RewardedButton_OnClicked()");
    }
    // The result waits for the request's callback: true when the advert was watched, false when it
    // was not.
    Send<RequestRewardedAd>({*_rewardedAdOrigin, _screenId, Guard([this](bool watched) { OnResult.Raise(watched); })});
}

SkipItWidget& AddSkipItWidget(Node& parent, std::string name, const Box& box, const std::string& term) {
    auto& widget = AddBox(parent, std::move(name), box).Add<SkipItWidget>();
    // An empty term leaves the captions alone, for a caller that sets them with SetText or
    // SetTerm.
    if (!term.empty()) widget.SetTerm(term);
    return widget;
}

void SkipItInfoOnlyWidget::OnCreate() {
    _skipItArea = AddStrip(GetNode(), "skipItArea", "theme/pill", {{}, kSize, anchor::kRight}).GetNode();
    // A longer count stretches the pill towards the button's middle, keeping its right end in place.
    _skipItArea->SetPivot(anchor::kRight);
    // The negative spacing lets the count overlap the icon's box by 6 units.
    _skipItArea->Add<RowLayout>(LinearLayoutSettings{.spacing = -6, .padding = {4, 0, 12, 0}});
    _skipItArea->Add<ContentSizeFitter>(FitAxes::Width);
    _skipItArea->Add<LayoutElement>().width.min = kSize.x;
    AddPicture(*_skipItArea, "icon", "items/ticket", {{}, {52, 52}});
    _skipItAmountText = AddText(*_skipItArea, "skipItAmountText", Wrapped(Plain(38), false), {{0, 1}, {40, 56}});
    // Lets Show set the width that the row gives to the count, in place of the text's own.
    _countWidth = _skipItAmountText->GetNode().Add<LayoutElement>();
    _rewardArea = AddStrip(GetNode(), "rewardArea", "theme/button_blue", {{}, {88, kSize.y}}).GetNode();
    AddPicture(*_rewardArea, "icon", "icons/video", {{0, 3}, {48, 48}});
    Show();
}

void SkipItInfoOnlyWidget::OnEnable() {
    OnTicketsGranted(WhileEnabled(), [this] { Show(); });
}

void SkipItInfoOnlyWidget::Show() {
    // The text has to be set first, because the width below is measured from it. A count measuring
    // 60 keeps its 60, while one measuring 150 is given 122.
    _skipItAmountText->SetText(TicketCount());
    // The widest counts shrink rather than push the pill into a neighbouring button's.
    _countWidth->width.preferred = std::min(_skipItAmountText->PreferredSize().x, kWidestCount);
    _skipItArea->SetActive(HasTicket());
    _rewardArea->SetActive(!HasTicket());
}

SkipItInfoOnlyWidget& AddSkipItInfoOnlyWidget(Node& parent, std::string name, Vec2 at, Vec2 anchorPoint) {
    return AddBox(parent, std::move(name), {at, SkipItInfoOnlyWidget::kSize, anchorPoint}).Add<SkipItInfoOnlyWidget>();
}

}  // namespace od
