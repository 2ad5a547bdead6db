#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

std::string ExecLine(const std::string& entry) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Exec=")) return line;
    }
    return "";
}

// A desktop session's PATH seldom holds the prefix's bin, so the entry has to name the installed program itself.
TEST(Install, TheDesktopEntryStartsTheInstalledProgramByItsPath) {
    const test::TempDir folder;
    const fs::path build = fs::path(test::BuiltProgram("orchardrop")).parent_path();
    const fs::path spaced = folder.Path() / "my games", staged = folder.Path() / "staged";
    struct Case {
        fs::path prefix;
        std::string destDir;  // empty: none
        std::string exec;
    };
    for (const Case& install : {Case{spaced, "", "Exec=\"" + (spaced / "bin/orchardrop").string() + "\""},
                                Case{"/opt/orchardrop", staged, "Exec=/opt/orchardrop/bin/orchardrop"}}) {
        test::ChildProcess cmake({"cmake", "--install", build, "--prefix", install.prefix},
                                 {install.destDir.empty() ? "DESTDIR" : "DESTDIR=" + install.destDir});
        while (cmake.ReadLine()) {  // a line for each file: unread, they would fill the pipe and stop it
        }
        ASSERT_EQ(cmake.WaitForExit(), 0) << cmake.ErrorOutput();
        const fs::path installed = install.destDir + install.prefix.string();
        EXPECT_EQ(ExecLine(folder.Read(installed / "share/applications/orchardrop.desktop")), install.exec);
        EXPECT_TRUE(fs::is_regular_file(installed / "bin/orchardrop")) << installed;
    }
}

}  // namespace
}  // namespace od
