/*
 * Hosts the driver inside the test and creates it on first use. Script commands and the frame
 * loops all go through `GetDriver`, which launches with the defaults if the test has not done so.
 */
#include "support/game_test.hpp"

#include "support/poll.hpp"

namespace od::test {

void GameTest::Launch(const LaunchOptions& options, const Action& beforeStart) {
    // Any earlier command has launched the game too, so a test with its own options must call this
    // first.
    if (_driver) throw std::logic_error("the game was launched already");
    const GameOptions game{.dataDir = dataDir.Path(),
                           .settingsPatch = Data::Parse(options.settings, "settings"),
                           .remoteValues = Data::Parse(options.remote, "remote values"),
                           .windowSize = options.size};
    // A time that does not fit the pattern throws here, before the game is built.
    const DateTime now = DateTime::Parse(options.now, drive::DriverOptions::kTimePattern).value();
    _driver.emplace(drive::DriverOptions{game, options.seed, now}, beforeStart);
}

drive::Driver& GameTest::GetDriver() {
    if (!_driver) Launch();
    return *_driver;
}

bool GameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    drive::Driver& driver = GetDriver();
    for (int frame = 0; frame < seconds * drive::Driver::kFramesPerSecond && !done(); ++frame) driver.RunFrames(1);
    // Asked once more, so that a condition met in the very last frame counts.
    return done();
}

bool GameTest::RunUntilReally(const std::function<bool()>& done, double seconds) {
    // The capture calls `GetDriver` before polling starts, so the game is launched by the time
    // `done` is first asked.
    return PollUntil(done, seconds, [&driver = GetDriver()] { driver.RunFrames(1); });
}

}  // namespace od::test
