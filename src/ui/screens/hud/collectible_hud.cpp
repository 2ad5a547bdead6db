/*
 * Shows a currency counter and plays the items that fly into it when the player is paid.
 * `_currentAmountTarget` is the amount already credited, and `_currentAmount` is what the label
 * shows while it counts up to it. `AddWithItemAnim` splits a grant over pooled items; each one
 * credits its share on landing and returns to the pool when its animation ends, and the last one
 * completes the grant. Disabling the counter settles everything at once, so no share is lost.
 */
#include "ui/screens/hud/collectible_hud.hpp"

#include <fmt/core.h>

#include "app/audio/audio_enum.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/scene/engine.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

constexpr std::size_t kMaxPoolSize = 10;
constexpr float kCountSeconds = 0.5f;
constexpr float kNotifierSeconds = 1.2f;
constexpr Vec2 kPunch{0.15f, 0.15f};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.25f;

}  // namespace

void CollectedAmountNotifier::OnCreate() {
    _amountText = theme::AddText(GetNode(), "amountText", theme::Outlined(104), {{}, {640, 150}});
    _amountText->GetNode().SetActive(false);
}

void CollectedAmountNotifier::Notify(std::string text, Vec2 from, Vec2 to) {
    // There is one label, so a new notice ends the one before. That must happen before the label
    // is shown, as the old sequence hides it on completion.
    _sequence.Kill(true);
    // Needed every time, because the last notice faded the label to 0.
    _amountText->SetText(std::move(text)).SetAlpha(1);
    Node& label = _amountText->GetNode().SetPosition(from);
    label.SetActive(true);
    _sequence = Tweens()
                    .Sequence()
                    .Append(Tweens().Move(label, to, _animationDuration).Ease(_dissolveEase))
                    .Join(Tweens().Fade(*_amountText, 0, _animationDuration).Ease(_dissolveEase))
                    .OnComplete([&label] { label.SetActive(false); });
}

// The view comes first, since items fly to its icon. The notifier is added after the pool's
// container, so the amount is drawn over the items.
void CollectibleHudBase::OnCreate() {
    BuildView();
    Node& poolContainer = Container().AddChild("PoolContainer");
    _pool.emplace([this, &poolContainer]() -> CollectibleHudItemBase& { return NewItem(poolContainer); }, kMaxPoolSize);
    _collectedAmountNotifier =
        Container().AddChild("collectedAmountNotifier").Add<CollectedAmountNotifier>(kNotifierSeconds, Ease::InQuint);
}

// Every measure follows from the node's height, so counters of different sizes keep their
// proportions.
void CollectibleHudBase::BuildView() {
    const Vec2 size = GetNode().Size();
    const theme::IconLabel counter = theme::AddCounter(GetNode(), "counter", _look.icon, {{}, size});
    _itemReachAnimTarget = counter.icon.GetNode();
    _totalAmountText = counter.label;
    counter.label.GetNode().SetName("totalAmountText");
    counter.label.SetStyle(theme::Wrapped(theme::Plain(size.y * 0.55f), false));
    _itemReachedParticle = AddCanvasEffect(counter.root, _look.reachEffect);
    _itemReachedParticle->GetNode().SetLocalPosition(_itemReachAnimTarget->LocalPosition());
    // As far from the icon as the label beside the plus sign, so that the counters are alike and the digits have room.
    counter.label.GetNode().Stretch({size.y * 0.95f, 0, size.y * 0.25f, 0});
    if (!_look.hasPlus) return;

    const float side = size.y * 0.8f;
    const theme::Box rightEnd{{-side * 0.36f, 0}, Vec2::All(side), anchor::kRight};
    _plus = theme::AddPicture(counter.root, "plus", "theme/round_green", rightEnd).GetNode();
    theme::AddPicture(*_plus, "sign", "icons/plus", {{0, side * 0.04f}, Vec2::All(side * 0.56f)});
    // The margin on the right grows to clear the plus sign. At a height of 64 the sign is 51.2
    // wide and the margin about 45, against 16 without it.
    counter.label.GetNode().Stretch({size.y * 0.95f, 0, side * 0.88f, 0});
}

// The given amount is taken as final, with the items in flight already included. Their share
// becomes 0: they still land and complete, but add nothing. With 50 of 150 in the air, setting 150
// leaves 150 after the last landing.
void CollectibleHudBase::SetCurrentAmount(std::int64_t amount) {
    for (auto& [animId, grant] : _animationInfoDict) grant.amountPerItem = 0;
    _currentAmountTarget = static_cast<double>(amount);
    FinishCount();
}

void CollectibleHudBase::Add(std::int64_t amount) {
    _currentAmountTarget += static_cast<double>(amount);
    FinishCount();
}

// An amount larger than the current one is ignored altogether, not cut down to what is left.
void CollectibleHudBase::Use(std::int64_t amount) {
    if (CurrentAmount() >= amount) Add(-amount);
}

void CollectibleHudBase::AddWithTextAnim(std::int64_t amount) {
    _currentAmountTarget += static_cast<double>(amount);
    // No grant belongs to this count, so completion is reported with an empty id.
    SetAmountWithAnim([this] { OnAnimComplete.Raise({}); });
}

// Starts from the number on show, so a count that interrupts another does not jump. Halfway from
// 100 to 150, a further 50 makes it run from 125 to 200 in a new half second. Callbacks of the
// interrupted count are kept and run when the newest one ends.
void CollectibleHudBase::SetAmountWithAnim(Action onComplete) {
    if (onComplete) _onCounted.push_back(std::move(onComplete));
    if (_currentAmount == _currentAmountTarget) return FinishCount();
    // The tween runs over the fraction, as a float cannot hold a large amount.
    const auto show = [this, from = _currentAmount, to = _currentAmountTarget](float t) {
        UpdateCurrentAmount(from + (to - from) * t);
    };
    _increaseAmountTween.Kill();
    _increaseAmountTween = Tweens().Value(0, 1, kCountSeconds, show).OnComplete([this] { FinishCount(); });
}

// Jumps to the target. The tween is killed first, so it cannot write an older amount afterwards.
void CollectibleHudBase::FinishCount() {
    _increaseAmountTween.Kill();
    UpdateCurrentAmount(_currentAmountTarget);
    // The list is taken out before the calls, so a callback may start another count and queue its
    // own callback safely apart from this loop.
    for (const Action& onCounted : std::exchange(_onCounted, {})) onCounted();
}

void CollectibleHudBase::UpdateCurrentAmount(double amount) {
    _currentAmount = amount;
    _totalAmountText->SetText(FormatCurrency(CurrentAmount(), _look.displayOption));
}

// Raises the start, launches the items, then records the grant under its id. Item ids start at 1
// and are unique only within the grant, which is why lookups need both ids.
void CollectibleHudBase::AddWithItemAnim(const std::string& animId, int amount, Vec2 position,
                                         const std::vector<ItemGroup>& items) {
    OnAnimStart.Raise(animId);
    AnimationInfo grant;
    for (const auto& [count, data] : items) {
        for (int made = 0; made < count; ++made) {
            const int id = ++grant.unlandedCount;
            grant.itemDict[id] = CreateItem(animId, id, position, data);
        }
    }
    // With nothing to fly, the amount is credited at once and completion is still raised, so a
    // listener waiting for it is not left hanging.
    if (grant.itemDict.empty()) {
        Add(amount);
        return OnAnimComplete.Raise(animId);
    }
    // At this point `unlandedCount` is the full number of items. The share stays a fraction: 100
    // over 3 items gives 33.33 each, and whole division would lose 1.
    grant.amountPerItem = static_cast<double>(amount) / grant.unlandedCount;
    _animationInfoDict[animId] = std::move(grant);
    _collectedAmountNotifier->Notify(CollectedAmountText(amount), position, position + Vec2(0, kFlightUnit));
}

std::string CollectibleHudBase::CollectedAmountText(int amount) const {
    return "+" + ShortAmount(amount);
}

// The listeners are attached once, when the pool makes an item, and stay through its reuse. They
// therefore look up the grant from the ids the item carries at that moment.
CollectibleHudItemBase& CollectibleHudBase::NewItem(Node& poolContainer) {
    CollectibleHudItemBase& item = AddItemTo(poolContainer.AddChild("item", false));
    item.Listen(item.OnRewardEarned, Guard([this, &item] { OnItemRewardEarned(item); }));
    item.Listen(item.OnAnimationEnd, Guard([this, &item] { OnItemCompleted(item); }));
    return item;
}

CollectibleHudItemBase& CollectibleHudBase::CreateItem(const std::string& animId, int id, Vec2 position,
                                                       const CollectibleHudItemData& data) {
    const Vec2 gaps = _look.spawnPosGaps * kFlightUnit;
    const Vec2 offset{Rng().Range(-gaps.x, gaps.x), Rng().Range(-gaps.y, gaps.y)};
    // The random gap is multiplied by the item's id, so later items tend to start later. With gaps
    // from 0.05 to 0.1, item 4 waits between 0.2 and 0.4.
    const float delay = Rng().Range(_look.spawnTimeGaps.x, _look.spawnTimeGaps.y) * static_cast<float>(id);
    CollectibleHudItemBase& item = _pool->Get();
    item.Setup(animId, id, data);
    item.Play(*_itemReachAnimTarget, position + offset, delay);
    return item;
}

// Null when the grant has been settled or no longer holds this item; the handlers then ignore the
// event, so nothing is credited twice.
CollectibleHudBase::AnimationInfo* CollectibleHudBase::FindGrantOf(const CollectibleHudItemBase& item) {
    const auto grant = _animationInfoDict.find(item.AnimId());
    return grant != _animationInfoDict.end() && grant->second.itemDict.contains(item.ID()) ? &grant->second : nullptr;
}

void CollectibleHudBase::OnItemRewardEarned(const CollectibleHudItemBase& item) {
    AnimationInfo* grant = FindGrantOf(item);
    if (!grant) return;
    // The count goes down as the share is credited, which keeps `AmountInFlight` from including it
    // again.
    --grant->unlandedCount;
    _currentAmountTarget += grant->amountPerItem;
    SetAmountWithAnim({});
    OnItemArrived();
}

void CollectibleHudBase::OnItemArrived() {
    _itemReachAnim.Kill();
    // The punch may have been cut short at any size, so the scale is reset before the next one
    // starts from it.
    Node& icon = _itemReachAnimTarget->SetLocalScale(1);
    _itemReachAnim = Tweens().PunchScale(icon, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
    _itemReachedParticle->Play();
}

void CollectibleHudBase::OnItemCompleted(CollectibleHudItemBase& item) {
    AnimationInfo* grant = FindGrantOf(item);
    if (!grant) return;
    // Copied while the item still belongs to this grant; once released, it may be set up for
    // another.
    const std::string animId = item.AnimId();
    grant->itemDict.erase(item.ID());
    _pool->Release(item);
    if (!grant->itemDict.empty()) return;
    // Removed before the event is raised, so a listener can start a new grant under the same id
    // without losing it here.
    _animationInfoDict.erase(animId);
    OnAnimComplete.Raise(animId);
}

double CollectibleHudBase::AmountInFlight() const {
    double amount = 0;
    for (const auto& [animId, grant] : _animationInfoDict) amount += grant.amountPerItem * grant.unlandedCount;
    return amount;
}

// Credits what has not landed, then ends every grant. With 100 split over 4 items and one landed,
// the target already holds 25 and 3 x 25 = 75 is added.
void CollectibleHudBase::OnDisable() {
    _itemReachAnim.Kill(true);
    _currentAmountTarget += AmountInFlight();
    // Taken only after `AmountInFlight` has read it, and before callbacks run, so that events from
    // these items find no grant.
    const auto grants = std::exchange(_animationInfoDict, {});
    FinishCount();
    for (const auto& [animId, grant] : grants) {
        for (const auto& [id, item] : grant.itemDict) {
            if (item) _pool->Release(*item);
        }
        OnAnimComplete.Raise(animId);
    }
}

Node& MenuGoldCollectibleHud::Container() const {
    return UIFrameHelper::Instance()->GetUIFrameGoldAnimContainer();
}

// Adds a sound to each landing, on top of the shared punch and particles.
void MenuGoldCollectibleHud::OnItemArrived() {
    CollectibleHudBase::OnItemArrived();
    PlaySingleGoldSound();
}

Node& MenuSkipItTicketCollectibleHud::Container() const {
    return UIFrameHelper::Instance()->GetUIFrameSkipItTicketAnimContainer();
}

}  // namespace od
