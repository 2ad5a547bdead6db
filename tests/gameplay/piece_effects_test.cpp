/*
 * Checks how pieces look and feel: their faces, their hit haptics and their particle effects. One
 * fixture plays on a real board and reads the face each piece shows, one counts the pulses that
 * reach a fake motor, and one counts particles by the point where they were emitted. Much of the
 * behaviour depends on time, so the tests trigger something, run frames or seconds, and then look.
 * The chosen waits sit just before or after the moment at which a result should change.
 */
#include "app/haptics/haptic_helper.hpp"
#include "engine/haptics/haptics.hpp"
#include "engine/particles/particle_system.hpp"
#include "gameplay/effects/fruit_haptic_controller.hpp"
#include "gameplay/effects/particle_manager.hpp"
#include "gameplay/faces/face_emotion_controller.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;

class FacesTest : public test::BoardTest {
protected:
    FacesTest() { OrchardropRemoteConfig::IsStagedLevelActive = false; }

    // Finds a piece by its place in the level's list, not by its index: at() throws for a place
    // that is not there, and a piece without a face controller would be a null dereference.
    FaceEmotionController& Face(int place) {
        return *Level().GamePiecesInUse().at(place)->GetNode().GetInChildren<FaceEmotionController>();
    }
    std::string FaceId(int place) { return Face(place).GetFace().Id(); }
};

TEST_F(FacesTest, APieceWincesWhenAnotherLandsOnItAndBlinksOnlyWhileItHasAFace) {
    Play({At(4, 0, 0.8f)}, 1);
    Drop(0);
    EXPECT_TRUE(RunUntil([&] { return FaceId(0) == "faces/hit"; }, 2));
    RunSeconds(0.4);
    EXPECT_NE(FaceId(0), "faces/hit");

    controller.ReturnToMenu();  // or the level would blink them too
    Face(0).Blink();
    EXPECT_EQ(FaceId(0), "faces/blink_04");
    RunSeconds(0.25);
    EXPECT_EQ(FaceId(0), "faces/default_04");
    // With the faces switched off a blink must leave the picture as it was, so the same default
    // face is expected without any wait.
    Face(0).SetFaceSystemStatus(false);
    Face(0).Blink();
    EXPECT_EQ(FaceId(0), "faces/default_04");
}

TEST_F(FacesTest, RulesChooseTheFacesOnlyOnceTheyAreSwitchedOn) {
    // The place in this list is the place in the expected faces below. Each piece gets its own
    // reason for a face: place 4 moves, places 5 and 6 come from merges with different arguments,
    // and place 3 lies highest.
    Prepare({At(0, 0, 0.3f), At(1, 0, 1), At(2, 0, 2), At(3, 2, 5), At(1, 1, 1), At(4, -2, 3), At(5, -2, 1)});
    const auto& pieces = Level().GamePiecesInUse();
    pieces[4]->EnablePhysics();
    pieces[4]->GetBody().SetVelocity({-1, 0});
    pieces[5]->SetCreatedFromMerge(0);
    pieces[6]->SetCreatedFromMerge(2);
    // The signal alone is not enough to see a change, so two frames pass before the faces are
    // read, in the order of the pieces.
    const auto facesAfterNews = [&] {
        Send<GamePiecesInGameAreaChanged>(pieces);
        RunFrames(2);
        std::vector<std::string> faces;
        for (int place = 0; place < std::ssize(pieces); ++place) faces.push_back(FaceId(place));
        return faces;
    };
    EXPECT_THAT(facesAfterNews(), testing::Each(testing::StartsWith("faces/default_")));

    for (int place = 0; place < std::ssize(pieces); ++place) Face(place).SetEmotionsActive(true);
    EXPECT_THAT(facesAfterNews(), ElementsAre("faces/sad", "faces/default_01", "faces/default_02", "faces/anxious",
                                              "faces/excited", "faces/happy", "faces/combo"));
    // The merge face wears off: place 5 was happy and is back to the default face of its index, 4,
    // even though the signal is sent again.
    RunSeconds(2);
    EXPECT_EQ(facesAfterNews()[5], "faces/default_04");
}

class PieceHapticsTest : public test::EngineTest {
protected:
    struct CountingMotor final : IHapticMotor {
        explicit CountingMotor(int& counter) : pulses(counter) {}
        bool Open() override { return true; }
        void Close() override {}
        // Adds one only for a pulse that can be felt; a pulse with zero amplitude leaves the count
        // alone.
        void Vibrate(const HapticPulse& pulse) override { pulses += pulse.amplitude > 0; }

        // Refers to the fixture's counter, because the motor itself is handed over to Haptics and
        // the test keeps no pointer to it.
        int& pulses;
    };

    // Tells whether this one request reached the motor, by comparing the count before and after,
    // so earlier pulses do not matter. The controller takes the squared speed: 0.4 is passed as
    // 0.16.
    bool Pulses(int firstId, int secondId, float speed = 1) {
        const int before = pulses;
        haptics.RequestHitHaptic(firstId, secondId, speed * speed);
        return pulses > before;
    }

    static inline int pulses = 0;
    FruitHapticController& haptics = root.Add<FruitHapticController>();
};

TEST_F(PieceHapticsTest, APairPulsesAFewTimesWithPausesUntilOneOfItIsPooled) {
    engine.Install<Haptics>(std::make_unique<CountingMotor>(pulses));
    HapticHelper::SetHapticStatus(true);
    haptics.EnableHitHapticsDelayed(1);
    EXPECT_FALSE(Pulses(1, 2));
    RunSeconds(1.1);
    EXPECT_FALSE(Pulses(1, 2, 0.4f));

    std::vector<bool> felt;
    // The ids swap places from hit to hit, yet count as one pair. The hit after 1.4 s comes too
    // early, and 0.2 s later, 1.6 s after the last pulse, the next one is felt, so a refused hit
    // does not restart the pause. The fifth hit waits 1.6 s as well but is refused, since the pair
    // has had its three pulses.
    for (const double pause : {0.0, 1.4, 0.2, 1.6, 1.6}) {
        RunSeconds(pause);
        felt.push_back(felt.size() % 2 ? Pulses(1, 2) : Pulses(2, 1));
    }
    EXPECT_THAT(felt, ElementsAre(true, false, true, true, false));
    EXPECT_TRUE(Pulses(1, 3));
    // Forgetting piece 2 gives the pair 1 and 2 a fresh start at once, while the pair 1 and 3,
    // which has just pulsed, still has to wait.
    haptics.ClearEntriesForPiece(2);
    EXPECT_TRUE(Pulses(1, 2));
    EXPECT_FALSE(Pulses(1, 3));
    haptics.Dispose();
    EXPECT_FALSE(Pulses(4, 5));
}

class ParticleManagerTest : public test::EngineTest {
protected:
    /// Its particles stay where they are emitted, for longer than any test.
    MultipleParticleSystemParent& MakeEffect(std::string_view json) {
        auto settings = Data::Parse(json, "effect").As<ParticleSettings>();
        settings.lifetime = {100, 100};
        Node& node = root.AddChild("Effect");
        system = &node.Add<ParticleSystem>(settings);
        return node.Add<MultipleParticleSystemParent>();
    }
    // Compares positions exactly, which works because the particles do not move. The offset given
    // to Play thus tells emissions apart, and only the effect made last is counted.
    int CountAt(Vec2 point) {
        return static_cast<int>(std::ranges::count(system->Particles(), point, &Particle::position));
    }

    ParticleSystem* system = nullptr;
};

TEST_F(ParticleManagerTest, OverlappingEmissionsEachEmitWhatTheEffectDescribes) {
    // The looping case bursts at 0, 0.5, 0.9, 1.4 and 1.8 s, so 3 + 4 + 3 + 4 + 3 = 17; the next
    // burst, at 2.3 s, falls after the count. Rates end in whole particles: 20 x 1.01 = 20.2 gives
    // 20, and 150 x 0.51 = 76.5 gives 77.
    const std::pair<const char*, int> cases[] = {
        {R"({"bursts": [{"count": 10}]})", 10},
        {R"({"bursts": [{"count": 10}], "emissionEnabled": false})", 0},
        {R"({"bursts": [{"count": 3}, {"time": 0.5, "count": 4}], "looping": true, "duration": 0.9})", 17},
        {R"({"rateOverTime": 20, "duration": 1.01})", 20},
        {R"({"rateOverTime": 20, "duration": 1.02, "simulationSpeed": 2, "startDelay": 0.5})", 10},
        {R"({"rateOverTime": 150, "duration": 0.51})", 77},
    };
    for (const auto& [json, count] : cases) {
        auto& effect = MakeEffect(json);
        effect.Play({.offset = {1, 0}});
        RunFrames(3);
        effect.Play({.offset = {0, 2}});
        RunSeconds(2);
        EXPECT_EQ(CountAt({1, 0}), count) << json;
        EXPECT_EQ(CountAt({0, 2}), count) << json;
    }
}

TEST_F(ParticleManagerTest, ATrailFollowsItsTargetInEvenStepsAndEndsWithIt) {
    auto& effect = MakeEffect(R"({"rateOverDistance": 2, "looping": true, "space": "World"})");
    Node& target = root.AddChild("Target");
    const int id = effect.Play({.target = target, .offset = {0, 1}});
    // Two particles per unit means one every 0.5. The first step is too short for one, the jump
    // from 0.25 to 1.25 has to leave two, at 0.5 and 1 rather than both at its end, and the last
    // step leaves one at 1.5.
    for (const float x : {0.25f, 1.25f, 1.5f}) {
        target.SetPosition({x, 0});
        RunFrames();
    }
    EXPECT_THAT(system->Particles(), testing::SizeIs(3));
    EXPECT_THAT((std::array{CountAt({0.5f, 1}), CountAt({1, 1}), CountAt({1.5f, 1})}), testing::Each(1));
    target.DestroyNow();
    RunFrames();
    EXPECT_FALSE(system->GetNode().Get<ParticleSystemEmitter>()->IsEmitting(id));
}

TEST_F(ParticleManagerTest, OneEmissionIsChangedOrStoppedWithoutTheOthers) {
    auto& effect = MakeEffect(R"({"rateOverTime": 10, "looping": true, "size": 2})");
    const int plain = effect.Play({});
    const int tinted = effect.Play({.offset = {1, 0}, .overrides = ChangeableVariables{Color{2, 0, 0, 1}}});
    // Both emissions are asked to grow threefold, but only the one played with overrides does: 2 x
    // 3 = 6, while the plain one stays at 2.
    for (const int id : {plain, tinted}) effect.ChangeSize(id, 3, true, 0.2f, Ease::Linear);
    RunSeconds(0.3);
    // The change of size takes 0.2 s, so after 0.3 s it is over; clearing removes the particles
    // emitted on the way, which would have sizes in between.
    system->Clear();
    RunSeconds(0.5);
    for (const Particle& particle : system->Particles()) {
        const bool isTinted = particle.position.x == 1;
        EXPECT_FLOAT_EQ(particle.size, isTinted ? 6 : 2);
        // The red of 2 given above comes out as full red, the same colour as 0xFF0000.
        EXPECT_EQ(particle.color, isTinted ? Color::Hex(0xFF0000) : kWhite);
    }

    // The tinted emission must carry on: it still shows up a frame later, and half a second on no
    // plain particle has appeared.
    effect.Stop(plain, true);
    RunFrames();
    EXPECT_EQ(CountAt({1, 0}), 1);
    RunSeconds(0.5);
    EXPECT_EQ(CountAt({}), 0);
}

TEST_F(ParticleManagerTest, ANameWithoutAnEffectIsLogged) {
    const auto& particles = root.Add<ParticleManager>();
    EXPECT_NE(particles.GetParticle(ParticleEnums::HammerFx), nullptr);
    EXPECT_EQ(particles.GetParticle(ParticleEnums::None), nullptr);
    EXPECT_EQ(log.TakeErrors("Particle None not found"), 1);
}

}  // namespace
}  // namespace od
