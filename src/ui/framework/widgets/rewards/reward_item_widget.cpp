/*
 * Builds the picture-and-amount items for rewards and event missions, fills them and moves them.
 * SetData keeps the reward through Remember, and SetAmountText reads what was kept, so a reward
 * has to be set first. PlayAnimation flies an item in and then hands over to FloatingAnim. Both
 * hold their tween in `_sequence`, which StopAnimations kills when an item enters or leaves a
 * pool. OnCreate makes the child views that the setters write to, so it has to run before them.
 */
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

#include "app/localization/amount_text.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"

namespace od {
namespace {

constexpr float kFloatingHeight = 6;
constexpr float kFloatingSeconds = 4;
/// Shared, so that any item leaving or entering a pool ends the floating of all.
constexpr const char* kFloatingId = "FloatingAnim";

Text& AddAmountText(Node& item) {
    // Small items get a floor: at a height of 100 the share of 30 gives way to 36, while at 200
    // the text is 60, in a box 84 high that is raised by 9.
    const float size = std::max(item.Size().y * 0.3f, 36.0f);
    const theme::Box box{{0, size * 0.15f}, {item.Size().x * 1.25f, size * 1.4f}, anchor::kBottom};
    return theme::AddText(item, "amountText", theme::Outlined(size), box);
}

}  // namespace

void RewardItemWidget::OnCreate() {
    Node& root = GetNode();
    _iconImages = theme::AddSheet(root, "iconImages").Add<ImageWithShadowWidget>();
    _infiniteSign = theme::AddPicture(root, "infiniteGO", "icons/infinity", {{}, root.Size() * 0.55f}).GetNode();
    _infiniteSign->SetActive(false);
    _amountText = AddAmountText(root);
}

void RewardItemWidget::Remember(const AnyRewardData& rewardData) {
    _rewardData = rewardData;
    _infiniteSign->SetActive(rewardData->countType == CountType::Infinite);
}

void RewardItemWidget::SetData(const AnyRewardData& rewardData, bool /*useMultiplierSymbol*/) {
    Remember(rewardData);
    _iconImages->Set(UIHelper::GetSpriteWithShadow(rewardData));
    SetAmountText(false);
}

void RewardItemWidget::SetAmountText(bool useMultiplierText) {
    const int amount = _rewardData->amount;
    const bool unlimited = _rewardData->countType == CountType::Infinite;
    _amountText->SetText(RewardAmountText(amount, _rewardData->countType, useMultiplierText ? "x" : ""));
    // A single chest goes without a number. Other rewards show theirs even at 1, and an unlimited
    // one shows its text whatever the amount.
    _amountText->GetNode().SetActive(unlimited || !_rewardData.AsChest() || amount > 1);
}

void RewardItemWidget::PlayAnimation(Action onComplete, Vec2 from, Vec2 to, float toScale, float duration,
                                     float delay) {
    Node& node = GetNode().SetPosition(from).SetLocalScale(0);
    // The delay stretches the flight instead of holding it back: 0.5 with a delay of 0.2 starts at
    // once and takes 0.7 seconds.
    const float seconds = duration + delay;
    // Its place is kept in the parent's space, since a popup may still be bouncing in.
    const Vec2 place = node.Parent()->ToLocal(to);
    // An earlier flight or floating would otherwise go on writing the position against the new
    // one.
    _sequence.Kill();
    _sequence =
        Tweens()
            .Sequence()
            .Append(Tweens().LocalMove(node, place, seconds).Ease(Ease::OutBack).OnComplete(std::move(onComplete)))
            .Join(Tweens().Scale(node, toScale, seconds).Ease(Ease::OutBack))
            .OnComplete([this] { FloatingAnim(); });
}

// `rest` is read once, at the call, so the item must already stand where it is to float. The angle
// makes one full turn at an even speed: 6 up after 1 second, level after 2, 6 down after 3. It
// ends where it began, so the loops join without a jump.
void RewardItemWidget::FloatingAnim() {
    const auto bob = [this, rest = GetNode().AnchoredPosition()](float angle) {
        GetNode().SetAnchoredPosition(rest + Vec2(0, kFloatingHeight * std::sin(angle)));
    };
    _sequence =
        Tweens().Value(0, 2 * kPi, kFloatingSeconds, bob).Ease(Ease::Linear).Loops(kLoopForever).Id(kFloatingId);
}

void RewardItemWidget::OnTakeFromPool() {
    GetNode().SetLocalPosition({}).SetLocalRotation(0);
    StopAnimations();
}

void RewardItemWidget::StopAnimations() {
    _sequence.Kill();
    KillTweens(kFloatingId);
}

void LimitedOfferRewardItemWidget::SetData(const AnyRewardData& rewardData, bool useMultiplierSymbol) {
    Remember(rewardData);
    SetAmountText(useMultiplierSymbol);
}

RewardItemPool::RewardItemPool(Node& container, Vec2 itemSize, std::size_t maxSize)
    : ComponentPool(
          [&container, itemSize]() -> RewardItemWidget& {
              // The box has its size before the widget is added, because OnCreate measures the
              // node to size the infinity sign and the amount text.
              return theme::AddBox(container, "rewardItem", {{}, itemSize}).Add<RewardItemWidget>();
          },
          maxSize) {}

void ProgressiveItemWidget::OnCreate() {
    _iconImages = theme::AddSheet(GetNode(), "iconImages").Add<ImageWithShadowWidget>();
    _amountText = AddAmountText(GetNode());
}

void ProgressiveItemWidget::SetData(ProgressiveEventMissionType missionType, int amount) {
    // A fade still running from FadeOutText would pull the alpha set below back towards 0.
    _fade.Kill();
    _iconImages->Set(UIHelper::GetMissionSprite(missionType));
    _amountText->SetText(ShortAmount(amount)).SetAlpha(1);
}

}  // namespace od
