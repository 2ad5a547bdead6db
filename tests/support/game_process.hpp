#pragma once

#include "support/child_process.hpp"
#include "support/game_script.hpp"
#include "support/temp_dir.hpp"

namespace od::test {

/// `orchardrop-drive` as a process of its own. A restart is a new one on the same folder.
class GameProcess : public GameScript {
public:
    explicit GameProcess(const std::filesystem::path& dataDir, const LaunchOptions& options = {});

    /// As closing the window. Throws unless the process then ends with status 0.
    void Quit();
    /// A crash, by SIGKILL; it is also how the process ends with this object.
    void Kill();

    /// Error lines logged since the last call.
    int TakeErrorCount() { return Do("stats")["errors"].As<int>(); }
    std::string LogText() const { return _process.ErrorOutput(); }

private:
    std::string Exchange(const std::string& line) override;

    TempDir _files;
    ChildProcess _process;
};

}  // namespace od::test
