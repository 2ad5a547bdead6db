/*
 * Tests the midnight signal and the day count on a simulated clock, which starts 14 hours before
 * midnight. Running seconds lets the timer tick, while advancing the clock jumps past it.
 */
#include <cstdlib>
#include <ctime>

#include "app/saves/global_save_data.hpp"
#include "app/time_manager_helper.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using namespace std::chrono_literals;

class CalendarTest : public EngineTest {
protected:
    CalendarTest() {
        scope.Listen<Midnight>([this] { ++midnights; });
        // The calendar is a member and thus already in the scene, so this frame lets it start
        // before the test.
        RunFrames();
    }

    TimeManagerHelper& calendar = root.Add<TimeManagerHelper>();
    int midnights = 0;
};

TEST_F(CalendarTest, MidnightComesOnceInPlay) {
    clock->Advance(14h - 5s);
    calendar.StartMidnightTimer();
    RunSeconds(4.5);
    EXPECT_EQ(midnights, 0);
    RunSeconds(2);
    EXPECT_EQ(midnights, 1);

    // Regaining the focus after an announced midnight must not announce it again.
    engine.SetFocus(false);
    engine.SetFocus(true);
    RunSeconds(2);
    EXPECT_EQ(midnights, 1);
}

TEST_F(CalendarTest, AMidnightInTheBackgroundComesWithTheFocus) {
    clock->Advance(14h - 2s);
    calendar.StartMidnightTimer();
    engine.SetFocus(false);
    RunSeconds(5);
    EXPECT_EQ(midnights, 0);
    engine.SetFocus(true);
    RunSeconds(5);
    EXPECT_EQ(midnights, 1);
}

TEST_F(CalendarTest, AMidnightThatTheTimerSleptThroughIsNotLostWithTheFocus) {
    calendar.StartMidnightTimer();
    // Jumps beyond midnight without a frame, so only the focus can notice it; the second round
    // must add nothing.
    clock->Advance(20h);
    for (int round = 0; round < 2; ++round) {
        engine.SetFocus(false);
        engine.SetFocus(true);
        EXPECT_EQ(midnights, 1);
    }
}

TEST_F(CalendarTest, TheInstallDayIsDayZeroInEveryZone) {
    GlobalSaveData::FirstOpenDate = clock->UtcNow();
    for (const char* zone : {"EAST-14", "WEST+11"}) {
        // "EAST-14" is 14 hours ahead of UTC, as POSIX reverses the sign. The zone left set
        // afterwards, 11 hours behind, is at 23:00, so one more hour starts day 1.
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(TimeManagerHelper::CurrentDayIndex(), 0) << zone;
    }
    clock->Advance(1h);
    EXPECT_EQ(TimeManagerHelper::CurrentDayIndex(), 1);
}

}  // namespace
}  // namespace od::test
