#include "engine/physics/physics.hpp"

#include "engine/tween/tween.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBallLayer = 6;
constexpr int kFloorLayer = 8;

Body& AddBody(Node& parent, BodyType type, Shape shape, Vec2 position, int layer) {
    Node& node = parent.AddChild("body").SetPosition(position);
    node.SetLayer(layer);
    return node.Add<Body>(type, std::move(shape));
}

class PhysicsTest : public test::EngineTest {
protected:
    Body& Ball(Vec2 position) { return AddBody(root, BodyType::Dynamic, CircleShape{0.5f}, position, kBallLayer); }
    /// Its top is at height 0.
    Body& Floor(BodyType type = BodyType::Static) {
        return AddBody(root, type, BoxShape{{10, 1}, {0, -0.5f}}, {}, kFloorLayer);
    }
    Body& RestingBall() {
        Body& ball = Ball({0, 0.6f});
        EXPECT_TRUE(RunUntil([&] { return !ball.IsAwake(); }));
        return ball;
    }

    Physics& physics = Use<Physics>();
};

TEST_F(PhysicsTest, ABodyAtRestSleepsAndWakesWhenItsSupportGoes) {
    Body& floor = Floor();
    Body& ball = RestingBall();
    EXPECT_EQ(ball.Velocity(), Vec2());
    EXPECT_NEAR(ball.GetNode().Position().y, 0.5f, 0.02f);

    floor.GetNode().SetPosition({0, -2});
    RunSeconds(3);
    EXPECT_NEAR(ball.Position().y, -1.5f, 0.02f);

    floor.GetNode().SetActive(false);
    RunSeconds(1);
    EXPECT_LT(ball.Position().y, -4);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatSleepsOnItAndLetsItSleepAgain) {
    Body& lift = Floor(BodyType::Kinematic);
    Body& ball = RestingBall();
    scope.Tweens().MoveY(lift.GetNode(), 2, 2);
    RunSeconds(4);
    EXPECT_NEAR(ball.Position().y, 2.5f, 0.03f);
    EXPECT_FALSE(ball.IsAwake());
}

TEST_F(PhysicsTest, ATouchingPairReportsAgainAfterALayerChangeOrBeingSwitchedOn) {
    Floor();
    Body& ball = RestingBall();
    std::vector<int> touched;
    scope.Listen(ball.OnContact, [&](Body* other) { touched.push_back(other->Layer()); });
    RunFrames(5);
    EXPECT_THAT(touched, IsEmpty());

    ball.GetNode().SetLayer(kBallLayer + 1);
    RunFrames(5);
    EXPECT_THAT(touched, ElementsAre(kFloorLayer));

    ball.SetSimulated(false);
    ball.SetSimulated(true);
    RunFrames(5);
    EXPECT_THAT(touched, ElementsAre(kFloorLayer, kFloorLayer));
}

TEST_F(PhysicsTest, ABodyPutAwayByAnEarlierListenerStillGetsItsContact) {
    Body* balls[] = {&Ball({0, 0}), &Ball({0.9f, 0})};
    int contacts = 0;
    for (Body* ball : balls) {
        scope.Listen(ball->OnContact, [&] {
            ++contacts;
            for (Body* each : balls) each->GetNode().SetActive(false);
        });
    }
    RunFrames(3);
    EXPECT_EQ(contacts, 2);
}

TEST_F(PhysicsTest, ACircleFollowsItsScaleAndKeepsItsMass) {
    Floor();
    Body& ball = RestingBall();
    ball.SetMass(4);
    ball.GetNode().SetLocalScale(0.0f);
    RunSeconds(2);
    EXPECT_NEAR(ball.Position().y, 0, 0.05f);

    scope.Tweens().Scale(ball.GetNode(), 3.0f, 0.5f);
    RunSeconds(3);
    EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);
    ball.AddImpulse({8, 0});
    EXPECT_FLOAT_EQ(ball.Velocity().x, 2);
}

TEST_F(PhysicsTest, AnEdgeStopsFastBodiesFromBothSides) {
    physics.SetGravity({});
    AddBody(root, BodyType::Static, EdgeShape{{{-5, 0}, {0, 0}, {5, 0}}}, {}, kFloorLayer);
    Body& above = Ball({-2, 3});
    Body& below = Ball({2, -3});
    above.SetVelocity({0, -100});
    below.SetVelocity({0, 100});
    RunSeconds(1);
    EXPECT_GT(above.Position().y, 0);
    EXPECT_LT(below.Position().y, 0);
}

TEST_F(PhysicsTest, QueriesAreExactAndSeeOnlySimulatedBodiesOfTheirLayers) {
    Body& floor = Floor();
    Body& ball = Ball({0, 2});
    const LayerMask balls = LayerBit(kBallLayer);
    const Vec2 corner(0.45f, 2.45f);  // inside the ball's bounds, outside the ball
    EXPECT_EQ(physics.BodyAt({0.3f, 2.3f}, balls), &ball);
    EXPECT_EQ(physics.BodyAt(corner, balls), nullptr);
    EXPECT_THAT(physics.OverlapBox({corner, {1, 1}}, balls), IsEmpty());
    EXPECT_THAT(physics.OverlapCircle({0, 1}, 5, balls), ElementsAre(&ball));
    EXPECT_NEAR(physics.Raycast({0, 9}, {0, -1}, kAllLayers)->point.y, 2.5f, 1e-3f);
    EXPECT_EQ(physics.Raycast({0, 9}, {0, -1}, ~balls)->body, &floor);
    EXPECT_FALSE(physics.Raycast({0, 9}, {0, 1}, kAllLayers));

    ball.SetSimulated(false);
    ball.GetNode().SetPosition({3, 2});
    RunFrames(5);
    EXPECT_THAT(physics.OverlapCircle({0, 1}, 9, balls), IsEmpty());
    ball.SetSimulated(true);
    EXPECT_EQ(physics.BodyAt({3, 2}, balls), &ball);
}

TEST_F(PhysicsTest, NodesAreShownBetweenStepsAndNothingMovesAtTimeScaleZero) {
    physics.SetGravity({});
    Body& ball = Ball({0, 0});
    ball.SetVelocity({60, 0});
    engine.RunFrame(1.5 / 60, false);
    EXPECT_NEAR(ball.Position().x, 1, 1e-4f);
    EXPECT_NEAR(ball.GetNode().Position().x, 0.5f, 1e-4f);

    Time::SetScale(0);
    RunFrames(10);
    EXPECT_NEAR(ball.Position().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, AbsurdValuesLeaveTheWorldFinite) {
    Floor();
    Body& ball = RestingBall();
    ball.SetMass(0);
    ball.SetDamping(-60, NAN);
    ball.SetMaterial({-1, 1e30f});
    ball.AddImpulse({INFINITY, -1e38f});
    RunSeconds(1);
    EXPECT_TRUE(std::isfinite(ball.Position().Length()));
}

std::vector<Vec2> PourAPile(std::uint64_t seed) {
    Engine engine({.clock = std::make_shared<VirtualClock>(DateTime(2027, 3, 4, 10)), .seed = seed});
    AddBody(engine.Root(), BodyType::Static, EdgeShape{{{-3, 20}, {-3, 0}, {3, 0}, {3, 20}}}, {}, kFloorLayer);
    std::vector<Body*> balls;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 10 == 0) {
            const CircleShape circle{Rng().Range(0.2f, 0.6f)};
            balls.push_back(&AddBody(engine.Root(), BodyType::Dynamic, circle, {Rng().Range(-2.0f, 2.0f), 12}, 0));
        }
        engine.RunFrame(1.0 / 60, false);
    }
    std::vector<Vec2> positions;
    for (const Body* ball : balls) positions.push_back(ball->Position());
    return positions;
}

TEST(PhysicsDeterminism, TheSameSeedGivesTheSameWorld) {
    const auto pile = PourAPile(7);
    EXPECT_EQ(PourAPile(7), pile);
    EXPECT_NE(PourAPile(8), pile);
}

}  // namespace
}  // namespace od
