/*
 * Flies one item between the middle of the window and the event bar, with a single tween in
 * _sequence at a time. Begin ends the earlier tween and places the item, and Fly makes the
 * movement; the two animators add the darkening, the pauses and the callbacks around them. The
 * target animator goes from the middle into the bar. The reward animator can also start at the
 * bar, wait in the middle for a click and then send the next reward back.
 */
#include "features/progressive_event/progressive_event_animators.hpp"

#include <utility>

#include "app/signals/menu_signals.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kItemSize{360, 360};
/// Above the menu's shade, and above what blocks its input meanwhile.
constexpr int kSortingOrder = 1;

constexpr float kMoveSeconds = 1;
constexpr float kShowUpSeconds = 0.5f;
constexpr float kWaitAfterShowUp = 0.5f;
/// A third of the time that a new reward takes to show up.
constexpr float kNewItemBeat = 0.5f * 0.33f;

}  // namespace

ProgressiveEventFlight::ProgressiveEventFlight(ProgressiveEventFillBar& bar) : _bar(bar) {}

void ProgressiveEventFlight::OnCreate() {
    _center = GetNode().AddChild("center");
    // The layer sits on the centre, so the item, the particles and the collect button all come in
    // front of the shade together.
    _center->Add<CanvasLayer>().sortingOrder = kSortingOrder;
    _itemContainer = AddBox(*_center, "itemContainer", {{}, kItemSize});
    _itemContainer->SetActive(false);
    _showUpParticle = AddCanvasEffect(*_center, "sparkle_burst");
}

// Only heights are compared. A reward icon 92.8 high gives 92.8 / 360, about 0.26; no place means
// the middle and full size.
float ProgressiveEventFlight::ScaleAt(const Node* place) const {
    return place ? place->Size().y / kItemSize.y : 1;
}

void ProgressiveEventFlight::Begin(const Node* place) {
    // The killed tween's completion doesn't run. For the target animator that drops the earlier
    // callback, while the reward animator keeps its callbacks in a list for the next Finish.
    _sequence.Kill();
    // The centre has to be put back before the item is placed, since moving the parent afterwards
    // would carry the item along.
    _center->SetPosition({});
    _itemContainer->SetPosition(place ? place->Position() : Vec2()).SetLocalScale(ScaleAt(place)).SetActive(true);
}

Tween ProgressiveEventFlight::Fly(const Node* place) {
    // Exactly one end is null, and null stands for the middle: with a place the item leaves the
    // middle, without one it leaves the bar's reward.
    const Node* const from = place ? nullptr : &_bar->GetRewardItemWidget().GetNode();
    const auto pointOf = [](const Node* node) { return node ? node->Position() : Vec2(); };
    // Sideways it eases twice, which bends the path.
    const auto advance = [=, this](float t) {
        // Both ends are read anew at each step, so the item still arrives if the bar moves during
        // the flight. The nodes must outlive the tween.
        const Vec2 way = pointOf(place) - pointOf(from);
        // Here t is already eased. A quarter of the way through the time it is about 0.15, so the
        // item has covered 15% of the height but only about 5% of the width.
        _itemContainer->SetPosition(pointOf(from) + way * Vec2(EvaluateEase(Ease::InOutSine, t), t));
        _itemContainer->SetLocalScale(Lerp(ScaleAt(from), ScaleAt(place), t));
    };
    return Tweens().Value(0, 1, kMoveSeconds, advance).Ease(Ease::InOutSine);
}

void ProgressiveEventTargetAnimator::OnCreate() {
    ProgressiveEventFlight::OnCreate();
    _itemWidget = AddSheet(*_itemContainer, "itemWidget").Add<ProgressiveItemWidget>();
}

void ProgressiveEventTargetAnimator::Animate(ProgressiveEventMissionType missionType, int amount, Action onComplete) {
    Begin();
    // Begin has just set full size; the item must start from nothing to pop up.
    _itemContainer->SetLocalScale(0.0f);
    _itemWidget->SetData(missionType, amount);
    Send<MenuDarkenOverlayFadeIn>(kShowUpSeconds / 2);
    _showUpParticle->Play();
    // Grows until 0.5 s, rests until 1 s, then flies until 2 s. The shade fades during the whole
    // flight, and the text is gone halfway through it.
    _sequence = Tweens()
                    .Sequence()
                    .Append(Tweens().Scale(*_itemContainer, 1.0f, kShowUpSeconds).Ease(Ease::OutBack))
                    .AppendInterval(kWaitAfterShowUp)
                    .AppendCallback([this] {
                        Send<MenuDarkenOverlayFadeOut>(kMoveSeconds);
                        _itemWidget->FadeOutText(kMoveSeconds / 2);
                    })
                    .Append(Fly(&_bar->TargetImage().GetNode()))
                    .OnComplete([this, onComplete = std::move(onComplete)] {
                        // Hidden before the callback, because the callback may start another
                        // animation that shows the item again.
                        _itemContainer->SetActive(false);
                        if (onComplete) onComplete();
                    });
}

void ProgressiveEventRewardAnimator::OnCreate() {
    ProgressiveEventFlight::OnCreate();
    // Added before the item widget so that it shines from behind it.
    _idleGlow = AddSunburst(*_itemContainer, "idleGlow", {}, 900);
    AddCanvasEffect(*_idleGlow, "twinkle");
    _idleGlow->Add<SpringIn>();
    _idleGlow->SetActive(false);
    _itemWidget = AddSheet(*_itemContainer, "itemWidget").Add<RewardItemWidget>();
    _collectButton = AddButton(*_center, "collectButton", {{0, -380}, kMainButton},
                               {.term = "ProgressiveEvent/Collect", .breathes = true});
    _collectButton->GetNode().SetActive(false);
    Listen(_collectButton->OnClick, [this] { Collect(); });
}

void ProgressiveEventRewardAnimator::AnimateFromTarget(std::optional<AnyRewardData> nextReward, bool continueWithCenter,
                                                       Action onComplete) {
    // Added to the list, not put in place of it: if this call cuts off an earlier animation, that
    // one's callback still runs at the next Finish.
    if (onComplete) _onComplete.push_back(std::move(onComplete));
    _nextRewardData = nextReward;
    _continueWithCenter = continueWithCenter;
    _collectButton->GetNode().SetActive(false);

    const RewardItemWidget& inBar = _bar->GetRewardItemWidget();
    Begin(&inBar.GetNode());
    _itemWidget->SetVisualsFromOther(inBar);
    Send<MenuDarkenOverlayFadeIn>(kMoveSeconds / 2);
    // Finish isn't called here. The item stays in the middle and the callbacks wait until the
    // player clicks.
    _sequence = Fly(nullptr).OnComplete([this] {
        _showUpParticle->Play();
        _idleGlow->SetActive(true);
        _collectButton->GetNode().SetActive(true);
    });
}

void ProgressiveEventRewardAnimator::Collect() {
    // The callbacks keep waiting until the second flight has ended.
    if (_continueWithCenter) return FlyFromCenter();
    _collectButton->GetNode().SetActive(false);
    _idleGlow->SetActive(false);
    Send<MenuDarkenOverlayFadeOut>(kNewItemBeat);
    Finish();
}

void ProgressiveEventRewardAnimator::AnimateFromCenter(std::optional<AnyRewardData> nextReward, Action onComplete) {
    if (onComplete) _onComplete.push_back(std::move(onComplete));
    _nextRewardData = nextReward;
    // Nothing was in the middle before, so no old reward must flash up.
    if (nextReward) _itemWidget->SetData(*nextReward);
    FlyFromCenter();
}

void ProgressiveEventRewardAnimator::FlyFromCenter() {
    _collectButton->GetNode().SetActive(false);
    _idleGlow->SetActive(false);
    // Shows the item at full size in the middle, still with its old look; the exchange comes one
    // beat later, under cover of the burst.
    Begin();
    _showUpParticle->Play();
    Send<MenuDarkenOverlayFadeIn>(kNewItemBeat);
    _sequence = Tweens()
                    .Sequence()
                    .AppendInterval(kNewItemBeat)
                    .AppendCallback([this] {
                        // Without a next reward the item disappears, but the empty flight still
                        // runs, so the callbacks come after the same time of about 1.5 s.
                        _itemContainer->SetActive(_nextRewardData.has_value());
                        if (_nextRewardData) _itemWidget->SetData(*_nextRewardData);
                    })
                    .AppendInterval(2 * kNewItemBeat)
                    .AppendCallback([] { Send<MenuDarkenOverlayFadeOut>(kMoveSeconds); })
                    .Append(Fly(&_bar->GetRewardItemWidget().GetNode()))
                    .OnComplete([this] { Finish(); });
}

void ProgressiveEventRewardAnimator::Finish() {
    _itemContainer->SetActive(false);
    // The list is emptied before the first call, so a callback that starts a new animation adds to
    // a fresh list and not to the one being walked, and none is called twice.
    for (const Action& onComplete : std::exchange(_onComplete, {})) onComplete();
}

}  // namespace od
