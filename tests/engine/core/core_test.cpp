#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"

namespace od {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

OD_ENUM(Size, Tiny = -1, Small, Large = 100, Huge);

TEST(DateTimeTest, CountsTicksFromTheYearOneAndStopsAtTheEndsOfItsRange) {
    const DateTime moment(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(moment.Ticks(), 638'448'479'980'000'000);
    EXPECT_EQ(moment.AddSeconds(2.5).Format("dd-MM-yyyy HH:mm:ss.fff"), "01-03-2024 00:00:00.500");
    EXPECT_EQ(moment.AddSeconds(2).DaysSince(moment), 1);
    EXPECT_EQ(moment.AddDays(1e300).Year(), 9999);
    EXPECT_EQ(moment.AddDays(-1e300), DateTime());
}

TEST(DateTimeTest, ParsesOnlyRealDatesInThePattern) {
    EXPECT_EQ(DateTime::Parse("29-02-2024", "dd-MM-yyyy"), DateTime(2024, 2, 29));
    for (const char* text : {"29-02-2023", "1-2-2024", "01/02/2024", "-1-02-2024", "0x-02-2024", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, "dd-MM-yyyy")) << text;
    }
}

TEST(ClockTest, FollowsDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(Clock::ToLocal(DateTime(2027, 1, 1, 23, 30)), DateTime(2027, 1, 2, 0, 30));
    EXPECT_EQ(Clock::ToUtc(DateTime(2027, 3, 28, 1, 30)), DateTime(2027, 3, 28, 0, 30));
    EXPECT_EQ(Clock::ToUtc(DateTime(2027, 3, 28, 3, 30)), DateTime(2027, 3, 28, 1, 30));
}

TEST(RandomTest, WholeDrawsLeaveOutTheUpperEnd) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(DataTest, ReadsEnumsByNameOrNumberAndSaysWhereAValueIsWrong) {
    const Data data = Data::Parse(R"({"sizes": ["Huge", 0, "-1"], "rows": [{"n": 1.5}], "big": 3000000000})", "t.json");
    EXPECT_EQ(data["sizes"].As<std::vector<Size>>(), (std::vector{Size::Huge, Size::Small, Size::Tiny}));
    EXPECT_EQ(data.Or("absent", 4), 4);
    EXPECT_THAT([&] { data["rows"].Items()[0]["n"].As<int>(); },
                ThrowsMessage<DataError>(HasSubstr("t.json: $.rows[0].n: expected a whole number")));
    EXPECT_THROW(data["big"].As<int>(), DataError);
    EXPECT_THROW(Data::Parse(std::string(100'000, '['), "deep"), DataError);
    EXPECT_THAT([] { Data::Parse(std::string("{}\0\0", 4), "zeros.json"); },
                ThrowsMessage<DataError>(HasSubstr("zeros.json: not valid JSON (at byte 3)")));
}

TEST(StringsTest, Utf8SurvivesTheRoundTripAndBadBytesAreReplaced) {
    const std::string text = "aç€🍎";
    EXPECT_EQ(DecodeUtf8(text), U"aç€🍎");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace od
