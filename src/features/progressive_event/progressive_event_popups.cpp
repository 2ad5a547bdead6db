/*
 * Fills two popups: the ladder of rewards with its countdown, and the announcement of an event.
 * `ShowEvent` redraws the ladder popup as a whole, while signals about rewards lead only to
 * `SetRewards`, which does not recentre the list. `SetRewards` works out `_lastClaimedReward` and
 * the content's height, and `MoveCurrentRewardToCenter` relies on both, so it must come second.
 */
#include "features/progressive_event/progressive_event_popups.hpp"

#include "app/app_manager.hpp"
#include "app/localization/amount_text.hpp"
#include "app/localization/localization_helper.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"

namespace od {
namespace {

ProgressiveEventManager& Manager() {
    return AppManager::Instance()->Get<ProgressiveEventManager>();
}

std::string TitleTerm(const std::string& eventName) {
    return std::string(LocalizationHelper::ProgressiveEventPrefix) + eventName;
}

/// Puts the event's fruit into the pictures, and its name into the label's {FRUIT}.
void ShowFruit(ProgressiveEventMissionType type, const std::vector<Handle<Image>>& images, Text& label) {
    for (const auto& image : images) image->SetSprite(UIHelper::GetMissionSprite(type).sprite);
    label.SetParameter({"FRUIT", LocalizationHelper::GetTranslation("ProgressiveEvent/Fruit/", EnumName(type))});
}

}  // namespace

void ProgressiveEventChallengePopup::OnCreate() {
    BuildView();
}

void ProgressiveEventChallengePopup::On_UIOpen() {
    ShowEvent();
    _eventFillBar->FetchAndUpdateAllUIElements();

    Scope& open = WhileOpen();
    open.Listen<ProgressiveEventInfoFetched>([this] { SetRewards(); });
    open.Listen<ProgressiveEventRewardGiven>([this] { SetRewards(); });
    open.Listen<ProgressiveEventCompleted>([this] { SetRewards(); });
    open.Listen<NextProgressiveEventStarted>([this] { ShowEvent(); });
    open.Listen(sdk::MarketingSDK::OnApplicationPreFocus, [this](bool focused) {
        if (focused) _timer->SetWaitUntil(Manager().GetEndTime());
    });
}

void ProgressiveEventChallengePopup::ShowEvent() {
    const ProgressiveEventManager& event = Manager();
    // Taken from the event's info, because the saved name is empty while the feature is locked.
    _title->SetTerm(TitleTerm(event.CurrentEventInfo().eventName));
    _description->SetTerm(event.IsEventCompleted() ? "ProgressiveEvent/Completed" : "ProgressiveEvent/Climb");
    ShowFruit(event.CurrentMissionType(), _fruitImages, *_description);
    _eventImage->SetSprite(event.EventImage());
    _eventImage->GetNode().SetActive(static_cast<bool>(event.EventImage()));
    _timer->SetWaitUntil(event.GetEndTime());
    SetRewards();
    MoveCurrentRewardToCenter();
}

void ProgressiveEventChallengePopup::SetRewards() {
    const auto& entries = Manager().GetCurrentRewards();
    Node& content = _scrollRect->Content();
    constexpr float kRowHeight = ProgressiveEventRewardInstance::kSize.y;
    // Height at which a stack of so many rows ends, counted from the bottom with its trailing gap.
    // With a padding of 20, rows of 100 and gaps of 10, say, two rows give 240; the content's
    // height swaps the last gap for padding, 240 - 10 + 20 = 250.
    const auto topOf = [](std::size_t rows) {
        return kListPadding + (kRowHeight + kRowSpacing) * static_cast<float>(rows);
    };

    // Rows are reused, and only the difference in number is destroyed or added at the end of the
    // list.
    for (; _rows.size() > entries.size(); _rows.pop_back()) _rows.back()->GetNode().DestroyNow();
    while (_rows.size() < entries.size()) {
        Node& row = content.AddChild("row").Place(anchor::kBottom, {0, topOf(_rows.size()) + kRowHeight / 2}, {});
        _rows.emplace_back(row.Add<ProgressiveEventRewardInstance>());
    }
    content.SetSize({content.Size().x, topOf(_rows.size()) - kRowSpacing + kListPadding});

    _lastClaimedReward = nullptr;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        _rows[index]->Show(entries[index]);
        // Later claims overwrite earlier ones, so with rungs 0 and 1 of 5 claimed this ends at row
        // 1. The top rung gives null, since no open reward lies above it to separate.
        if (entries[index].claimed) _lastClaimedReward = index + 1 < entries.size() ? _rows[index] : nullptr;
    }

    _horizontalSeparator->SetActive(static_cast<bool>(_lastClaimedReward));
    if (!_lastClaimedReward) return;
    // Half a row and half a gap up from the row's centre is the middle of the gap.
    const Vec2 aboveRow{0, (kRowHeight + kRowSpacing) / 2};
    _horizontalSeparator->SetAnchoredPosition(_lastClaimedReward->GetNode().AnchoredPosition() + aboveRow);
}

void ProgressiveEventChallengePopup::MoveCurrentRewardToCenter() {
    const float viewHeight = _scrollRect->GetNode().Size().y;
    const float range = _scrollRect->Content().Size().y - viewHeight;
    const float rowY = _lastClaimedReward ? _lastClaimedReward->GetNode().AnchoredPosition().y : 0;
    _scrollRect->StopMovement();
    // Position 0 is the bottom. A view of 400 over content of 1000 leaves a range of 600, so a row
    // at 500 gives (500 - 200) / 600 = 0.5. Content that fits the view has no range to divide by.
    _scrollRect->SetNormalizedPosition(range > 0 ? Clamp01((rowY - viewHeight / 2) / range) : 0);
}

void ProgressiveEventStartPopup::OnCreate() {
    BuildView();
    Listen(_startButton->OnClick, [this] { UI_Close(); });
}

void ProgressiveEventStartPopup::On_UIOpen() {
    const auto& [sprite, amount] = Properties().prize;
    _timerWidget->SetWaitUntil(Properties().eventTime);
    _titleTerm->SetTerm(TitleTerm(Properties().title.name));
    ShowFruit(Properties().title.missionType, _fruitImages, *_description);
    // A prize without a picture of its own shows the gift, and an amount of 0 hides the number.
    _prizeImage->SetSprite(sprite ? sprite : "items/gift");
    _amountText->SetText(ShortAmount(amount)).GetNode().SetActive(amount > 0);
}

}  // namespace od
