/*
 * Checks how FileSystemEventCacher stores encrypted events in files, one to a line, and gives them
 * back for sending. The tests follow the sender's cycle: CacheEvent appends, CloseAndListFiles
 * names the files, GetEventsFromFile reads one, and OnTrackResult removes what was sent and keeps
 * the indexes that failed. They run on the fixture's clock and data folder, and file names come
 * from the clock's seconds, so advancing the clock or holding it still decides which file an event
 * lands in.
 */
#include <fmt/core.h>

#include <atomic>
#include <limits>
#include <thread>

#include "analytics/file_system_event_cacher.hpp"
#include "analytics/qorvmetrics_logs.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "support/engine_test.hpp"
#include "support/read_only_folder.hpp"

namespace od::analytics {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Indexes = std::vector<std::size_t>;

class EventCache : public test::EngineTest {
protected:
    static constexpr const char* kPassPhrase = "pass";

    EventCache() { QorvmetricsLogs::SetLogLevel(sdk::LogLevel::Warning, true); }

    // Doubled braces are fmt's escape for single ones: Event(1) is {"event_uuid":"1"}.
    static std::string Event(int id) { return fmt::format(R"({{"event_uuid":"{}"}})", id); }
    // What the cache is expected to write for Event(id). Comparing it with file contents relies on
    // Encrypt giving the same text for the same input.
    static std::string Line(int id) { return sdk::SecurityUtils::Encrypt(Event(id), kPassPhrase) + '\n'; }
    FileSystemEventCacher Open() const { return {dataDir.Path(), kPassPhrase}; }

    static std::vector<std::string> IdsIn(const CachedData& data) {
        std::vector<std::string> ids;
        for (const CachedEvent& event : data.events) ids.push_back(event.eventUuid);
        return ids;
    }

    // Worked out when the fixture is built, before a test advances the clock, so it names the file
    // of a cache opened at that moment.
    const std::string firstFile = fmt::format("events_{}.dat", clock->UtcNow().UnixSeconds());
};

TEST_F(EventCache, FillsAFileWithOneEventMoreThanTheBatchSize) {
    auto cache = Open();
    std::string lines;
    for (int id = 1; id <= 12; ++id) {
        // Gives the second file a name of its own. The first keeps the second in which the cache
        // was opened, though its first event comes one second later.
        clock->Advance(1s);
        cache.CacheEvent(Event(id));
        if (id <= 11) lines += Line(id);
    }
    EXPECT_EQ(dataDir.Read(firstFile), lines);
    EXPECT_EQ(dataDir.Read(cache.CloseAndListFiles().at(1)), Line(12));
}

TEST_F(EventCache, TakesOverEarlierFilesInTheOrderOfTheirNumbers) {
    // A byte order mark, a line that does not decrypt, an event without an id and a blank line
    // stand around two good events; just "1" and "2" may come out.
    dataDir.Write("events_1000.dat", "\xEF\xBB\xBF" + Line(1) + "damaged\n" +
                                         sdk::SecurityUtils::Encrypt("{}", kPassPhrase) + "\n\n" + Line(2));
    // As plain text "events_999.dat" would sort after "events_1000.dat", so its place at the front
    // shows that the numbers are compared.
    dataDir.Write("events_999.dat", "\n\n");
    dataDir.Write("events_1001.dat", Line(3));
    // Swollen far past what a file of a few events can be, by a fault or by someone: read whole, it would fill memory.
    std::filesystem::resize_file(dataDir.Write("events_1002.dat", Line(5)), kLargestStateFile + 1);
    dataDir.Write(".hidden", Line(4));
    auto cache = Open();
    EXPECT_THAT(cache.CloseAndListFiles(),
                ElementsAre("events_999.dat", "events_1000.dat", "events_1001.dat", "events_1002.dat"));
    EXPECT_FALSE(cache.GetEventsFromFile("events_1002.dat"));
    EXPECT_THAT(log.Text(), HasSubstr("Removing file..."));

    EXPECT_FALSE(cache.GetEventsFromFile("events_999.dat"));
    EXPECT_THAT(log.Text(), HasSubstr("File is empty! Removing file..."));
    // The file vanishes between being listed and being read, which must give no data and not an
    // exception.
    std::filesystem::remove(dataDir.Path() / "events_1001.dat");
    EXPECT_FALSE(cache.GetEventsFromFile("events_1001.dat"));
    const CachedData data = cache.GetEventsFromFile("events_1000.dat").value();
    EXPECT_THAT(IdsIn(data), ElementsAre("1", "2"));

    cache.OnTrackResult(data, {});
    EXPECT_THAT(cache.CloseAndListFiles(), IsEmpty());
    // Covers .hidden as well: it was not listed above, yet it must be gone.
    EXPECT_TRUE(std::filesystem::is_empty(dataDir.Path()));
}

TEST_F(EventCache, KeepsWhatFailedAndWhatCameWhileTheFileWasBeingSent) {
    auto cache = Open();
    for (const int id : {1, 2, 3}) cache.CacheEvent(Event(id));
    // The indexes point into the events that were read: 0 and 2 are events 1 and 3, so event 2
    // counts as sent and goes.
    cache.OnTrackResult(*cache.GetEventsFromFile(firstFile), Indexes{0, 2});
    EXPECT_EQ(dataDir.Read(firstFile), Line(1) + Line(3) + "\n");

    // The rounds start from events 1 and 3. Failing {0, 1} leaves 1, 3, 9; failing {1} of those
    // leaves 3, 9; failing none leaves the newest 9 alone.
    for (const Indexes& failed : {Indexes{0, 1}, Indexes{1}, Indexes{}}) {
        const CachedData data = *cache.GetEventsFromFile(cache.CloseAndListFiles().at(0));
        std::vector<std::string> expected;
        for (const std::size_t index : failed) expected.push_back(data.events[index].eventUuid);
        expected.push_back("9");
        // Arrives after the read, so no index speaks for it, and it must survive whatever the
        // result says. The clock stands still, so it goes to firstFile again.
        cache.CacheEvent(Event(9));
        cache.OnTrackResult(data, failed);
        EXPECT_EQ(IdsIn(*cache.GetEventsFromFile(firstFile)), expected);
    }
}

TEST_F(EventCache, AFileOfABatchAsLargeAsTheServerAsksForIsReadBack) {
    // Offline play under a batch size that has no bound: a file grows until it is sent. Events of ten times the usual
    // size make the test quicker and change nothing.
    constexpr int kCount = 1'000;
    const std::string padding(14'000, 'x');
    auto cache = Open();
    cache.SetMaxEventCountInFile(std::numeric_limits<int>::max());
    for (int id = 0; id < kCount; ++id) {
        clock->Advance(1s);
        cache.CacheEvent(fmt::format(R"({{"event_uuid":"{}","padding":"{}"}})", id, padding));
    }
    int count = 0;
    for (const std::string& file : cache.CloseAndListFiles()) {
        // Half the limit leaves a margin below the size at which a file is dropped unread.
        EXPECT_LT(std::filesystem::file_size(dataDir.Path() / file), kLargestStateFile / 2);
        if (const auto data = cache.GetEventsFromFile(file)) count += std::ssize(data->events);
    }
    EXPECT_EQ(count, kCount);
}

TEST_F(EventCache, DoesNotContinueATornLine) {
    // The torn line has no line break. Event 3 appended straight to it would be lost along with
    // it.
    dataDir.Write(firstFile, Line(1) + Line(2).substr(0, 10));
    auto cache = Open();
    cache.CacheEvent(Event(3));
    EXPECT_THAT(IdsIn(*cache.GetEventsFromFile(firstFile)), ElementsAre("1", "3"));
}

TEST_F(EventCache, HandsOverEveryEventOnceWhileAnotherThreadAppends) {
    constexpr int kCount = 2000;
    auto cache = Open();
    std::atomic<bool> isWritten = false;
    // Declared after the cache and the flag, so it is destroyed, and thereby joined, before either
    // of them.
    const std::jthread writer([&] {
        for (int id = 0; id < kCount; ++id) cache.CacheEvent(Event(id));
        isWritten = true;
    });
    std::vector<std::string> sent;
    // The flag is tested first. Once it is set nothing more is appended, so an empty list then
    // means that all has been handed over; an empty list before that proves nothing.
    while (!isWritten || !cache.CloseAndListFiles().empty()) {
        for (const std::string& file : cache.CloseAndListFiles()) {
            const auto data = cache.GetEventsFromFile(file);
            if (!data) continue;
            std::ranges::copy(IdsIn(*data), std::back_inserter(sent));
            cache.OnTrackResult(*data, {});
        }
    }
    // Must be an ASSERT, because the loop below indexes sent up to kCount.
    ASSERT_EQ(sent.size(), kCount);
    for (int id = 0; id < kCount; ++id) ASSERT_EQ(sent[id], std::to_string(id));
}

TEST_F(EventCache, LogsAnEventThatCannotBeWritten) {
    const std::filesystem::path closed = dataDir.Path() / "closed";
    std::filesystem::create_directory(closed);
    const test::ReadOnlyFolder readOnly(closed);
    FileSystemEventCacher cache(closed / "folder", kPassPhrase);
    // Takes away whatever opening the cache logged, so that the count below belongs to the write.
    log.TakeErrors("FileSystemEventCacher");
    cache.CacheEvent(Event(1));
    EXPECT_EQ(log.TakeErrors("AppendStringToFile"), 1);
}

TEST_F(EventCache, ASpellOfFailuresIsLoggedOnceHoweverManyFilesItSpans) {
    auto cache = Open();
    // A file takes one event more than this, so six events spread over several files.
    cache.SetMaxEventCountInFile(1);
    const auto cacheInNewFiles = [&](int first) {
        for (int id = first; id < first + 6; ++id) {
            clock->Advance(1s);  // each file is named by its second
            cache.CacheEvent(Event(id));
        }
    };
    {
        const test::ReadOnlyFolder readOnly(dataDir.Path());
        cacheInNewFiles(1);
    }
    EXPECT_EQ(log.TakeErrors("AppendStringToFile"), 1);
    // A write that succeeds ends the spell, which is why the next failure is logged again.
    cache.CacheEvent(Event(7));
    const test::ReadOnlyFolder readOnly(dataDir.Path());
    cacheInNewFiles(8);
    EXPECT_EQ(log.TakeErrors("AppendStringToFile"), 1) << "a new spell is told of";
}

}  // namespace
}  // namespace od::analytics
