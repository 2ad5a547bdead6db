/*
 * Builds a round HUD button and switches its footer, progress bar, texts and marker between their
 * states. OnCreate lays out the view, and the other methods rely on the handles it fills. Once the
 * remote config has loaded, the button follows its feature's lock and is refreshed through
 * UpdateFloatingButton. A bar that fills up brings the claim footer by itself, and progress can
 * also be shown by an item's flight, which runs the waiting callbacks when it ends.
 */
#include "ui/screens/hud/custom_floating_button.hpp"

#include "app/signals/feature_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "ui/framework/animations/floating_button_animations.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/theme/progress_bar.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/notification_marker.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kDiscAt{0, 16};
constexpr Box kFooter{{0, -72}, {196, 56}};
constexpr Box kFooterText{{0, 1}, {180, 52}};
constexpr TextStyle kFooterStyle = Wrapped(Plain(33), false);
constexpr const char* kBarSprite = "theme/bar_fill_green";
constexpr const char* kFullBarSprite = "theme/bar_fill_gold";
constexpr float kFillSeconds = 0.5f;
constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr float kPunchSeconds = 0.5f;

bool IsFull(float fill) {
    return Approximately(fill, 1);
}

}  // namespace

void CustomFloatingButton::OnCreate() {
    GetNode().SetSize(kSize);
    CustomButton::OnCreate();
    BuildView();
    // Has to follow BuildView, because ShowFooter switches nodes that are created there.
    UseDefaultFooter();
    // The pointer may be null; then this step is skipped and the lock is not followed.
    if (auto* remote = sdk::MarketingSDK::RemoteConfig()) {
        Listen(remote->OnLoadingCompleted, [this] { OnRemoteConfigLoaded(); });
    }
}

void CustomFloatingButton::BuildView() {
    // The press scales the button's node, and the punch this one.
    Node& content = AddSheet(GetNode(), "content");
    _content = content;
    AddPicture(content, "disc", "theme/round_cream", {kDiscAt, {160, 160}});
    _icon = AddPicture(content, "icon", _look.icon, {kDiscAt + Vec2(0, 8), {120, 120}});
    if (_look.hasProgressBar) _progressBar = AddFilledBar(content, "progressBar", {{0, -30}, {128, 32}}, kBarSprite);
    _overText = AddText(content, "overText", Outlined(40), {{0, -22}, {160, 56}});
    BuildFooters();

    _behindTextRoot = AddStrip(content, "behindTextRoot", "theme/button_blue", {{-48, 78}, {92, 58}}).GetNode();
    _behindText = AddText(*_behindTextRoot, "behindText", Outlined(kSmallestText), {{0, 4}, {92, 52}});
    _behindTextRoot->SetActive(false);

    Node& marker = AddPicture(content, "notificationMarker", "theme/badge", {{60, 74}, {58, 58}}).GetNode();
    AddPicture(marker, "sign", "icons/exclamation", {{}, {34, 34}});
    _contentAnimator = GetNode().Add<FloatingButtonContentAnimator>(marker.Add<NotificationMarker>());
    SetMarker(false);

    // What follows exists only for a look with a progress item, so anything that every button
    // needs belongs above this return.
    if (!_look.progressItem) return;
    _progressAnimation = AddBox(GetNode(), "progressAnimation", {kDiscAt, {}})
                             .Add<FloatingButtonProgressAnimation>(FloatingButtonProgressAnimation::Settings{
                                 .item = _look.progressItem, .reachParticle = "gold_arrival"});
    Listen(_progressAnimation->OnComplete, [this] {
        _contentAnimator->InstantPlay();
        Punch();
        // The list is emptied before the callbacks run, so one that asks for another progress
        // animation joins a fresh list instead of changing the one being walked.
        for (const Action& onShown : std::exchange(_onProgressShown, {})) onShown();
    });
}

void CustomFloatingButton::BuildFooters() {
    _footerRoot = AddStrip(*_content, "footerRoot", "theme/pill", kFooter).GetNode();
    _footerLocalizer = AddText(*_footerRoot, "footerText", kFooterStyle, kFooterText, _look.caption);
    _timerText = AddText(*_footerRoot, "timerText", kFooterStyle, kFooterText).GetNode().Add<TimerText>();
    _claimRoot = AddStrip(*_content, "claimRoot", "theme/button_green", {kFooter.at, {168, 62}}).GetNode();
    AddText(*_claimRoot, "claimText", Outlined(34), {{0, 4}, {150, 54}}, "Hud/Claim");
}

void CustomFloatingButton::OnRemoteConfigLoaded() {
    Listen<LockChanged>([this](const IUnlockable* feature) {
        // The signal can name another feature or none, and a button without a manager ignores it
        // altogether.
        if (!feature || feature != Manager()) return;
        FollowLock();
        if (!feature->Locked()) UpdateFloatingButton();
    });
    FollowLock();
    Localize();
    UpdateFloatingButton();
}

void CustomFloatingButton::FollowLock() {
    if (const IUnlockable* manager = Manager()) GetNode().SetActive(!manager->Locked());
}

void CustomFloatingButton::Localize() {
    for (const auto& [label, term] : _localizations) label->SetTerm(term);
}

void CustomFloatingButton::PlayContentAnimation(float delaySeconds) {
    _contentAnimator->Play(delaySeconds);
}

// Without a progress item the content plays and `onComplete` runs before this returns. Otherwise
// the callback is stored, and all stored ones run when the flight next completes.
void CustomFloatingButton::PlayProgressAnimation(Action onComplete) {
    if (!_progressAnimation) {
        _contentAnimator->InstantPlay();
        if (onComplete) onComplete();
        return;
    }
    if (onComplete) _onProgressShown.push_back(std::move(onComplete));
    // The flight is mirrored for a button on the left, and its item mirrored back.
    const Vec2 mirror{GetNode().Position().x < 0 ? -1 : 1, 1};
    _progressAnimation->GetNode().SetLocalScale(mirror);
    _progressAnimation->Item().GetNode().SetLocalScale(mirror);
    _progressAnimation->Animate();
}

void CustomFloatingButton::FillProgressBar(float fill, bool instant) {
    if (!_progressBar) return;
    // A ratio of 0 to 0 arrives as NaN and counts as empty; 1.4 counts as 1.
    fill = std::isnan(fill) ? 0 : Clamp01(fill);
    // Otherwise the older fill would go on and settle on its own value.
    _fill.Kill();
    // Leaving full restores the plain look before the bar moves, whereas reaching full changes it
    // only in `settle`: from 0.25 to 1, the gold bar and the claim come after 0.5 seconds. A
    // change from 0.2 to 0.6 touches no footer, so a countdown stays.
    if (IsFull(_progressBar->FillAmount()) && !IsFull(fill)) {
        _progressBar->SetSprite(kBarSprite);
        UseDefaultFooter();
    }
    const auto settle = [this, fill] {
        _progressBar->SetFillAmount(fill);
        if (!IsFull(fill)) return;
        _progressBar->SetSprite(kFullBarSprite);
        UseClaimFooter();
    };
    if (instant) return settle();
    _fill = Tweens()
                .Property(*_progressBar, &Image::FillAmount, &Image::SetFillAmount, fill, kFillSeconds)
                .OnComplete(settle);
}

void CustomFloatingButton::Punch() {
    // Ends a punch still under way, so that two never work on the scale of `content` at once.
    _punch.Kill(true);
    _punch = Tweens().PunchScale(*_content, kPunch, kPunchSeconds);
}

void CustomFloatingButton::UseClaimFooter() {
    ShowFooter(Footer::Claim);
}

void CustomFloatingButton::UseDefaultFooter() {
    ShowFooter(_look.caption.empty() ? Footer::None : Footer::Caption);
}

void CustomFloatingButton::UseCountdownFooter(DateTime until) {
    ShowFooter(Footer::Countdown);
    _timerText->SetWaitUntil(until);
}

void CustomFloatingButton::HideFooter() {
    ShowFooter(Footer::None);
}

void CustomFloatingButton::ShowFooter(Footer footer) {
    // Each call sets every node, so no earlier footer lingers. Caption and countdown share the
    // pill and differ in which text is active; claim has a strip of its own in the same place.
    _claimRoot->SetActive(footer == Footer::Claim);
    _footerRoot->SetActive(footer == Footer::Caption || footer == Footer::Countdown);
    _footerLocalizer->GetNode().SetActive(footer == Footer::Caption);
    _timerText->GetNode().SetActive(footer == Footer::Countdown);
}

void CustomFloatingButton::SetMarker(bool isActive) {
    _contentAnimator->SetNotificationMarketState(isActive);
}

void CustomFloatingButton::SetOverText(std::string text) {
    _overText->SetText(std::move(text));
}

void CustomFloatingButton::SetBehindText(std::string text) {
    // Tested before the move below, which leaves `text` unspecified.
    _behindTextRoot->SetActive(!text.empty());
    _behindText->SetText(std::move(text));
}

// This and the accessors below dereference handles that BuildView fills, so they are for use after
// OnCreate.
FloatingButtonContentAnimator& CustomFloatingButton::ContentAnimator() const {
    return *_contentAnimator;
}

Image& CustomFloatingButton::Icon() const {
    return *_icon;
}

TimerText& CustomFloatingButton::Timer() const {
    return *_timerText;
}

}  // namespace od
