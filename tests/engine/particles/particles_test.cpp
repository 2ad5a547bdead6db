#include "engine/core/data.hpp"
#include "engine/particles/particle_effect.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

class ParticlesTest : public test::EngineTest {
protected:
    static ParticleSystem& Add(Node& parent, std::string_view json) {
        return parent.AddChild("system").Add<ParticleSystem>(Data::Parse(json, "test").As<ParticleSettings>());
    }
};

TEST_F(ParticlesTest, EmitsWhatItsSettingsAskFor) {
    const std::pair<const char*, int> cases[] = {
        {R"("bursts": [{"count": 10}, {"time": 1, "count": 3}])", 13},
        {R"("rateOverTime": 20.5)", 20},
        {R"("rateOverTime": 10.5, "startDelay": 1.5, "looping": true)", 10},
        {R"("bursts": [{"time": 0.1, "count": 2}], "looping": true)", 6},
        {R"("bursts": [{"count": 99}], "maxParticles": 5)", 5},
        {R"("bursts": [{"count": 9}], "emissionEnabled": false)", 0},
    };
    for (const auto& [keys, expected] : cases) {
        ParticleSystem& system = Add(root, fmt::format(R"({{"lifetime": 9, {}}})", keys));
        system.Play();
        RunSeconds(2.5);
        EXPECT_EQ(std::ssize(system.Particles()), expected) << keys;
    }
}

TEST_F(ParticlesTest, StoppedWaitsForTheActiveSystemsBelow) {
    ParticleSystem& top = Add(root, R"({"duration": 0.1})");
    Add(top.GetNode(), R"({"duration": 0.1, "lifetime": 1, "bursts": [{"count": 1}]})");
    Add(top.GetNode(), R"({"looping": true})").GetNode().SetActive(false);
    int stops = 0;
    scope.Listen(top.Stopped, [&] { ++stops; });

    top.Play();
    RunSeconds(0.9);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, ManualEmissionTakesItsOverridesAndWorldParticlesStayBehind) {
    ParticleSystem& system = Add(root, R"({"space": "World"})");
    system.GetNode().SetLocalScale(2);
    system.Emit(1, {.position = Vec2(3, 4), .color = kBlack, .size = 5});
    system.GetNode().SetPosition({50, 50});
    RunFrames(5);

    ASSERT_EQ(system.Particles().size(), 1u);
    const Particle& particle = system.Particles()[0];
    EXPECT_EQ(particle.position, Vec2(3, 4));
    EXPECT_EQ(particle.color, kBlack);
    EXPECT_EQ(particle.size, 10);
}

TEST_F(ParticlesTest, EveryShippedEffectLoadsAndLeavesTheGamesRandomSourceAlone) {
    Random untouched = Rng();
    for (const std::string& file : Data::List("particles")) {
        ParticleSystem& effect = AddWorldEffect(root, file.substr(file.find('/') + 1));
        effect.Play();
        RunFrames(10);
        effect.Stop();
        EXPECT_TRUE(RunUntil([&] { return !effect.IsAlive(); })) << file;
    }
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

}  // namespace
}  // namespace od
