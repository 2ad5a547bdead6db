/*
 * Runs the built game with a preloaded library that logs its file calls, then checks that the
 * expected kinds of call appear and that each logged path lies in the data folder. The log is read
 * only after the game has exited.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace od {
namespace {

TEST(KillShim, CountsEveryKindOfChangeThatTheGameMakesThroughTheFolderItHolds) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    // The log lies beside the data folder, not in it, so writing it is no change to that folder.
    const fs::path data = folder.Path() / "data", log = folder.Path() / "calls";
    test::ChildProcess game({test::BuiltProgram("orchardrop-drive"), "--data-dir", data},
                            {"LD_PRELOAD=" + test::BuiltProgram("tools/soak/libkill_at.so"),
                             "KILL_AT_FOLDER=" + data.string(), "KILL_AT_LOG=" + log.string()});
    game.WriteLine(R"({"do":"wait","seconds":1})");
    game.CloseInput();
    ASSERT_EQ(game.WaitForExit(), 0);
    std::set<std::string> kinds;
    std::istringstream lines(folder.Read(log));
    for (std::string role, number, call, path; lines >> role >> number >> call >> path;) {
        kinds.insert(call);
        // The added slash keeps out a sibling folder whose name merely begins the same.
        EXPECT_TRUE(path == data.string() || path.starts_with(data.string() + "/")) << path;
        lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // A first start makes its files as drafts, which take their names by a rename.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"pwrite64", "fsync", "rename"}));
}

}  // namespace
}  // namespace od
