// Saves, remote values and signals are static, as they live as long as the game's process. So every test gets a
// process of its own: CTest starts one for each, and a run that selects several starts itself again for each.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool RunAlone(const std::string& test) {
    std::string program = "/proc/self/exe", filter = "--gtest_filter=" + test, brief = "--gtest_brief=1";
    std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// Hears of the run once the filter has been applied and before any test has started.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() < 2) return;
        std::vector<std::string> failed;
        for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
            for (int index = 0; index < suite.total_test_count(); ++index) {
                const testing::TestInfo& test = *suite.GetTestInfo(index);
                const std::string name = std::string(suite.name()) + "." + test.name();
                if (test.should_run() && !RunAlone(name)) failed.push_back(name);
            }
        }
        for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
        const int failures = static_cast<int>(failed.size());
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failures, failures);
        std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("TZ", "UTC", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
