#include "ui/framework/debug/debug_panel_view.hpp"

#include "app/debug/debug_panel.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

/// Over the game's own interface.
constexpr int kCanvasOrder = 900;
/// No larger than the margin, so that no tap meant for a control counts.
constexpr float kCornerSize = theme::kMargin;
constexpr int kTapsToOpen = 3;
constexpr double kLongestTapGapSeconds = 0.5;
constexpr double kErrorMarkSeconds = 3;
constexpr int kLargestTestReward = 999;

bool IsInCorner(Vec2 viewportPoint) {
    const Vec2 fromCorner = Vec2(viewportPoint.x, 1 - viewportPoint.y) * Canvas::Size();
    return fromCorner.x <= kCornerSize && fromCorner.y <= kCornerSize;
}

/// Plain buttons: these are silent, and analytics does not hear of them.
Event<>& AddDebugButton(Node& parent, std::string name, Sprite ground, const theme::Box& box, std::string label) {
    Node& node = theme::AddStrip(parent, std::move(name), ground, box).GetNode();
    theme::AddText(node, "label", theme::Outlined(52), {{0, 8}, box.size - Vec2(40, 40)}).SetText(std::move(label));
    return node.Add<Button>().OnClick;
}

}  // namespace

void DebugPanelView::OnCreate() {
    GetNode().Add<Canvas>(kCanvasOrder);
    const theme::Box corner{Vec2(kCornerSize, -kCornerSize) / 2, Vec2::All(kCornerSize), anchor::kTopLeft};
    _errorMark = theme::AddPicture(GetNode(), "errorMark", "theme/badge", corner).GetNode();
    _errorMark->SetActive(false);
    Listen(Use<Input>().OnPointer, [this](const PointerInput& pointer) { OnPointer(pointer); });
    Listen(Use<DebugPanel>().VisibilityChanged, [this](bool visible) { SetVisible(visible); });
}

void DebugPanelView::OnUpdate() {
    const std::size_t errors = Log::ErrorCount();
    if (std::exchange(_errorsSeen, errors) != errors && Use<DebugPanel>().IsActivated())
        Restart(_errorFlash, FlashErrorMark());
}

Routine DebugPanelView::FlashErrorMark() {
    _errorMark->SetActive(true);
    co_await RealSeconds(kErrorMarkSeconds);
    _errorMark->SetActive(false);
}

void DebugPanelView::OnPointer(const PointerInput& pointer) {
    if (pointer.phase != PointerPhase::Up) return;
    if (Time::RealElapsed() - std::exchange(_lastTapTime, Time::RealElapsed()) > kLongestTapGapSeconds) _cornerTaps = 0;
    _cornerTaps = IsInCorner(pointer.position) ? _cornerTaps + 1 : 0;
    if (_cornerTaps == kTapsToOpen) Use<DebugPanel>().SetVisible(true);
}

void DebugPanelView::SetVisible(bool visible) {
    if (!_sheet) BuildSheet();
    _sheet->SetActive(visible);
    ChangeRewardAmount(0);
}

void DebugPanelView::BuildSheet() {
    _sheet = theme::AddSheet(GetNode(), "debugPanel");
    auto& shade = _sheet->Add<Image>();
    shade.SetColor(kBlack.WithAlpha(0.7f));
    shade.SetRaycastTarget(true);

    Node& panel = theme::AddSurface(*_sheet, "panel", "theme/panel", {{}, {900, 1000}}).GetNode();
    theme::AddRibbon(panel, "title", {{0, 490}, {680, 170}}, "").SetText("Debug");
    Node& close = theme::AddPicture(panel, "debugCloseButton", "theme/close", {{420, 470}, Vec2::All(130)}).GetNode();
    Listen(close.Add<Button>().OnClick, [] { Use<DebugPanel>().SetVisible(false); });

    theme::AddText(panel, "testHeading", theme::kHeadingText, {{0, 330}, {700, 80}}).SetText("Test");
    _rewardAmountText =
        theme::AddIconLabel(panel, "rewardAmount", "items/ticket", theme::kHeadingText, {{0, 200}, {320, 110}}).label;
    Listen(AddDebugButton(panel, "fewerButton", "theme/button_blue", {{-260, 200}, {170, 130}}, "-"),
           [this] { ChangeRewardAmount(-1); });
    Listen(AddDebugButton(panel, "moreButton", "theme/button_blue", {{260, 200}, {170, 130}}, "+"),
           [this] { ChangeRewardAmount(1); });
    Listen(AddDebugButton(panel, "testRewardButton", "theme/button_green", {{0, 30}, {690, 150}}, "Give Test Reward"),
           [] { Use<DebugPanel>().GiveTestReward(); });

    theme::AddText(panel, "adminHeading", theme::kHeadingText, {{0, -170}, {700, 80}}).SetText("Admin Panel");
    Listen(AddDebugButton(panel, "adminPanelButton", "theme/button_blue", {{0, -310}, {690, 150}}, "Show Admin Panel"),
           [] { Use<DebugPanel>().ShowAdminPanel(); });
}

void DebugPanelView::ChangeRewardAmount(int change) {
    int& amount = Use<DebugPanel>().TestRewardAmount;
    amount = std::clamp(amount + change, 0, kLargestTestReward);
    _rewardAmountText->SetText(std::to_string(amount));
}

}  // namespace od
