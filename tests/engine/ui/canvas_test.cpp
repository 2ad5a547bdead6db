/*
 * Drives the user interface through simulated touches on one canvas page. World points are turned
 * into viewport points, queued as input and handled a frame at a time; buttons then add their
 * names to a click list. The cases cover canvas scaling, which control receives a press, how
 * nested scroll areas divide a drag, and how layout groups compute sizes. Pointer cases check the
 * click list and often the router's own list of reachable controls.
 */
#include "engine/ui/canvas.hpp"

#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public test::EngineTest {
protected:
    // The page is a member with an initializer, so it exists before this body runs.
    CanvasTest() { page.Add<Canvas>(0); }

    Node& AddBox(Node& parent, const char* name, Vec2 position, Vec2 size) {
        return parent.AddChild(name).Place(anchor::kCenter, position, size);
    }
    // The listener keeps the name pointer itself, not a copy, so names must outlive the fixture;
    // string literals do.
    Node& AddButton(Node& parent, const char* name, Vec2 position) {
        Node& node = AddBox(parent, name, position, {200, 200});
        scope.Listen(node.Add<Button>().OnClick, [this, name] { clicks.emplace_back(name); });
        return node;
    }
    /// A 600 x 600 window onto content twice as long.
    ScrollRect& AddScroll(Node& parent, int axis) {
        // Window and content share a center, so scrolling starts at 0.5, with 600 units of travel
        // along the chosen axis.
        Node& view = AddBox(parent, "view", {}, {600, 600});
        view.Add<RectMask>();
        Node& content = AddBox(view, "content", {}, axis == 0 ? Vec2(1200, 600) : Vec2(600, 1200));
        return view.Add<ScrollRect>(content, ScrollSettings{.axis = axis});
    }
    // One frame per event, so down, move and up are not handled in the same frame.
    void Touch(PointerPhase phase, Vec2 point) {
        Use<Input>().Push(PointerInput{phase, Canvas::WorldToViewport(point)});
        RunFrames();
    }
    // Moves in five equal steps to give the router a path to follow, then ends at the target with
    // either a release or a cancel.
    void Swipe(Vec2 from, Vec2 to, PointerPhase ending = PointerPhase::Up) {
        Touch(PointerPhase::Down, from);
        for (int step = 1; step <= 5; ++step) Touch(PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / 5));
        Touch(ending, to);
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& control : PointerRouter::ReachableControls()) names.push_back(control.node->Name());
        return names;
    }

    Node& page = root.AddChild("page");
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, GrowsWithTheWindowButNeverBelowTheReferenceSize) {
    // The tall window keeps the width of 1080: 1050 * 1080 / 450 = 2520. The squat one keeps the
    // height of 1920: 768 * 1920 / 1024 = 1440.
    for (const auto& [pixels, size] : {std::pair<Vec2, Vec2>{{450, 1050}, {1080, 2520}}, {{768, 1024}, {1440, 1920}}}) {
        Use<Display>().SetPixelSize(pixels);
        RunFrames();
        EXPECT_LT(Distance(page.Size(), size), 0.01);
    }
}

TEST_F(CanvasTest, TheFrontmostTargetTakesTheTap) {
    // Both buttons cover the same spot. The later sibling wins first, then the one raised by its
    // layer.
    Node& back = AddButton(page, "back", {});
    Node& front = AddButton(page, "front", {});
    Tap({});
    back.Add<CanvasLayer>().sortingOrder = 1;
    Tap({});
    auto& group = back.Add<CanvasGroup>();
    // A group that is not interactable still blocks: the tap is swallowed, and the button beneath
    // is not reachable either. Only clearing blocksRaycasts lets the tap through.
    group.interactable = false;
    Tap({});
    EXPECT_THAT(Reachable(), IsEmpty());
    group.blocksRaycasts = false;
    Tap({});
    EXPECT_THAT(Reachable(), ElementsAre("front"));
    // At scale zero the front button can no longer be hit, so five taps leave three clicks.
    front.SetLocalScale(0);
    Tap({});
    EXPECT_THAT(clicks, ElementsAre("front", "back", "front"));
}

TEST_F(CanvasTest, APressThatLeavesOrIsCancelledIsNoClick) {
    AddButton(page, "button", {});
    Swipe({}, {300, 0});
    Swipe({}, {}, PointerPhase::Cancel);
    EXPECT_THAT(clicks, IsEmpty());
    // The button reaches 100 units from its center: a release at 80 is still a click, one at 300
    // is not.
    Swipe({}, {80, 0});
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(CanvasTest, ADragCancelsThePressAndBubblesToTheScrollOfItsDirection) {
    ScrollRect& sideways = AddScroll(page, 0);
    ScrollRect& upright = AddScroll(sideways.Content(), 1);
    AddButton(upright.Content(), "inside", {});
    AddButton(upright.Content(), "masked", {0, 500});
    // The masked button spans 400 to 600 vertically, while the window ends at 300.
    EXPECT_THAT(Reachable(), ElementsAre("inside"));

    // The press lands on a button inside both scroll areas. A vertical drag of 60 is a tenth of
    // the 600 units of travel, so the position ends near 0.6 and the sideways area must stay at
    // 0.5.
    Swipe({}, {0, -60});
    const float released = upright.NormalizedPosition();
    EXPECT_GT(released, 0.55);
    RunSeconds(3);
    EXPECT_GT(upright.NormalizedPosition(), released + 0.1) << "it coasts";
    EXPECT_EQ(sideways.NormalizedPosition(), 0.5);

    // From 0.5 only 300 units remain before the end, so 500 pulls the content past it.
    Swipe({}, {-500, 0});
    EXPECT_GT(sideways.NormalizedPosition(), 1.05);
    RunSeconds(2);
    EXPECT_NEAR(sideways.NormalizedPosition(), 1, 1e-3) << "it springs back";
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasTest, NestedGroupsShareOutTheRoomAndAFitterWrapsThem) {
    Node& column = AddBox(page, "column", {}, {500, 0});
    column.Add<ColumnLayout>(LinearLayoutSettings{.spacing = 10, .padding = Insets::All(20), .stretchAcross = true});
    column.Add<ContentSizeFitter>(FitAxes::Height);
    AddBox(column, "header", {}, {1, 100});
    // An inactive child takes up neither height nor spacing.
    column.AddChild("hidden", false).SetSize({50, 50});
    Node& row = column.AddChild("row");
    row.Add<RowLayout>();
    const Node& icon = AddBox(row, "icon", {}, {60, 50});
    Node& rest = AddBox(row, "rest", {}, {0, 30});
    rest.Add<LayoutElement>().width.flexible = 1;
    RunFrames();

    // Height: padding 20, header 100, spacing 10, row 50, padding 20, which makes 200. The
    // header's own width of 1 does not matter.
    EXPECT_EQ(column.Size(), Vec2(500, 200));
    // The row starts at -250 + 20 = -230. The icon takes 60 of the 460 inside, and the flexible
    // box gets the other 400, up to 230. It is 30 high, centered in a row of 50.
    EXPECT_EQ(icon.WorldRect(), Rect::Between({-230, -80}, {-170, -30}));
    EXPECT_EQ(rest.WorldRect(), Rect::Between({-170, -70}, {230, -40}));
}

}  // namespace
}  // namespace od
