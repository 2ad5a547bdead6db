/*
 * Draws the menu's lives counter and feeds grants of unlimited lives into its clock. Each redraw
 * reads the lives manager anew and picks one of three states: unlimited, full or refilling. The
 * reward controller keeps a sum of granted minutes that are not on the clock yet: an earned grant
 * raises it, a landed heart or an instant showing lowers it. On landing, the clock is set to the
 * real expiry less that sum.
 */
#include "ui/screens/hud/health_hud.hpp"

#include "app/app_manager.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/lives/player_health_remote_configs.hpp"
#include "app/localization/amount_text.hpp"
#include "app/localization/localization_helper.hpp"
#include "engine/core/saturating.hpp"
#include "sdk/core/time_manager.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"

namespace od {
namespace {

const PlayerHealthManager& Lives() {
    return AppManager::Instance()->Get<PlayerHealthManager>();
}

// Only an infinite count is taken as minutes; other rewards give 0. The result is never negative,
// so `CountAsShown` can negate it without overflow.
int UnlimitedMinutes(const RewardData& reward) {
    return reward.countType == CountType::Infinite ? std::max(reward.amount, 0) : 0;
}

int UnlimitedMinutes(const MenuData& data) {
    // Checked before the cast, since a `dynamic_cast` to a reference throws when the type does not
    // match.
    if (data.menuOperationType != MenuOperationType::UnlimitedHealth) return 0;
    const auto* reward = dynamic_cast<const MenuRewardData&>(data).rewardData.AsConsumable();
    return reward ? UnlimitedMinutes(*reward) : 0;
}

}  // namespace

int MenuHealthCollectibleHud::CalculateRemainingTime(int remainingSeconds, int renewDuration) {
    // Exactly one cooldown left would wrap to 0, so it is returned as it is; a cooldown of 0 must
    // not reach the division.
    if (remainingSeconds == renewDuration || remainingSeconds == 0 || renewDuration <= 0) return renewDuration;
    // With a cooldown of 1800, 4000 seconds give 400. The remainder keeps the sign of the
    // dividend, so -100 stays -100 here and becomes 1700 below.
    const int wrapped = remainingSeconds % renewDuration;
    return wrapped < 0 ? wrapped + renewDuration : wrapped;
}

void MenuHealthCollectibleHud::OnCreate() {
    CollectibleHudBase::OnCreate();
    BuildLabels();
    Listen<UnlimitedHealthTimedOut>([this] { UpdateHud(); });
    Listen<RemoteConfigFetched>([this] { UpdateHud(); });
    Listen(OnAnimComplete, [this] { UpdateHud(); });
}

/// The number goes on the heart, which leaves the pill to the clock.
void MenuHealthCollectibleHud::BuildLabels() {
    Node& pill = *_totalAmountText->GetNode().Parent();
    const TextStyle style = _totalAmountText->Style();
    // Hidden but still needed: `UpdateHud` borrows its place and size for the clock while the plus
    // sign is shown.
    _totalAmountText->GetNode().SetActive(false);

    const float height = pill.Size().y;
    const Insets besideHeart{height * 0.95f, 0, height * 0.25f, 0};
    _fullText = theme::AddText(pill, "fullText", style, {}, "Hud/LivesFull").GetNode().Stretch(besideHeart);
    _timerText = theme::AddText(pill, "timerText", style, {}).GetNode().Stretch(besideHeart).Add<TimerText>();
    _timerText->completeText.reset();
    // Beside the heart there is room for a count of days, but not for their hours in every language.
    _timerText->dayParts = 1;

    Node& heart = ItemReachAnimTarget();
    _amountText = theme::AddText(heart, "livesText", theme::Outlined(height * 0.62f), {{0, 4}, heart.Size()});
    _infinitySign =
        theme::AddPicture(heart, "infinitySign", "icons/infinity", {{0, 4}, heart.Size() * 0.66f}).GetNode();
    _infinitySign->SetActive(false);
}

void MenuHealthCollectibleHud::UpdateHud() {
    const PlayerHealthManager& lives = Lives();
    const int unlimitedSeconds = lives.UnlimitedRemainingTime();
    const bool isUnlimited = unlimitedSeconds > 0;
    const bool isFull = !isUnlimited && lives.IsPlayerMaxHealth();
    const bool isRefilling = !isUnlimited && !isFull;

    _amountText->SetText(ShortAmount(lives.CurrentHealth())).GetNode().SetActive(!isUnlimited);
    _infinitySign->SetActive(isUnlimited);
    _fullText->SetActive(isFull);
    _plus->SetActive(isRefilling);

    // The clock has the plus sign's room while that is away.
    const Node& room = isRefilling ? _totalAmountText->GetNode() : *_fullText;
    Node& clock = _timerText->GetNode().SetSizeDelta(room.SizeDelta()).SetAnchoredPosition(room.AnchoredPosition());
    clock.SetActive(!isFull);
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // Not from the seconds left, which stop at the end of `int`, some 68 years away.
    if (isUnlimited) SetInfiniteTimer(lives.InfiniteExpirationDate());
    if (isRefilling) {
        const int seconds = CalculateRemainingTime(lives.RemainingTime(), PlayerHealthRemoteConfigs::CooldownSeconds());
        _timerText->SetWaitUntil(now.AddSeconds(seconds + 1.0));
    }
}

void MenuHealthCollectibleHud::SetInfiniteTimer(DateTime until) {
    _timerText->SetWaitUntil(until);
}

Node& MenuHealthCollectibleHud::Container() const {
    return UIFrameHelper::Instance()->GetUIFrameHealthAnimContainer();
}

std::string MenuHealthCollectibleHud::CollectedAmountText(int minutes) const {
    const std::chrono::minutes time(minutes);
    // From a thousand hours on, in the days that every other place shows.
    const auto hours = std::chrono::floor<std::chrono::hours>(time).count();
    // An abbreviated number differs from its plain digits. 90 minutes make 1 hour and stay in
    // hours; 60,000 minutes make 1,000 hours and go over to days.
    const bool inHours = ShortAmount(hours) == std::to_string(hours);
    return LocalizationHelper::GetTimeAsString(time, 2, inHours ? TimeUnit::Hour : TimeUnit::Day);
}

// No number counts up here, as `UpdateHud` and `OnLanded` set the clock, so the end is reported at
// once.
void MenuHealthCollectibleHud::SetAmountWithAnim(Action onComplete) {
    if (onComplete) onComplete();
}

void HealthCurrencyHudRewardController::OnCreate() {
    // Ahead of the base's listener, whose report may set the next reward going.
    Listen(_hud->OnAnimComplete, [this](const std::string& animId) { OnLanded(animId); });
    CurrencyHudRewardControllerBase::OnCreate();
    Listen<ConsumableEarned>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo&, const auto&) {
        if (meta.rewardData.itemType != ConsumableItemType::Health) return;
        _additionAmount = SaturatingAdd(_additionAmount, UnlimitedMinutes(meta.rewardData));
    });
}

void HealthCurrencyHudRewardController::OnConsumableEarnedGiven(const ConsumableRewardSignalMeta& meta,
                                                                const DiffInfo& diff) {
    // No heart will land for this grant, so its minutes leave the sum here.
    if (meta.preventAnimation) CountAsShown(UnlimitedMinutes(meta.rewardData));
    CurrencyHudRewardControllerBase::OnConsumableEarnedGiven(meta, diff);
}

void HealthCurrencyHudRewardController::OnRewardsDropped() {
    _additionAmount = 0;
    _hud->UpdateHud();
}

void HealthCurrencyHudRewardController::Animate(const MenuData& data) {
    const int minutes = UnlimitedMinutes(data);
    if (minutes == 0) return InstantAnimate(data);
    _flying[AddCurrencyWithAnimation(minutes, data.position, 1)] = minutes;
}

void HealthCurrencyHudRewardController::InstantAnimate(const MenuData& data) {
    CountAsShown(UnlimitedMinutes(data));
    _hud->UpdateHud();
    AnimationCompleted();
}

void HealthCurrencyHudRewardController::OnLanded(const std::string& animId) {
    // Taking the entry out makes each heart count once; an id that is not in the map is ignored.
    const auto heart = _flying.extract(animId);
    if (heart.empty()) return;
    CountAsShown(heart.mapped());
    // `OnRewardsDropped` zeroes the sum but leaves `_flying` alone. A 30-minute heart landing
    // after that makes -30, which would put the clock past the real expiry.
    _additionAmount = std::max(_additionAmount, 0);
    if (Lives().IsPlayerUnlimitedHealth()) {
        // With hearts of 30 and 60 minutes in the air the sum is 90. The first landing leaves 60,
        // so the clock shows the expiry less 60 minutes until the second one lands.
        _hud->SetInfiniteTimer(Lives().InfiniteExpirationDate().AddMinutes(-_additionAmount));
    }
}

// A 30-minute grant confirmed early leaves -30, and the listener's later +30 brings the sum back
// to 0.
void HealthCurrencyHudRewardController::CountAsShown(int minutes) {
    // Not held at 0: a grant may be confirmed from within its request, before the request has reached this listener.
    _additionAmount = SaturatingAdd(_additionAmount, -minutes);
}

}  // namespace od
