/*
 * Covers the small shared helpers one by one: the priority queue, weighted draws, versions, the
 * log, queued defaults, paired lists and ad requests. The tests are independent, and most of them
 * concentrate on odd input such as empty, negative, duplicate or malformed values.
 */
#include <array>
#include <climits>
#include <set>

#include "app/common/app_log.hpp"
#include "app/common/priority_queue.hpp"
#include "app/common/queueable_defaults.hpp"
#include "app/common/randomizer.hpp"
#include "app/common/serialized_dictionary.hpp"
#include "app/common/version.hpp"
#include "app/signals/ad_signals.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using AppCommonTest = EngineTest;

// Takes the queue by value, so emptying it leaves the caller's queue as it was.
std::vector<int> Drain(PriorityQueue<int> queue) {
    std::vector<int> order;
    while (!queue.IsEmpty()) order.push_back(queue.Dequeue());
    return order;
}

TEST_F(AppCommonTest, ThePriorityQueueStaysInOrderWhicheverItemIsRemoved) {
    // Removing 11 or 12 moves the 4 from the other branch under the 10, from where it has to rise.
    const std::vector<int> items{1, 10, 2, 11, 12, 3, 4};
    for (const int removed : items) {
        PriorityQueue<int> queue(items);
        ASSERT_TRUE(queue.Remove(removed));
        std::multiset<int> rest(items.begin(), items.end());
        // Erases by value, which would remove all equal items; the items above are distinct. What
        // remains is sorted and so is the expected order.
        rest.erase(removed);
        EXPECT_THAT(Drain(queue), testing::ElementsAreArray(rest)) << removed;
    }
    EXPECT_THAT(Drain(PriorityQueue<int>({3, 1, 2}, true)), ElementsAre(3, 2, 1));
    EXPECT_THROW(PriorityQueue<int>().Dequeue(), std::logic_error);
}

TEST_F(AppCommonTest, WeightedDrawsSkipWhatIsNotPositive) {
    std::array<int, 4> hits{};
    for (int draw = 0; draw < 4000; ++draw) {
        // The positive weights add up to more than an int can hold, so their sum needs a wider
        // type. The second has a third of the last one's weight, hence a quarter of the draws:
        // 1000 of 4000.
        ++hits.at(
            static_cast<std::size_t>(Randomizer::GetRandomWeightedIndex(std::array{-5, INT_MAX / 3, 0, INT_MAX})));
    }
    EXPECT_EQ(hits[0] + hits[2], 0);
    EXPECT_NEAR(hits[1], 1000, 100);
    // With no positive weight there is nothing to draw, and the answer is -1 instead of an index.
    EXPECT_EQ(Randomizer::GetRandomWeightedIndex(std::array{0, -1}), -1);
    EXPECT_EQ(Randomizer::GetRandomWeightedIndex({}), -1);
}

TEST_F(AppCommonTest, VersionsCompareByNumberAndAMissingOneIsLowest) {
    EXPECT_LT(Version::Parse("1.3").value(), Version::Parse("1.3.0").value());
    EXPECT_LT(Version::Parse("1.9.0").value(), Version::Parse("1.10").value());
    // A version needs two to four parts, each a non-negative number that fits its type.
    for (const char* text : {"", "1", "1.2.3.4.5", "1.x", "1.-2", "1.99999999999"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST_F(AppCommonTest, TheLogKeepsToItsLevel) {
    // The log prefixes a line with the frame number, which these two frames bring to the expected
    // 2.
    RunFrames(2);
    AppLog::Warning("dropped");
    AppLog::Editor("always", "Tag");
    AppLog::Error("broken", "Tag");
    EXPECT_THAT(log.Text(), Not(HasSubstr("dropped")));
    EXPECT_THAT(log.Text(), HasSubstr("[Qorvane-EDITOR] [Fr:2] always | Tag"));
    EXPECT_EQ(log.TakeErrors("[Qorvane-ERROR] [Fr:2] broken | Tag"), 1);
}

struct Prize : AQueueableDefaults {
    int gold = 0;
    OD_JSON_FIELDS(id, gold);
};

TEST_F(AppCommonTest, DefaultsAreNullUntilTheirTextIsSound) {
    DefaultsReader<Prize, DefaultsQueueRepeatConstrained> reader;
    // The last text is valid JSON whose fields have the wrong type; it must give null just like
    // the broken ones.
    for (const char* bad : {"", "null", "{", "3", R"({"infos":7,"queue":7})"}) {
        reader.SetValues({bad, bad});
        EXPECT_EQ(reader.GetDefaultsList(), nullptr) << bad;
        EXPECT_EQ(reader.GetDefaultsQueue(), nullptr) << bad;
    }

    // The list arrives as a nested object and the queue as a string holding JSON; both forms have
    // to be read.
    reader.SetValues(Data::Parse(R"({"defaultsListJson": {"infos": [{"id":"a","gold":1}, {"id":"a","gold":2}]},
                                     "defaultsQueueJson": "{\"queue\":[\"b\",\"a\"],\"repeatAfter\":2}"})",
                                 "asset")
                         .As<QueueableDefaults>());
    // Queue index 1 is "a". Two entries share that id and the first one wins, so the gold is 1,
    // not 2.
    EXPECT_EQ(reader.GetDefaultsList()->Get(reader.GetDefaultsQueue()->ToValue(1))->gold, 1);
    EXPECT_EQ(reader.GetDefaultsList()->Get("A"), nullptr);
    EXPECT_EQ(reader.GetDefaultsQueue()->repeatAfter, 2);
}

TEST_F(AppCommonTest, ParallelListsKeepTheLaterValueAndDropTheSurplus) {
    const Data lists = Data::Parse(R"({"keyData": ["A","B","A","C"], "valueData": [1,2,3]})", "map");
    // "A" first gets 1 and then 3, while "C" has no fourth value to pair with and is dropped.
    EXPECT_THAT((lists.As<VireoSerializedDictionary<std::string, int>>()), ElementsAre(Pair("A", 3), Pair("B", 2)));
}

TEST_F(AppCommonTest, AnInterstitialRequestAnnouncesItsEndAfterTheScreenCarriedOn) {
    std::vector<std::string> steps;
    scope.Listen<InterstitialAdCompleted>(
        [&](const InterstitialAdRequest& done) { steps.push_back(EnumName(done.adOrigin)); });
    InterstitialAdRequest request{InterstitialAdOrigin::reset_level, ScreenId::SettingsPopup};
    request.continuation = [&] {
        // Replaces the request, and with it this very continuation, while it runs. The completion
        // must therefore hold on to the continuation and the old origin beforehand, or it would
        // announce `ad_break` in place of `reset_level`.
        request = {InterstitialAdOrigin::ad_break, ScreenId::AdBreakPopup};
        steps.emplace_back("continued");
    };
    request.OnComplete();
    request.OnComplete();
    EXPECT_THAT(steps, ElementsAre("continued", "reset_level", "ad_break"));
}

}  // namespace
}  // namespace od::test
