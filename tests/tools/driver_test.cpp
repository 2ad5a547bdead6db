/*
 * Drives the game through test commands, in process through the fixture's helpers and, in two
 * tests, as a separate program that takes one JSON request per line and answers each with one
 * line. The in-process tests advance the game, act on controls by name or by point, and compare
 * what comes back as plain data. The signal table is also tested by itself, with no game around
 * it. The tests that damage the save file keep its sound bytes and write them back before they
 * end, because the game or the program is still running on it.
 */
#include <map>

#include "app/signals/item_signals.hpp"
#include "driver/signal_table.hpp"
#include "engine/net/http_client.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "support/child_process.hpp"
#include "support/game_test.hpp"
#include "support/log_capture.hpp"
#include "support/loopback_server.hpp"

namespace od {
namespace {

using namespace std::chrono_literals;
using test::JsonText;
using testing::StartsWith;

class DriverTest : public test::GameTest {
protected:
    /// A canvas over all of the game's own.
    Node& AddOverlay() {
        Node& overlay = Root().AddChild("overlay");
        overlay.Add<Canvas>(1'000'000);
        return overlay;
    }
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldReach) {
    Node& overlay = AddOverlay();
    int clicks = 0;
    Button& button = overlay.AddChild("plumButton").Place(anchor::kCenter, {270, 0}, {200, 200}).Add<Button>();
    scope.Listen(button.OnClick, [&] { ++clicks; });
    RunFrames();
    Tap("plumButton");
    // The same button, now by a point instead of by name. It sits to the right of the centre, so a
    // point three quarters of the way across lands on it, and both taps count.
    Tap({0.75f, 0.5f});
    EXPECT_EQ(clicks, 2);
    // Pins the frames that RunFrames and the two taps use together, so a tap that starts to take
    // more or fewer frames shows up here.
    EXPECT_EQ(Time::Frame(), 7);

    // Added after the button and stretched over the whole overlay, so it takes the touch first.
    // Tap must then throw, not click what lies beneath.
    overlay.AddChild("cover").Stretch().Add<TouchArea>();
    EXPECT_FALSE(CanTap("plumButton"));
    EXPECT_THROW(Tap("plumButton"), DataError);
}

TEST_F(DriverTest, TypesIntoTheFocusedFieldAndReadsItBack) {
    AddOverlay().AddChild("nameField").Place(anchor::kCenter, {}, {600, 100}).Add<InputField>();
    RunFrames();
    // No field has the focus yet, and text with nowhere to go is an error, not silently dropped.
    EXPECT_THROW(Type("Quince"), DataError);
    Tap("nameField");
    Type("Quince");
    EXPECT_THAT(Texts(), testing::Contains("Quince"));
}

TEST_F(DriverTest, TheClockMovesWithFramesAndWhenTold) {
    Launch({.now = "2027-03-04T10:00:00"});
    RunSeconds(2);
    MoveClock(-3600);
    // The start at 10:00:00 plus 2 seconds of play minus 3600 seconds gives 09:00:02, which is 2
    // seconds past nine.
    EXPECT_NEAR(TotalSeconds(Engine::Current().GetClock().Now() - DateTime(2027, 3, 4, 9)), 2, 0.001);
    // Two seconds make 120 frames, 60 to the second. Moving the clock adds none.
    EXPECT_EQ(Time::Frame(), 120);
}

TEST_F(DriverTest, WaitsForServersUnlessTheNetworkIsOff) {
    Launch();
    test::LoopbackServer server;
    // The delay keeps the answer from being ready at once, so the first request succeeds only if
    // the run waits for it.
    server.Answer("/", {.delay = 100ms});
    std::vector<bool> answers;
    const auto ask = [&] {
        Use<HttpClient>().Send(scope, {.url = server.Url()},
                               [&](const auto& answer) { answers.push_back(answer.Ok()); });
        RunSeconds(10);
    };
    ask();
    SetNetwork(false);
    ask();
    // One answer for each request: with the network off the callback still runs, but reports
    // failure.
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_FALSE(Use<Reachability>().IsReachable());
}

TEST_F(DriverTest, SendsAndRecordsSignalsAsPlainData) {
    RunSeconds(8);
    // Empties the record of what the game has sent while starting, so that the first entry read
    // below is the signal this test sends.
    Do("signals");
    int amount = 0;
    scope.Listen<ConsumableEarned>(
        [&](const auto& meta, const DiffInfo&, const auto& done) { amount = done ? -1 : meta.rewardData.amount; });
    SendSignal("ConsumableEarned", R"([{"rewardData": {"amount": 5, "itemType": "Hammer"}}, {"diffReason": 18}])");
    EXPECT_EQ(amount, 5);
    const Data first = Do("signals")["signals"].Items().at(0);
    EXPECT_EQ(first["name"].As<std::string>(), "ConsumableEarned");
    const auto arguments = first["args"].Items();
    // The item type was sent by name and is recorded as its number, and fields that the request
    // left out appear with their defaults.
    EXPECT_EQ(JsonText(arguments.at(0)["RewardData"]), R"({"rewardType":0,"amount":5,"countType":0,"itemType":3})");
    EXPECT_EQ(JsonText(arguments.at(1)), R"({"diffReason":18,"diffReasonAction":0,"reasonId":null,"reasonStep":null})");
    EXPECT_TRUE(arguments.at(2).IsNull());
    // Asking hands over the record and clears it, so a second call finds nothing.
    EXPECT_EQ(JsonText(Do("signals")["signals"]), "[]");
}

TEST(DriverSignals, ARunThatNeverAsksKeepsTheNewestInABoundedSpace) {
    constexpr std::size_t kBound = 256 << 10;
    const test::LogCapture log;
    drive::SignalTable table;
    const std::string padding(100, 'x');
    // An hour of real-time play sends about as many.
    constexpr int kSignals = 100'000;
    // With over 100 bytes of padding in each, the signals come to more than 10 million bytes
    // against a bound of 262144, so most of them must be dropped.
    for (int signal = 0; signal < kSignals; ++signal) {
        // The arguments begin with the signal's number, by which the check at the end tells which
        // ones were kept.
        table.Record(signal % 2 ? "Odd" : "Even", fmt::format(R"([{}, "{}"])", signal, padding));
    }
    EXPECT_LE(table.Bytes(), kBound);
    // One that would fill the table by itself pushes none of the others out.
    table.Record("Huge", fmt::format(R"(["{}"])", std::string(kBound, 'x')));
    table.Record("Last", "[]");
    EXPECT_LE(table.Bytes(), kBound);
    EXPECT_THAT(log.Text(), testing::HasSubstr("The signal Huge is kept without its arguments"));

    std::deque<drive::SignalTable::Sent> kept = table.Take();
    // Guards against a table that stays within its bound by keeping next to nothing.
    ASSERT_GT(kept.size(), 1000);
    EXPECT_EQ(kept.back().name, "Last");
    kept.pop_back();
    EXPECT_EQ(kept.back().name, "Huge");
    // Only the arguments are given up; the name keeps its place in the order.
    EXPECT_EQ(kept.back().arguments, "null");
    kept.pop_back();
    // The newest, in order up to the last: the oldest went.
    for (std::size_t index = 0; index < kept.size(); ++index) {
        // With 2000 kept, index 0 must hold signal 98000 and the last index 99999. The comma ends
        // the number, so a longer one with the same beginning cannot pass.
        ASSERT_TRUE(kept[index].arguments.starts_with(fmt::format("[{},", kSignals - kept.size() + index))) << index;
    }
    EXPECT_EQ(table.Bytes(), 0);
    EXPECT_TRUE(table.Take().empty());
}

TEST_F(DriverTest, StatsCoverTheTimeSinceTheLastCall) {
    RunFrames(3);
    Log::Error("a bruise");
    // Takes the error out of the test's own log. The count in the stats is kept apart from it and
    // still shows one.
    log.TakeErrors("a bruise");
    EXPECT_EQ(Do("stats")["errors"].As<int>(), 1);
    // The stats call above began a new period, so only these two frames count in the next one.
    // They are drawn so that drawMs has something to measure.
    Do("wait", R"({"frames": 2, "draw": true})");
    const Data stats = Do("stats");
    EXPECT_EQ(stats["frames"].As<int>(), 2);
    EXPECT_EQ(stats["errors"].As<int>(), 0);
    EXPECT_GT(stats["drawMs"]["max"].As<double>(), 0);
}

TEST_F(DriverTest, StoredReadsASaveDamagedInPlayWithoutSettingItAside) {
    WaitFor("MenuWindow");
    EXPECT_EQ(JsonText(Stored("GlobalSaveData")["Gold"]), JsonText(Saved("GlobalSaveData")["Gold"]));
    const std::filesystem::path saves = dataDir.Path() / "saves";
    // Maps each file name in the folder to its content, so one comparison finds files added,
    // removed, renamed or rewritten.
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            // The journal's index is the database library's to change as it reads.
            if (!entry.path().string().ends_with("-shm")) found[entry.path().filename()] = dataDir.Read(entry.path());
        }
        return found;
    };
    const std::filesystem::path database = saves / ("default_" + sdk::UserUtils::ConstantUserId() + ".db");
    const std::string sound = dataDir.Read(database);
    // Overwrites the content but keeps the length, so the file's size gives no hint of the damage.
    dataDir.Write(database, std::string(sound.size(), 'x'));
    const auto damaged = files();

    EXPECT_FALSE(Try("stored", R"({"class": "GlobalSaveData"})")["ok"].As<bool>());
    // The failed read may neither repair the file, move it away nor leave a new one beside it.
    EXPECT_EQ(files(), damaged);
    dataDir.Write(database, sound);
}

TEST_F(DriverTest, TheProgramNamesAFileOfTheDataFolderByTheFolder) {
    test::ChildProcess program({test::BuiltProgram("orchardrop-drive"), "--data-dir", dataDir.Path()});
    // A second of play, answered before the folder is searched, so that the database is there to
    // be found.
    program.WriteLine(R"({"do":"wait","seconds":1})");
    ASSERT_EQ(program.ReadLine(), R"({"ok":true})");
    std::filesystem::path database;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path() / "saves")) {
        // Compares the whole extension, so companions such as a file ending in ".db-shm" are
        // passed over.
        if (entry.path().extension() == ".db") database = entry.path();
    }
    const std::string sound = dataDir.Read(database);
    dataDir.Write(database, std::string(sound.size(), 'x'));
    program.WriteLine(R"({"do":"stored","class":"GlobalSaveData"})");
    const std::string answer = program.ReadLine().value();
    // Put back before the check and before the program ends, so it shuts down on a sound file.
    dataDir.Write(database, sound);
    EXPECT_THAT(answer, testing::HasSubstr(database.string()));
    // The end of input is the signal to quit; no request is sent for it.
    program.CloseInput();
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(DriverTest, TheProgramAnswersEveryBadLineAndQuitsAtTheEndOfInput) {
    test::ChildProcess program({test::BuiltProgram("orchardrop-drive"), "--data-dir", dataDir.Path()});
    // Each line fails in a way of its own, among them bytes that are not UTF-8, an array where an
    // object belongs, an unknown command, a wait with no length or a negative one, and a file that
    // cannot be created. Each must get exactly one answer, or later answers would fall out of step
    // with their requests.
    for (const char* line : {"plum \xFF", "[]", R"({"do":"fly"})", R"({"do":"wait"})", R"({"do":"wait","frames":-1})",
                             R"({"do":"wait","frames":1,"until":"Nowhere"})", R"({"do":"saved","class":"Nothing"})",
                             R"({"do":"send","signal":"LockChanged","args":[null]})",
                             R"({"do":"send","signal":"ItemDiff"})", R"({"do":"shot","file":"/dev/null/a.png"})"}) {
        program.WriteLine(line);
        EXPECT_THAT(program.ReadLine().value(), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // After all those errors the same process must still serve a good request.
    program.WriteLine(R"({"do":"wait","frames":1})");
    EXPECT_EQ(program.ReadLine(), R"({"ok":true})");
    program.CloseInput();
    EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace od
