/*
 * Opens a debug sheet after quick taps in the top left corner and lets its user change settings in
 * place. The taps and the close button only set the visibility of `DebugPanel`; its signal leads
 * back to `SetVisible`, which replaces or removes the sheet. Each stepper row works through a
 * function that applies a number of steps and returns the text to show. Apart from the sheet, a
 * rise in logged errors flashes a mark in that same corner.
 */
#include "ui/framework/debug/debug_panel_view.hpp"

#include "app/debug/debug_panel.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "sdk/core/settings.hpp"
#include "ui/framework/theme/overlay.hpp"

namespace od {
namespace {

/// Over the game's own interface.
constexpr int kCanvasOrder = 900;
/// No larger than the margin, so that no tap meant for a control counts.
constexpr float kCornerSize = theme::kMargin;
constexpr int kTapsToOpen = 3;
constexpr double kLongestTapGapSeconds = 0.5;
constexpr double kErrorMarkSeconds = 3;
constexpr int kLargestValue = 999;

bool IsInCorner(Vec2 viewportPoint) {
    // Viewport y grows upwards, so it is turned round to measure from the top. On a canvas of 1000
    // by 2000 the point (0.01, 0.99) lies 10 to the right of the corner and 20 below it.
    const Vec2 fromCorner = Vec2(viewportPoint.x, 1 - viewportPoint.y) * Canvas::Size();
    return fromCorner.x <= kCornerSize && fromCorner.y <= kCornerSize;
}

Event<>& AddDebugButton(Node& parent, std::string name, theme::ButtonColor color, const theme::Box& box,
                        std::string label) {
    Button& button = theme::AddPlainButton(parent, std::move(name), box, {.color = color});
    button.GetNode().GetInChildren<Text>()->SetText(std::move(label));
    // The event belongs to the button, so the reference is good only as long as the button exists.
    return button.OnClick;
}

void AddHeading(Node& panel, float y, std::string text) {
    theme::AddText(panel, "heading", theme::kHeadingText, {{0, y}, {700, 80}}).SetText(std::move(text));
}

/// Moves an "HHmm" time by half hours, round the clock. One that cannot be read stays until it is moved from midnight.
std::string StepClockTime(std::string& time, int steps) {
    constexpr std::string_view kPattern = "yyyyMMddHHmm";
    constexpr int kStepMinutes = 30;
    if (steps != 0) {
        const DateTime anyMidnight(2000, 1, 1);
        // The date merely completes the pattern and is dropped again by the `HHmm` format, which
        // is what makes the time wrap: 2345 and one step give 0015, 0000 less one step gives 2330.
        const auto parsed = DateTime::Parse(anyMidnight.Format("yyyyMMdd") + time, kPattern);
        time = parsed.value_or(anyMidnight).AddMinutes(steps * kStepMinutes).Format("HHmm");
    }
    return time;
}

template <class Number>
std::string StepNumber(Number& value, int steps, double step) {
    // Clamped as a double before the cast, so stepping down from 0 stays at 0 even for an unsigned
    // type. With a step of 0.5, one step up from 1.5 gives 2, and 999 goes no higher.
    if (steps != 0) value = static_cast<Number>(std::clamp<double>(value + steps * step, 0, kLargestValue));
    return fmt::format("{}", value);
}

}  // namespace

void DebugPanelView::OnCreate() {
    GetNode().Add<Canvas>(kCanvasOrder);
    // Covers the square that `IsInCorner` tests: its centre lies half a size to the right of the
    // corner and half a size below it.
    const theme::Box corner{Vec2(kCornerSize, -kCornerSize) / 2, Vec2::All(kCornerSize), anchor::kTopLeft};
    _errorMark = theme::AddPicture(GetNode(), "errorMark", "theme/badge", corner).GetNode();
    _errorMark->SetActive(false);
    Listen(Use<Input>().OnPointer, [this](const PointerInput& pointer) { OnPointer(pointer); });
    Listen(Use<DebugPanel>().VisibilityChanged, [this](bool visible) { SetVisible(visible); });
}

void DebugPanelView::OnUpdate() {
    const std::size_t errors = Log::ErrorCount();
    // The exchange comes first, so the count is kept up to date even while the panel is not
    // activated, and errors from that time do not flash later on.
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
    // The gap is measured from the last release anywhere on the screen, and this one's time is
    // stored in the same step. A longer pause starts a new run.
    if (Time::RealElapsed() - std::exchange(_lastTapTime, Time::RealElapsed()) > kLongestTapGapSeconds) _cornerTaps = 0;
    // A tap elsewhere breaks the run, while a late one in the corner counts as the first of a new
    // one.
    _cornerTaps = IsInCorner(pointer.position) ? _cornerTaps + 1 : 0;
    // Tested for equality, so further quick taps in the same run do not ask again.
    if (_cornerTaps == kTapsToOpen) Use<DebugPanel>().SetVisible(true);
}

void DebugPanelView::SetVisible(bool visible) {
    // Built anew each time, as the values that it shows may have changed elsewhere.
    if (_sheet) _sheet->DestroyNow();
    if (visible) BuildSheet();
}

void DebugPanelView::BuildSheet() {
    using theme::ButtonColor;
    _sheet = theme::AddSheet(GetNode(), "debugPanel");
    theme::AddShade(*_sheet);
    auto [panel, title] = theme::AddPopupFrame(*_sheet, {.title = "", .size = {960, 1600}});
    title.SetText("Debug");
    Node& close = theme::AddPicture(panel, "debugCloseButton", "theme/close", {{446, 766}, Vec2::All(130)}).GetNode();
    Listen(close.Add<Button>().OnClick, [] { Use<DebugPanel>().SetVisible(false); });

    AddHeading(panel, 620, "Test");
    AddStepper(panel, "rewardAmount", 505, "Skip-it tickets",
               [](int steps) { return StepNumber(Use<DebugPanel>().TestRewardAmount, steps, 1); });
    Listen(AddDebugButton(panel, "testRewardButton", ButtonColor::Green, {{0, 355}, {620, 130}}, "Give Test Reward"),
           [] { Use<DebugPanel>().GiveTestReward(); });

    AddHeading(panel, 215, "Quiet Hours");
    // Taken by reference here and in the steppers' functions, so the buttons edit the live
    // settings and a copy would leave them unchanged.
    auto& quiet = sdk::Settings::Get().notificationPeriodTime;
    AddStepper(panel, "endHour", 100, "Begin", [&quiet](int steps) { return StepClockTime(quiet.endHour, steps); });
    AddStepper(panel, "startHour", -40, "End", [&quiet](int steps) { return StepClockTime(quiet.startHour, steps); });
    AddStepper(panel, "addMaxHours", -180, "Added hours",
               [&quiet](int steps) { return StepNumber(quiet.addMaxHours, steps, 0.5); });
    AddStepper(panel, "maxQueueCount", -320, "Most deferred",
               [&quiet](int steps) { return StepNumber(quiet.maxQueueCount, steps, 1); });

    AddHeading(panel, -480, "Admin Panel");
    Listen(AddDebugButton(panel, "adminPanelButton", ButtonColor::Blue, {{0, -610}, {620, 130}}, "Show Admin Panel"),
           [] { Use<DebugPanel>().ShowAdminPanel(); });
}

void DebugPanelView::AddStepper(Node& panel, const std::string& name, float y, std::string caption,
                                const std::function<std::string(int steps)>& step) {
    Node& row = theme::AddSurface(panel, name + "Row", "theme/inset", {{0, y}, {810, 128}}).GetNode();
    theme::AddText(row, "caption", theme::Aligned(theme::kBodyText, TextAlign::Left), {{-205, 0}, {340, 100}})
        .SetText(std::move(caption));
    // Zero steps reads the present value without changing it.
    Text& value = theme::AddText(row, name, theme::Plain(50), {{185, 0}, {160, 100}}).SetText(step(0));
    for (const int steps : {-1, 1}) {
        // The value is centred at 185, so the buttons stand at 45 and 325, the same distance to
        // either side.
        const theme::Box box{{185 + 140.0f * steps, 0}, {120, 104}};
        const theme::ButtonLook look{.color = theme::ButtonColor::Blue,
                                     .icon = steps < 0 ? "icons/arrow_down" : "icons/arrow_up"};
        // The closure copies `step`, because the caller's function may be gone once this call
        // returns. It refers to `value` directly, which hangs in the same row as the button.
        Listen(theme::AddPlainButton(row, name + (steps < 0 ? "Less" : "More"), box, look).OnClick,
               [&value, step, steps] { value.SetText(step(steps)); });
    }
}

}  // namespace od
