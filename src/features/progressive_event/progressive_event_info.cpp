/*
 * Reads the event's JSON and does the calendar arithmetic of the rotation. The `Read` functions
 * enforce what the rest of the feature relies on, such as ladders with at least one mission, and
 * report a bad value through `Data::Fail`. Both rotation functions count whole days from
 * `startDate`, one for the window's dates and the other for the turn, so they must round alike for
 * times before it.
 */
#include "features/progressive_event/progressive_event_info.hpp"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/data.hpp"
#include "engine/core/modulo.hpp"

namespace od {
namespace {

// Rounds down, not towards zero: 12 hours before the start counts as day -1, not day 0.
int WholeDays(TimeSpan span) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(span).count());
}

DateTime ReadDate(const Data& data) {
    const auto text = data.As<std::string>();
    for (const std::string_view pattern : {"dd-MM-yyyy", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ssZ"}) {
        if (const auto date = DateTime::Parse(text, pattern)) return *date;
    }
    return FromJson<DateTime>(data);
}

}  // namespace

std::string DateRange::ToString() const {
    constexpr std::string_view kPattern = "dd-MM-yyyy HH:mm";
    return fmt::format("Start: {} End: {}", startDate.Format(kPattern), endDate.Format(kPattern));
}

DateRange EndlessDateRange::GetDateRange(DateTime now) const {
    const int days = WholeDays(now.Date() - startDate);
    // The remainder steps back from today to the window's first day: with a duration of 7 and 17
    // days since the start, 17 mod 7 = 3, so the window began 3 days ago.
    const DateTime start = now.Date().AddDays(-(duration == 0 ? days : Modulo(days, duration)));
    return {start, start.AddDays(duration)};
}

int EndlessDateRange::IndexAt(DateTime now, int count) const {
    if (duration == 0) return 0;
    const int days = WholeDays(now - startDate);
    // Integer division rounds towards zero, so a negative remainder takes one off: with a duration
    // of 3, day -1 gives 0 - 1 = -1 and day -3 gives -1 - 0 = -1, the same window.
    const int window = days / duration - (days % duration < 0 ? 1 : 0);
    return Modulo(window, count);
}

ProgressiveEventMission ProgressiveEventMission::Read(const Data& data) {
    const int target = data["targetAmount"].As<int>();
    // `Climb` subtracts the target in a loop and the progress divides by it, so 0 must not get
    // through.
    if (target < 1) data["targetAmount"].Fail("expected at least 1");
    return {target, data.Optional<AnyRewardData>("rewardData")};
}

std::optional<ChestType> ProgressiveEventMission::Chest() const {
    const auto* chest = rewardData ? rewardData->AsChest() : nullptr;
    return chest ? std::optional(chest->chestType) : std::nullopt;
}

ProgressiveEventInfo ProgressiveEventInfo::Read(const Data& data) {
    ProgressiveEventInfo info{data.Or("eventId", 0), data["eventName"].As<std::string>(),
                              data["missionType"].As<ProgressiveEventMissionType>(),
                              data["missions"].As<std::vector<ProgressiveEventMission>>()};
    if (info.missions.empty()) data["missions"].Fail("expected at least one mission");
    return info;
}

ProgressiveEndlessEventInfoList ProgressiveEndlessEventInfoList::Read(const Data& data) {
    const Data range = data["dateRange"];
    ProgressiveEndlessEventInfoList list{data["infos"].As<std::vector<ProgressiveEventInfo>>(),
                                         {ReadDate(range["startDate"]), range["duration"].As<int>()}};
    if (list.infos.empty()) data["infos"].Fail("expected at least one event");
    if (list.dateRange.duration < 0) range["duration"].Fail("expected a number of days");
    return list;
}

ProgressiveEventSpecial ProgressiveEventSpecial::Read(const Data& data) {
    const Data range = data["dateRange"];
    return {data.As<ProgressiveEventInfo>(),
            {ReadDate(range["startDate"]), ReadDate(range["endDate"])},
            data["eventImage"].As<Sprite>()};
}

}  // namespace od
