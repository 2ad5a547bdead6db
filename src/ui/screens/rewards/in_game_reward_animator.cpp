/*
 * Flies a reward's icon to the widget that shows its amount, then adds the amount there.
 * Destinations register with the provider, whose Generate methods pick those that match a reward
 * and hand back an animator with the destinations already prepared. Play starts the flights, and
 * each one ends in AnimationCompleted, whether it landed, was skipped, failed or was halted. The
 * animator raises its own completion once no destination is pending.
 */
#include "ui/screens/rewards/in_game_reward_animator.hpp"

#include <algorithm>

#include "app/common/app_log.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ui_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/screens/hud/collectible_hud.hpp"

namespace od {
namespace {

constexpr Vec2 kIconSize{120, 120};
// Eight flight units take one second; the limits below apply under 4 units and over 12.
constexpr float kSecondsPerUnit = 0.125f;
constexpr float kShortestFlight = 0.5f;
constexpr float kLongestFlight = 1.5f;
// A flight that is mostly sideways dips early on.
constexpr float kDipAt = 0.2f;
constexpr float kDipDepth = 0.3f * kFlightUnit;
constexpr Vec2 kBoosterPunch{0.2f, 0.2f};
constexpr float kBoosterPunchSeconds = 0.2f;

Handle<InGameRewardAnimatorProvider> provider;

void LogNoAnimation(const std::string& what) {
    Log::Warning("InGameRewardAnimatorProvider.Generate: No animation found for {}", what);
}

}  // namespace

ConsumableItem& InGameRewardAnimationBase::GetConsumableItem() const {
    return SaveDataExtensions::GetConsumableItem(_itemType);
}

void InGameRewardAnimationBase::OnCreate() {
    // The icon lies in a shared layer and not under the widget, so OnDestroy has to remove it
    // separately.
    Node& layer = UIFrameHelper::Instance()->GetUIFrame().ParaLayer(PanelPriority::AnimationLayer);
    const Sprite sprite = SpriteDatabase::ConsumableItem().GetSprite(_itemType).sprite;
    _itemIcon = theme::AddPicture(layer, "itemIcon", sprite, {{}, kIconSize}).GetNode();
    _itemIcon->SetActive(false);
}

void InGameRewardAnimationBase::OnStart() {
    Send<AddInGameRewardAnimation>(this);
}

void InGameRewardAnimationBase::OnDestroy() {
    // The layer may have gone first and taken the icon with it.
    if (_itemIcon) _itemIcon->Destroy();
}

void InGameRewardAnimationBase::Prepare(const AnyRewardData& reward) {
    _state = State::NotStarted;
    // A reward that is not a consumable leaves this empty; Play then completes without a flight
    // and without adding anything.
    _consumableRewardData.reset();
    if (const auto* consumable = reward.AsConsumable()) _consumableRewardData = *consumable;
}

void InGameRewardAnimationBase::Play(Vec2 position, bool instant) {
    // An inactive widget gets its amount at once, with no flight.
    instant = instant || !GetNode().IsActive();
    // A reward of the wrong type is dropped, so it is never added to this widget, but completion
    // is still reported.
    if (!CheckRewardType(instant ? "InstantAnimate" : "Animate")) _consumableRewardData.reset();
    if (instant || !_consumableRewardData) return AnimationCompleted();
    try {
        _state = State::Animating;
        Animate(position);
    } catch (const std::exception& error) {
        AppLog::Exception(error);
        // Without this a failed start would leave the animator waiting for good; the amount is
        // added as if the icon had landed.
        AnimationCompleted();
    }
}

bool InGameRewardAnimationBase::CheckRewardType(std::string_view operation) const {
    if (!_consumableRewardData || _consumableRewardData->itemType == _itemType) return true;
    // Cuts the namespace off the type's name. Without a colon, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    const std::string kind = TypeName(typeid(*this));
    Log::Error("{} - {}.{}: Wrong reward type {}", EnumName(_itemType), kind.substr(kind.rfind(':') + 1), operation,
               EnumName(_consumableRewardData->itemType));
    return false;
}

void InGameRewardAnimationBase::Animate(Vec2 position) {
    PlayRewardAnimation(position, _reachTarget->Position());
}

void InGameRewardAnimationBase::PlayRewardAnimation(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const bool isSideways = std::abs(way.x) >= std::abs(way.y);
    // A sideways flight passes a point a fifth of the way across and below its start. Any other
    // flight bends through x = 0 at half height: from (300, 0) to (100, 600) it passes (0, 300).
    const Vec2 middle = isSideways ? from + Vec2(kDipAt * way.x, -kDipDepth) : Vec2(0, from.y + way.y / 2);
    const float seconds = std::clamp(way.Length() / kFlightUnit * kSecondsPerUnit, kShortestFlight, kLongestFlight);
    _itemIcon->SetPosition(from).SetActive(true);
    _sequence.Kill();
    _sequence = Tweens()
                    .Path(*_itemIcon, {middle, to}, seconds)
                    .Ease(isSideways ? Ease::InSine : Ease::OutSine)
                    .OnComplete([this] { AnimationCompleted(); });
}

void InGameRewardAnimationBase::Halt() {
    // A reward that is waiting or in flight lands at once, so halting loses no amount. A finished
    // one is not reported again.
    if (_state == State::NotStarted || _state == State::Animating) AnimationCompleted();
}

void InGameRewardAnimationBase::AnimationCompleted() {
    _sequence.Kill();
    _itemIcon->SetActive(false);
    _state = State::Finished;
    // Before the report, whose listener may prepare the next reward.
    if (const auto reward = std::exchange(_consumableRewardData, std::nullopt)) {
        RunLogged("Land", [&] { Land(reward->amount); });
    }
    OnAnimationCompleted.Raise();
}

CurrencyHudInGameRewardAnimation::CurrencyHudInGameRewardAnimation(ConsumableItemType itemType,
                                                                   CollectibleHudBase& currencyHudWidget)
    : InGameRewardAnimationBase(itemType, currencyHudWidget.ItemReachAnimTarget()),
      _currencyHudWidget(currencyHudWidget) {}

void CurrencyHudInGameRewardAnimation::Land(int amount) {
    // The HUD may have been refreshed since the grant, and must not show more than the player has.
    const std::int64_t unshown = GetConsumableItem().Amount() - _currencyHudWidget->FinalAmount();
    _currencyHudWidget->Add(std::min<std::int64_t>(amount, std::max<std::int64_t>(unshown, 0)));
    _currencyHudWidget->ItemReachedParticle().Play();
}

void BoosterWidgetInGameRewardAnimation::Animate(Vec2 position) {
    // The widget returns to its normal scale before a new flight begins.
    StopPunch();
    InGameRewardAnimationBase::Animate(position);
}

void BoosterWidgetInGameRewardAnimation::Land(int amount) {
    _addAmount(amount);
    StopPunch();
    _punch = Tweens().PunchScale(GetNode(), kBoosterPunch, kBoosterPunchSeconds, 1, 0);
}

void BoosterWidgetInGameRewardAnimation::StopPunch() {
    _punch.Kill();
    // Killing the punch leaves the scale wherever it was, and the next punch would start from
    // there.
    GetNode().SetLocalScale(1);
}

void InGameRewardAnimator::AddAnimation(const AnyRewardData& reward, InGameRewardAnimationBase& destination) {
    // A destination shows one reward at a time.
    destination.Halt();
    // Subscribed after the halt above, so the completion of the destination's previous reward is
    // not taken for this one. The index is the slot that the entry is about to fill; it stays
    // right when the vector grows, which a reference would not.
    const Subscription completion = Listen(destination.OnAnimationCompleted, [this, index = _animations.size()] {
        // The destination outlives this reward and may report later ones, which must not count
        // here.
        _animations[index].completion.Stop();
        CompleteIfAllLanded();
    });
    _animations.push_back({destination, completion});
    destination.Prepare(reward);
}

// A listener of `OnComplete` may destroy the animator, so the two loops below go over copies.

void InGameRewardAnimator::Play(Vec2 position, bool instant) {
    _isPlaying = true;
    // With nothing to wait for, completion is still raised, so the caller hears of it in every
    // case.
    if (std::ranges::none_of(_animations, &Animation::IsPending)) return CompleteIfAllLanded();
    for (const Animation& animation : std::vector(_animations)) {
        // Checked on each turn, since a landing earlier in the loop runs listeners that may have
        // ended this one too.
        if (animation.IsPending()) animation.destination->Play(position, instant);
    }
}

void InGameRewardAnimator::Halt() {
    _isPlaying = false;
    for (const Animation& animation : std::vector(_animations)) {
        // Each halt reports a completion, and the last of them raises the animator's own.
        if (animation.IsPending()) animation.destination->Halt();
    }
}

void InGameRewardAnimator::CompleteIfAllLanded() {
    if (std::ranges::any_of(_animations, &Animation::IsPending)) return;
    _isPlaying = false;
    OnComplete.Raise();
}

InGameRewardAnimatorProvider* InGameRewardAnimatorProvider::Instance() {
    return provider.Get();
}

void InGameRewardAnimatorProvider::OnCreate() {
    if (provider) {
        Log::Error("InGameRewardAnimatorProvider.OnCreate: Instance already exists.");
        // Returns before registering or listening, so a second provider never takes part.
        return Destroy();
    }
    provider = this;
    // Finds the destinations that exist already; the signal below brings those that start later.
    for (auto* destination : GetNode().GetAllInChildren<InGameRewardAnimationBase>()) Register(destination);
    Listen<AddInGameRewardAnimation>([this](InGameRewardAnimationBase* destination) { Register(destination); });
}

void InGameRewardAnimatorProvider::Register(InGameRewardAnimationBase* destination) {
    // A destination can arrive both from the search and by its own signal, so its old entry is
    // removed before it is added again. Entries whose destination is gone are cleared in the same
    // pass.
    std::erase_if(_inGameRewardAnimations, [destination](const auto& known) { return !known || known == destination; });
    if (destination) _inGameRewardAnimations.emplace_back(destination);
}

std::unique_ptr<InGameRewardAnimator> InGameRewardAnimatorProvider::Generate(const AnyRewardData& reward) const {
    const ConsumableRewardData* consumable = reward.AsConsumable();
    for (const auto& destination : _inGameRewardAnimations) {
        if (!consumable || !destination || destination->ItemType() != consumable->itemType) continue;
        auto animator = std::make_unique<InGameRewardAnimator>();
        // Prepares the destination now; the icon does not move until Play is called.
        animator->AddAnimation(reward, *destination);
        return animator;
    }
    LogNoAnimation(consumable ? EnumName(consumable->itemType) : EnumName(reward->rewardType));
    return nullptr;
}

std::unique_ptr<InGameRewardAnimator> InGameRewardAnimatorProvider::Generate(
    std::span<const ConsumableRewardData> rewards) const {
    if (_inGameRewardAnimations.empty()) {
        Log::Warning("InGameRewardAnimatorProvider.Generate: No animation found");
        return nullptr;
    }
    auto animator = std::make_unique<InGameRewardAnimator>();
    for (const auto& destination : _inGameRewardAnimations) {
        if (!destination) continue;
        // Goes through the destinations and looks for a reward for each, so a destination without
        // one is logged and skipped.
        const auto reward = std::ranges::find(rewards, destination->ItemType(), &ConsumableRewardData::itemType);
        if (reward == rewards.end()) {
            LogNoAnimation(EnumName(destination->ItemType()));
        } else {
            animator->AddAnimation(*reward, *destination);
        }
    }
    // May hold no animation when nothing matched; Play then completes straight away.
    return animator;
}

}  // namespace od
