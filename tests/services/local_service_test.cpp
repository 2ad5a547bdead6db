/*
 * Records lines through LocalService and reads the resulting files back from the data folder. One
 * test writes far more than a log may hold and checks size, order and the calling thread; the
 * other makes the folder read-only and counts the errors.
 */
#include "services/local_service.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/strings.hpp"
#include "engine/storage/file_queue.hpp"
#include "support/engine_test.hpp"
#include "support/read_only_folder.hpp"

namespace od::services {
namespace {

struct Probe : LocalService {
    using LocalService::Record;
};

class LocalServiceLog : public test::EngineTest {
protected:
    std::string Read(std::string_view name) const { return dataDir.Read(fmt::format("services/{}", name)); }
};

TEST_F(LocalServiceLog, StaysUnderItsBoundInOrderAndIsWrittenOffTheCallersThread) {
    const std::string padding(1000, 'x');
    // About three bounds' worth of lines, enough to need more than the two files. A bound of
    // 10,000 bytes would give 30 lines, each a little over 1,000 bytes.
    const int count = 3 * static_cast<int>(LocalService::kLogBound / padding.size());
    const std::uint64_t appendsHere = FileQueue::AppendsOfThisThread();
    for (int line = 0; line < count; ++line)
        Probe::Record("probe", fmt::format(R"({{"n":{},"p":"{}"}})", line, padding));
    // An unchanged count shows that another thread did the appending.
    EXPECT_EQ(FileQueue::AppendsOfThisThread(), appendsHere);

    const std::string now = Read("probe.jsonl"), before = Read("probe.jsonl.1");
    EXPECT_LE(now.size(), LocalService::kLogBound);
    EXPECT_LE(before.size(), LocalService::kLogBound);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "services/probe.jsonl.1.1"));
    // The newest lines, one after another across the two files, up to the last one recorded.
    const std::string both = before + now;
    // The pieces are views into `both`, which must outlive them.
    std::vector<std::string_view> lines = Split(both, '\n');
    ASSERT_FALSE(lines.empty());
    if (lines.back().empty()) lines.pop_back();
    // A line is longer than the padding, so one file within the bound cannot hold this many.
    // Passing means that both files contributed.
    ASSERT_GT(lines.size(), LocalService::kLogBound / padding.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The numbers must run without a gap up to count - 1: with 30 recorded and 15 kept, index
        // 0 holds n = 15 and index 14 holds n = 29.
        ASSERT_TRUE(lines[index].starts_with(fmt::format(R"({{"n":{},)", count - lines.size() + index))) << index;
    }
}

TEST_F(LocalServiceLog, ThatCannotBeWrittenIsToldOnce) {
    std::filesystem::create_directory(dataDir.Path() / "services");
    const test::ReadOnlyFolder folder(dataDir.Path() / "services");
    for (int line = 0; line < 5; ++line) Probe::Record("probe", "{}");
    // Writing happens on another thread, so the queue must be flushed before the errors are
    // counted.
    FileQueue::FlushAll();
    EXPECT_EQ(log.TakeErrors("probe.jsonl"), 1);
}

}  // namespace
}  // namespace od::services
