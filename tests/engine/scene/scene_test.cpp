/*
 * Runs a scene frame by frame and checks the order in which components, signals, routines and
 * tweens act, and when they stop. Recorder writes each hook into the fixture's trace, and Take
 * hands the trace over and empties it, so that a later check sees only what came since. Frames are
 * stepped by the test, which lets waits be checked to the exact frame.
 */
#include "engine/scene/scene.hpp"

#include "engine/tween/tween.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Ping : Signal<int> {};

/// Writes its hooks into a trace as "<node> <hook>".
class Recorder final : public Component {
public:
    explicit Recorder(Trace& trace) : _trace(trace) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(const char* hook) { _trace.push_back(GetNode().Name() + " " + hook); }

    Trace& _trace;
};

Routine CountFrames(int* count) {
    for (;;) {
        // Counts before it waits, so starting the routine already adds one. The count is reached
        // by pointer and has to outlive the routine.
        ++*count;
        co_await NextFrame();
    }
}

class SceneTest : public test::EngineTest {
protected:
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, AHiddenNodeIsCreatedAtOnceAndStartsWhenFirstShown) {
    Node& hidden = root.AddChild("hidden", false);
    hidden.Add<Recorder>(trace);
    root.AddChild("shown").Add<Recorder>(trace);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("hidden create", "shown create", "shown enable", "shown start", "shown update"));

    hidden.SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("hidden enable", "hidden start", "hidden update", "shown update"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameUnlessImmediate) {
    const Handle<Node> later = root.AddChild("later");
    const Handle<Recorder> now = root.AddChild("parent").AddChild("now").Add<Recorder>(trace);
    Take();

    later->Destroy();
    root.Find("parent")->DestroyNow();
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    EXPECT_THROW(now->GetNode(), std::logic_error);
    RunFrames();
    EXPECT_FALSE(later);
    // There is no "now start", as no frame ran between adding the component and destroying it.
    EXPECT_THAT(Take(), ElementsAre("now disable", "now destroy"));
    EXPECT_EQ(engine.GetScene().NodeCount(), 1u);
}

TEST_F(SceneTest, QuittingIsFocusLossThenPauseThenQuit) {
    root.AddChild("a").Add<Recorder>(trace);
    RunFrames();
    Take();
    scope.Listen(engine.AfterQuit, [this] { trace.emplace_back("after quit"); });
    engine.Quit();
    RunFrames();
    // No "a update" either: nothing is updated once Quit has been called.
    EXPECT_THAT(trace, ElementsAre("a blur", "a pause", "a quit", "after quit"));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepThePlace) {
    Node& parent = root.AddChild("parent").Place(anchor::kCenter, {100, 0}, {400, 200});
    Node& child = parent.AddChild("child").Stretch({10, 20, 30, 40});
    // The parent spans -100 to 300 by -100 to 100. The insets are left, top, right and bottom, so
    // the child runs from -100 + 10 to 300 - 30 across and from -100 + 40 to 100 - 20 up.
    EXPECT_EQ(child.WorldRect(), Rect::Between({-90, -60}, {270, 80}));

    parent.SetSize({200, 200}).SetLocalScale(2);
    const Rect before = child.WorldRect();
    EXPECT_EQ(before, Rect::Between({-80, -120}, {240, 160}));
    child.SetParent(root, true);
    EXPECT_EQ(child.WorldRect(), before);
}

TEST_F(SceneTest, ListenersMayComeGoThrowAndSendDuringADispatch) {
    Subscription third;
    scope.Listen<Ping>([&](int depth) {
        trace.push_back(fmt::format("first {}", depth));
        // Ends the recursion: the nested signal carries 1, so it sends no other.
        if (depth > 0) return;
        third.Stop();
        scope.Listen<Ping>([&](int heard) { trace.push_back(fmt::format("late {}", heard)); });
        Send<Ping>(1);
        throw std::runtime_error("broken listener");
    });
    scope.Listen<Ping>([&](int depth) { trace.push_back(fmt::format("second {}", depth)); });
    third = scope.Listen<Ping>([&] { trace.emplace_back("third"); });

    Send<Ping>(0);
    // The nested signal reaches "late", which was added before it was sent, but the outer one does
    // not, as it was already under way. "third" is stopped before its turn and hears neither. The
    // exception costs only its own listener the rest of its run, so "second 0" still comes.
    EXPECT_THAT(trace, ElementsAre("first 0", "first 1", "second 1", "late 1", "second 0"));
    EXPECT_EQ(log.TakeErrors("broken listener"), 1);
}

TEST_F(SceneTest, WhatAComponentOwnsEndsWithItEvenInMidRun) {
    auto& owner = root.AddChild("owner").Add<Component>();
    int calls = 0;
    owner.Listen<Ping>([&] { owner.GetNode().DestroyNow(); });
    owner.Listen<Ping>([&] { ++calls; });
    owner.Tweens().DelayedCall(0.1f, [&] { ++calls; });
    const Action guarded = owner.Guard([&] { ++calls; });
    // Takes a pointer and captures nothing: a coroutine copies its parameters into its own frame,
    // but captures stay in the lambda, which is gone once this statement ends.
    owner.Start([](int* count) -> Routine {
        co_await NextFrame();
        Send<Ping>(0);
        co_await CountFrames(count);  // its first step still runs; nothing after its first wait does
    }(&calls));

    RunSeconds(1);
    guarded();
    // The one call is the first step of CountFrames. The signal's first listener destroys the
    // node, which silences the second listener, the tween due at 0.1 seconds and the guarded
    // action.
    EXPECT_EQ(calls, 1);
    for (const auto kind : {Activity::Kind::Listener, Activity::Kind::Routine, Activity::Kind::Tween}) {
        EXPECT_EQ(Activity::LiveCount(kind), 0u);
    }
}

TEST_F(SceneTest, RoutinesStopWithTheirNodeButNotWithTheirComponent) {
    auto& owner = root.AddChild("owner").Add<Component>();
    int frames = 0;
    owner.Start(CountFrames(&frames));
    owner.SetEnabled(false);
    RunFrames(2);
    owner.GetNode().SetActive(false);
    owner.GetNode().SetActive(true);
    RunFrames(2);
    // One at the start and one for each of the two frames with the component disabled. Hiding the
    // node ends the routine, and showing it again does not bring it back.
    EXPECT_EQ(frames, 3);
}

TEST_F(SceneTest, WaitsEndOnTheirFrameAndGameTimeStandsStillAtScaleZero) {
    std::vector<std::int64_t> frames;
    scope.Start([](std::vector<std::int64_t>* at) -> Routine {
        co_await Seconds(0.5f);
        at->push_back(Time::Frame());
        co_await EndOfFrame();
        at->push_back(Time::Frame());
        Time::SetScale(0);
        co_await RealSeconds(1);
        at->push_back(Time::Frame());
        co_await Until([] { return Time::Frame() >= 100; });
        at->push_back(Time::Frame());
        co_await Seconds(0.1f);
        at->push_back(Time::Frame());
    }(&frames));
    RunFrames(200);
    // At 60 frames a second, half a second ends on frame 30, EndOfFrame stays within it, and a
    // real second adds 60 although the scale is 0. The last wait counts game time, which stands
    // still, so a fifth entry never comes.
    EXPECT_THAT(frames, ElementsAre(30, 30, 90, 100));
}

TEST_F(SceneTest, AnExceptionOutOfANestedRoutineIsLoggedAndEndsIt) {
    const RoutineHandle routine = scope.Start([]() -> Routine {
        co_await []() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("broken routine");
        }();
        // Reached only if the outer routine went on after the inner one threw.
        ADD_FAILURE();
    }());
    RunFrames(2);
    EXPECT_FALSE(routine.IsActive());
    EXPECT_EQ(log.TakeErrors("broken routine"), 1);
}

}  // namespace
}  // namespace od
