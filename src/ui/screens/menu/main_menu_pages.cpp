/*
 * Moves a strip of three pages sideways and brings one to rest after a drag or a navigation tap.
 * The scroll rect turns the finger's movement into signals; the layer hears them, picks a page in
 * `ReArrangeScrolls`, announces it and asks the scroll rect for a tweened move. The pages listen
 * as well and switch their own canvases, so that those out of view are not drawn. A move that
 * arrives ends with `MainMenuDragEnded`, on which the pages that are not selected hide.
 */
#include "ui/screens/menu/main_menu_pages.hpp"

#include <memory>

#include "app/signals/app_signals.hpp"
#include "app/signals/menu_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/screens/gameplay/gameplay_backdrop.hpp"

namespace od {
namespace {

/// In window widths a second.
constexpr float kFlingSpeed = 0.66f;
constexpr float kSnapSeconds = 0.5f;
constexpr float kInPlace = 0.001f;

// Positions past either end count as the end page. With three pages, 0.7 gives 1.4 and so page 1,
// while 0.8 gives 1.6 and so page 2.
int NearestPage(float position) {
    return static_cast<int>(std::lround(Clamp01(position) * (kMenuCount - 1)));
}

}  // namespace

void AMainMenuPanelController::OnCreate() {
    _canvas = GetNode().Add<CanvasLayer>();
    _canvas->visible = IsActivePage();
    // The start page is active from the outset, so no change of index would report it as shown;
    // the end of loading does.
    Listen<LoadingFinished>([this] {
        if (IsActivePage()) PanelShown();
    });
    Listen<MainMenuScrollRectDragBegin>([this] {
        _isDragging = true;
        // A drag can bring in only a neighbour of the selected page. With page 0 selected, page 2
        // stays hidden.
        if (std::abs(_menuIndex - _activeMainMenuIndex) <= 1) _canvas->visible = true;
    });
    // This comes when the snap has arrived, not when the finger lifts, so `_isDragging` also
    // covers the snap after a drag.
    Listen<MainMenuDragEnded>([this] {
        _isDragging = false;
        _canvas->visible = IsActivePage();
    });
    Listen<NavigationMenuItemClickedSignal>([this] { _canvas->visible = true; });
    Listen<MainMenuSelectedIndexChangedSignal>([this](int index) { OnSelectedIndexChanged(index); });
}

void AMainMenuPanelController::OnSelectedIndexChanged(int index) {
    const bool wasActive = IsActivePage();
    _activeMainMenuIndex = index;
    if (IsActivePage() && !wasActive) PanelShown();
    if (!IsActivePage() && wasActive) PanelHidden();
    // During a drag the page that loses the selection is still sliding out of view;
    // `MainMenuDragEnded` hides it later.
    if (!_isDragging) _canvas->visible = IsActivePage();
}

void AMainMenuPanelController::PanelShown() {
    _isShown = true;
    Shown.Raise();
}

void AMainMenuPanelController::PanelHidden() {
    _isShown = false;
    Hidden.Raise();
}

void MainMenuScrollRect::OnCreate() {
    // Anchors from 0 to 3 make the content three windows wide, one for each page.
    Node& content = GetNode().AddChild("content").Stretch().SetAnchors({0, 0}, {kMenuCount, 1});
    _scrollRect = GetNode().Add<ScrollRect>(content, ScrollSettings{.axis = 0, .inertia = false, .takesWheel = false});
    _scrollRect->SetEnabled(false);
    Listen(_scrollRect->OnValueChanged, [](float x) { Send<MainMenuScrollRectScrollValueChanged>(x); });
    Listen(_scrollRect->OnDragBegan, [this] {
        // The finger takes over from a snap under way; otherwise the tween would go on setting the
        // position against it.
        _dragTween.Kill();
        Send<MainMenuScrollRectDragBegin>();
    });
    Listen(_scrollRect->OnDragEnded, [this] { Send<MainMenuScrollRectDragEnded>(_scrollRect->Velocity()); });
    Listen<BlockUserInputStatusChanged>([this](bool blocked) {
        _inputBlocked = blocked;
        // `_wantsScroll` outlives the block, so unblocking restores what was last asked for and
        // doesn't switch scrolling on outside the menu.
        ChangeScrollEnableState(_wantsScroll);
    });
}

Node& MainMenuScrollRect::Content() const {
    return _scrollRect->Content();
}

float MainMenuScrollRect::Position() const {
    return _scrollRect->NormalizedPosition();
}

void MainMenuScrollRect::SetPosition(float position) {
    _scrollRect->SetNormalizedPosition(position);
}

bool MainMenuScrollRect::IsScrollEnabled() const {
    return _scrollRect->IsEnabled();
}

void MainMenuScrollRect::ChangeScrollEnableState(bool state) {
    _wantsScroll = state;
    _scrollRect->SetEnabled(state && !_inputBlocked);
}

void MainMenuScrollRect::Stop() {
    _dragTween.Kill();
    _scrollRect->StopMovement();
}

void MainMenuScrollRect::MoveToGivenPosition(float target, float seconds, Action onSuccess, Action onFail) {
    _dragTween.Kill();
    // Both callbacks have to see one flag after this call has returned, hence the shared pointer.
    // `OnKill` reports either outcome: the flag is true if the tween completed first and false if
    // it was cut short.
    const auto arrived = std::make_shared<bool>(false);
    _dragTween = Tweens()
                     .Property(*this, &MainMenuScrollRect::Position, &MainMenuScrollRect::SetPosition, target, seconds)
                     .Ease(Ease::OutCubic)
                     .Unscaled()
                     .OnComplete([arrived] { *arrived = true; })
                     .OnKill([=] { *arrived ? onSuccess() : onFail(); });
}

void MainMenuScrollLayer::OnCreate() {
    _backgroundImage = AddOrchardBackdrop(GetNode());
    _menuScrollRect = GetNode().AddChild("menuScrollRect").Stretch().Add<MainMenuScrollRect>();

    Listen<AppStateChanged>([this](AppState, AppState state) {
        _menuScrollRect->ChangeScrollEnableState(state == AppState::Menu);
        _backgroundImage->SetActive(state == AppState::Menu);
    });
    Listen<MainMenuScrollRectScrollValueChanged>([this](float value) {
        _scrollLastXValue = value;
        Send<MainMenuScrollValueChangedSignal>(value);
    });
    Listen<MainMenuScrollRectDragBegin>([this] {
        _menuScrollRect->Stop();
        _canAcceptScrollMoves = true;
    });
    Listen<MainMenuScrollRectDragEnded>([this](float velocity) {
        if (_canAcceptScrollMoves) ReArrangeScrolls(velocity);
    });
    Listen<NavigationMenuItemClickedSignal>([this](int index) {
        // With no velocity there is no fling, so the position set here alone decides the page:
        // index 2 gives 1.0, which rounds back to page 2.
        _scrollLastXValue = ScrollPositionOf(index);
        ReArrangeScrolls(0);
    });

    // The pages hear of a navigation tap after the selection has changed, so all of them are drawn during the move.
    AddPage("storePage", MenuIndex::Store);
    AddPage("homePage", MenuIndex::Menu);
    AddPage("settingsPage", MenuIndex::Settings);
}

void MainMenuScrollLayer::AddPage(std::string name, MenuIndex index) {
    const auto column = static_cast<float>(index);
    Node& page = _menuScrollRect->Content().AddChild(std::move(name)).Stretch();
    // Column 1 spans the anchors from 1/3 to 2/3 of the content, which is exactly one window's
    // width.
    page.SetAnchors({column / kMenuCount, 0}, {(column + 1) / kMenuCount, 1}).Add<AMainMenuPanelController>(index);
}

Node& MainMenuScrollLayer::Page(MenuIndex index) const {
    // Pages are found by child index, so `OnCreate` must add them in the order of `MenuIndex`.
    return _menuScrollRect->Content().Child(static_cast<int>(index));
}

void MainMenuScrollLayer::KeepFootClear(float height) const {
    _menuScrollRect->GetNode().Stretch({.bottom = height});
}

void MainMenuScrollLayer::OnUpdate() {
    const float width = GetNode().Size().x;
    // A new width changes how far a page is from the strip's start, so the selected page is put
    // back in view. The first update counts as a change too, as `_pageWidth` begins at 0.
    if (std::exchange(_pageWidth, width) != width) _menuScrollRect->SetPosition(ScrollPositionOf(_selectedIndex));
}

void MainMenuScrollLayer::ReArrangeScrolls(float velocity) {
    // Stopping comes before the flag is cleared, because cutting a move short runs its fail
    // callback, which sets the flag to true.
    _menuScrollRect->Stop();
    _canAcceptScrollMoves = false;

    const int flungTo = _selectedIndex + (velocity > 0 ? -1 : 1);
    // A fling goes one page from the selected one, however far the strip was dragged. On a canvas
    // 1080 wide it takes 712.8 pixels a second. A fling past either end is ignored, and the
    // nearest page wins.
    if (std::abs(velocity) >= kFlingSpeed * Canvas::Size().x && flungTo >= 0 && flungTo < kMenuCount) {
        _scrollLastXValue = ScrollPositionOf(flungTo);
    }
    const int page = NearestPage(_scrollLastXValue);
    // The new index is stored before the signal goes out, so listeners that ask `SelectedIndex`
    // get the new page.
    if (std::exchange(_selectedIndex, page) != page) Send<MainMenuSelectedIndexChangedSignal>(page);

    const float target = ScrollPositionOf(page);
    const bool isInPlace = std::abs(_menuScrollRect->Position() - target) <= kInPlace;
    const auto onArrived = [this] {
        _canAcceptScrollMoves = true;
        Send<MainMenuScrollingCompleted>();
        Send<MainMenuDragEnded>();
    };
    // Even in place, a move of about one frame is made, so that the signals of arrival are still
    // sent and the pages hide again.
    _menuScrollRect->MoveToGivenPosition(target, isInPlace ? Time::RealDelta() : kSnapSeconds, onArrived,
                                         [this] { _canAcceptScrollMoves = true; });
}

}  // namespace od
