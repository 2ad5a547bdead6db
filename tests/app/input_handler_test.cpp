/*
 * Feeds an InputHandler with made-up pointer events and checks the swipes, joystick values and
 * drag distances it derives from them. Touch pushes one event and then runs frames, so the handler
 * has seen it before the next expectation. Distances are in pixels for the fixture's handler, and
 * the last test builds a second one whose default settings measure in inches.
 */
#include "app/utilities/input_handler.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

class InputHandlerTest : public EngineTest {
protected:
    InputHandlerTest() { Use<Display>().SetPixelSize(Vec2::All(kWindow)); }
    void Touch(PointerPhase phase, Vec2 pixel) {
        // The event carries the position as a share of the window, so pixel 512 of 1024 goes in as
        // 0.5.
        Use<Input>().Push(PointerInput{phase, pixel / kWindow});
        RunFrames();
    }

    static constexpr float kWindow = 1024;
    Camera& camera = root.AddChild("camera").Add<Camera>(0, 4.0f);
    InputHandler& handler =
        root.Add<InputHandler>(InputHandler::Settings{.distanceType = InputHandler::DistanceType::Pixels});
};

TEST_F(InputHandlerTest, OnlyAFastDragIsASwipeAndOnlyForOneFrame) {
    // Each drag takes about half a second: 450 pixels in that time is a swipe, 300 is not. The
    // longer axis decides the direction, and a negative y means down.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{450, 100}, SwipeDirection::Right}, {{100, -450}, SwipeDirection::Down}, {{300, 0}, SwipeDirection::None}};
    for (const auto& [drag, swipe] : cases) {
        Touch(PointerPhase::Down, {512, 512});
        RunSeconds(0.5);
        Touch(PointerPhase::Up, Vec2(512, 512) + drag);
        EXPECT_EQ(handler.GetSwipeDirection(), swipe);
        RunFrames();
        EXPECT_EQ(handler.GetSwipeDirection(), SwipeDirection::None);
    }
}

TEST_F(InputHandlerTest, TheJoystickHasADeadZoneAndFollowsTheFinger) {
    Touch(PointerPhase::Down, {100, 100});
    Touch(PointerPhase::Move, {108, 100});
    EXPECT_EQ(handler.GetJoystickInput(), Vec2());
    Touch(PointerPhase::Move, {500, 100});
    EXPECT_FLOAT_EQ(handler.GetHorizontal(), 1);
    // Had the centre stayed at 100, this would be positive. The numbers fit a radius of 250
    // pixels: the finger at 500 pulls the centre to 250, and (125 - 250) / 250 is -0.5.
    Touch(PointerPhase::Move, {125, 100});
    EXPECT_FLOAT_EQ(handler.GetHorizontal(), -0.5f);
    Touch(PointerPhase::Up, {125, 100});
    EXPECT_EQ(handler.GetJoystickInput(), Vec2());
}

TEST_F(InputHandlerTest, ADragOverABodyIsMeasuredInTheWorldAndInPixels) {
    root.AddChild("ball").Add<Body>(BodyType::Static, CircleShape{2});
    RunFrames();
    EXPECT_FALSE(handler.RaycastWithMousePosition({}));

    Touch(PointerPhase::Down, {512, 512});
    EXPECT_EQ(handler.DeltaWorldPositionWithRay({}), Vec2());
    EXPECT_FALSE(handler.DeltaScreenPositionWithRay({}));
    // The 1024 pixels show 8 world units, so 128 pixels are one unit.
    Touch(PointerPhase::Move, {640, 512});
    EXPECT_EQ(handler.DeltaWorldPositionWithRay({}), Vec2(1, 0));
    EXPECT_EQ(handler.DeltaScreenPositionWithRay({}), Vec2(128, 0));
    // Pixel 1000 is 488 pixels from the middle, about 3.8 units, and so outside the circle of
    // radius 2.
    Touch(PointerPhase::Move, {1000, 512});
    EXPECT_EQ(handler.DeltaWorldPositionWithRay({}), Vec2(1, 0)) << "off the body, the last point on it holds";
}

TEST_F(InputHandlerTest, InchesAreThoseOfTheScreenItWasCreatedOn) {
    handler.Destroy();
    RunFrames();
    Use<Display>().SetDotsPerInch(200);
    const InputHandler& inches = root.AddChild("inches").Add<InputHandler>(InputHandler::Settings{});
    RunFrames();
    // Clearing the density makes GetScreenDPI fall back to the usual value, but the distances
    // below still use the 200 in force at creation: 50 / 200 is 0.25 inch.
    Use<Display>().SetDotsPerInch(0);
    EXPECT_EQ(inches.GetScreenDPI(), Display::kUsualDotsPerInch);

    Touch(PointerPhase::Down, {100, 100});
    Touch(PointerPhase::Move, {105, 100});
    EXPECT_EQ(inches.GetJoystickInput(), Vec2()) << "within the dead zone of 0.05 inch";
    Touch(PointerPhase::Move, {150, 100});
    EXPECT_FLOAT_EQ(inches.GetHorizontal(), 0.5f) << "half of the radius of 0.5 inch";
    // Measured from the previous move, not from the press: (150 - 105) / 200.
    EXPECT_FLOAT_EQ(inches.DeltaMouseInchesPosition().x, 0.225f);
}

}  // namespace
}  // namespace od::test
