#include "engine/storage/file_queue.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace od {
namespace {

using namespace std::chrono_literals;

/// Lines of `count` x 20 bytes, numbered from `first`.
std::string NumberedLines(int first, int count) {
    std::string lines;
    for (int line = first; line < first + count; ++line) lines += fmt::format("line {:05} of a log\n", line);
    return lines;
}

TEST(FileQueue, EndingWritesEveryLineStillQueued) {
    const test::TempDir folder;
    const std::filesystem::path file = folder.Path() / "log.jsonl";
    auto queue = std::make_unique<FileQueue>();
    std::promise<void> release;
    queue->Run([held = release.get_future().share()] { held.wait(); });
    for (int line = 0; line < 100; ++line) {
        queue->Run([&file, line] { FileQueue::Append(file, NumberedLines(line, 1)); });
    }
    std::thread closer([&queue] { queue.reset(); });
    // Time for the close to begin while the lines wait behind the first job; they land whichever comes first.
    std::this_thread::sleep_for(100ms);
    release.set_value();
    closer.join();
    EXPECT_EQ(folder.Read("log.jsonl"), NumberedLines(0, 100));
}

TEST(FileQueue, ALogAlreadyPastItsBoundKeepsOnlyItsNewestWholeLinesWithinIt) {
    constexpr std::uintmax_t kBound = 1010;  // 50 lines and a half
    const test::LogCapture log;
    const test::TempDir folder;
    // As an older build that bounded no log left it, beside a last one as large.
    const std::filesystem::path file = folder.Write("services/a.jsonl", NumberedLines(0, 500));
    folder.Write("services/a.jsonl.1", NumberedLines(0, 500));
    FileQueue::Append(file, "new\n", kBound);
    EXPECT_EQ(folder.Read("services/a.jsonl.1"), NumberedLines(450, 50));
    EXPECT_EQ(folder.Read("services/a.jsonl"), "new\n");
    EXPECT_NE(log.Text().find("its newest 1000 bytes are kept in"), std::string::npos) << log.Text();

    // Within the bound to the byte, no line is cut away.
    folder.Write("services/b.jsonl", NumberedLines(0, 60));
    FileQueue::Append(folder.Path() / "services/b.jsonl", "new\n", 1000);
    EXPECT_EQ(folder.Read("services/b.jsonl.1"), NumberedLines(10, 50));
}

/// From here on a call that syncs a file or folder, or with `andRenames` renames one, ends the process.
bool ForbidSyncs(bool andRenames = false) {
#if defined(__x86_64__)
    constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    constexpr auto kill = [](unsigned call) -> sock_filter { return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1); };
    constexpr sock_filter kDeath = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    auto filter = std::to_array<sock_filter>({
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        kill(SYS_fsync),
        kDeath,
        kill(SYS_fdatasync),
        kDeath,
        kill(SYS_syncfs),
        kDeath,
        kill(SYS_sync),
        kDeath,
        kill(SYS_sync_file_range),
        kDeath,
        kill(andRenames ? SYS_rename : SYS_sync),
        kDeath,
        kill(andRenames ? SYS_renameat : SYS_sync),
        kDeath,
        kill(andRenames ? SYS_renameat2 : SYS_sync),
        kDeath,
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    });
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A sync beside a busy disk can take seconds, and every line queued behind it would be lost to a kill.
TEST(FileQueue, ARotationSyncsNothing) {
    const test::TempDir folder;
    const std::filesystem::path small = folder.Write("services/small.jsonl", NumberedLines(0, 40)),
                                large = folder.Write("services/large.jsonl", NumberedLines(0, 400));
    EXPECT_EXIT(
        {
            if (!ForbidSyncs()) _exit(2);
            FileQueue::Append(small, NumberedLines(40, 20), 1000);
            FileQueue::Append(large, NumberedLines(400, 1), 1000);
            _exit(std::filesystem::exists(large.string() + ".1") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.Read("services/small.jsonl.1"), NumberedLines(0, 40));
}

// The newest lines of a log past its bound take the older log's place whole: a kill before then leaves both as they
// were.
TEST(FileQueue, AKillAsALogPastItsBoundStartsOverLeavesTheOlderLogWhole) {
    const test::TempDir folder;
    const std::filesystem::path file = folder.Write("services/a.jsonl", NumberedLines(0, 500));
    folder.Write("services/a.jsonl.1", NumberedLines(0, 40));
    EXPECT_EXIT(
        {
            if (!ForbidSyncs(/*andRenames=*/true)) _exit(2);
            FileQueue::Append(file, "new\n", 1000);
            _exit(0);
        },
        testing::KilledBySignal(SIGSYS), "");
    EXPECT_EQ(folder.Read("services/a.jsonl.1"), NumberedLines(0, 40));
    EXPECT_EQ(folder.Read("services/a.jsonl"), NumberedLines(0, 500));
    FileQueue::Append(file, "new\n", 1000);
    EXPECT_EQ(folder.Read("services/a.jsonl.1"), NumberedLines(450, 50));
}

}  // namespace
}  // namespace od
