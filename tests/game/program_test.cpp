#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/data.hpp"
#include "support/game_process.hpp"
#include "support/poll.hpp"
#include "support/virtual_display.hpp"

namespace od {
namespace {

using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    Words Command(const Words& flags = {}, std::string program = test::BuiltProgram("orchardrop")) const {
        Words command{std::move(program), "--data-dir", dataDir};
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }
    static void ExpectRefusal(test::ChildProcess game, int status, const std::string& naming,
                              const std::string& alsoNaming = "") {
        EXPECT_EQ(game.WaitForExit(), status) << naming;
        const std::string message = game.ErrorOutput();
        EXPECT_THAT(message, HasSubstr(naming));
        EXPECT_THAT(message, HasSubstr(alsoNaming));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }

    test::TempDir folder;
    std::filesystem::path dataDir = folder.Path() / "data";
};

TEST_F(ProgramTest, ABadFlagOrFileIsNamedAndNothingIsWritten) {
    const std::string garbled = folder.Write("garbled.json", "{\n\"a\":"), list = folder.Write("list.json", "[]");
    const std::string pipe = folder.Path() / "pipe";
    // Valid, so that only its size refuses it.
    const std::string huge = folder.Write("huge.json", "{}" + std::string(std::size_t{17} << 20, ' '));
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    for (const Words& flags : std::vector<Words>{{"--fast"},
                                                 {"--size"},
                                                 {"--size", "0x900"},
                                                 {"--size", "900"},
                                                 {"--settings", "/no/such.json"},
                                                 {"--settings", garbled},
                                                 {"--settings", folder.Path()},
                                                 {"--remote-config", list},
                                                 {"--remote-config", "/dev/zero"},
                                                 {"--settings", pipe},
                                                 {"--settings", huge},
                                                 {"--remote-config", huge},
                                                 {"--data-dir", list}}) {
        ExpectRefusal(test::ChildProcess(Command(flags)), 2, flags.back());
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST_F(ProgramTest, ADataFolderThatIsNotThePlayersAloneIsRefusedBeforeAnythingIsWritten) {
    namespace fs = std::filesystem;
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::string file = folder.Write("file", "");
    for (const auto& [data, naming] : {std::pair{shared.string(), "others may write to it (rights 1777)"},
                                       std::pair{file + "/sub", "Not a directory"}}) {
        ExpectRefusal(test::ChildProcess(Command({"--data-dir", data})), 2, data, naming);
    }
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_all);
    ExpectRefusal(test::ChildProcess(Command({"--data-dir", shared})), 2, shared, "its group may write to it");
    EXPECT_TRUE(fs::is_empty(shared));
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::owner_all | fs::perms::group_all);
}

TEST_F(ProgramTest, ADataFolderThatCannotBeMadeIsRefusedAsABadFlagIs) {
    // The folder is judged once the game has begun to make it.
    for (const std::string data : {"/proc/self/none", "/proc/self/none/deeper"}) {
        ExpectRefusal(test::ChildProcess(Command({"--data-dir", data}, test::BuiltProgram("orchardrop-drive"))), 2,
                      "cannot use the data folder /proc/", "No such file or directory");
    }
}

TEST_F(ProgramTest, ADataFolderThroughALinkIsResolvedOnceAndThePathIsKeptFromThen) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const fs::path shared = folder.Path() / "shared", link = shared / "link", player = folder.Path() / "player",
                   elsewhere = folder.Path() / "elsewhere";
    for (const fs::path& made : {shared, player, elsewhere}) fs::create_directory(made);
    fs::permissions(player, owner_all);
    fs::permissions(elsewhere, owner_all);
    fs::create_directory_symlink(player, link);

    fs::permissions(shared, all);
    ExpectRefusal(test::ChildProcess(Command({"--data-dir", link}, test::BuiltProgram("orchardrop-drive"))), 2,
                  link.string(), shared.string() + " lets others rename what it holds (rights 0777)");
    EXPECT_TRUE(fs::is_empty(player));

    fs::permissions(shared, all | sticky_bit);
    test::GameProcess game(link);
    game.RunSeconds(2);
    fs::remove(link);
    fs::create_directory_symlink(elsewhere, link);
    game.SetFocus(false);
    game.SetFocus(true);
    game.RunSeconds(6);
    game.Quit();
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(fs::exists(player / "preferences.json"));
}

TEST_F(ProgramTest, AnInstallationWithoutItsSettingsIsNamedAndNothingIsWritten) {
    namespace fs = std::filesystem;
    const fs::path program = test::BuiltProgram("orchardrop"), assets = program.parent_path() / "assets";
    const auto linkAllBut = [](const fs::path& from, const fs::path& to, const fs::path& left) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != left) fs::create_symlink(entry, to / entry.path().filename());
        }
    };
    const auto without = [&](const fs::path& file, const Json::json_pointer& field) {
        std::ifstream stream(assets / "data" / file);
        Json json = Json::parse(stream);
        json.at(field.parent_pointer()).erase(field.back());
        return json.dump();
    };
    struct Case {
        fs::path file;
        std::optional<std::string> text;  // none: the file is missing
        std::string naming;
    };
    const std::string settings = "MarketingSettings.json", package = "ProductionPackageInfo.json";
    const std::vector<Case> cases{
        {settings, std::nullopt, ""},
        {settings, "{\"LogLevel\":", ""},
        {settings, without(settings, Json::json_pointer("/Secrets")), "Secrets"},
        {settings, without(settings, Json::json_pointer("/Secrets/SaveKey")), "SaveKey"},
        {settings, without(settings, Json::json_pointer("/Secrets/UserIdHash")), "UserIdHash"},
        {settings, without(settings, Json::json_pointer("/SDKConfigs")), "SDKConfigs"},
        {settings, without(settings, Json::json_pointer("/SDKConfigs/DatabaseAppId")), "DatabaseAppId"},
        {settings, without(settings, Json::json_pointer("/Endpoints/LocationQueryURL")), "LocationQueryURL"},
        {settings, without(settings, Json::json_pointer("/Endpoints/ConnectionProbeURL")), "ConnectionProbeURL"},
        {settings, without(settings, Json::json_pointer("/Endpoints/CurrencyServiceURL")), "CurrencyServiceURL"},
        {settings, without(settings, Json::json_pointer("/SDKConfigs/QorvaneBackendProdUrl")), "QorvaneBackendProdUrl"},
        {settings, without(settings, Json::json_pointer("/SDKConfigs/QorvaneBackendProdApiKey")),
         "QorvaneBackendProdApiKey"},
        {settings, without(settings, Json::json_pointer("/SelectedQorvaneBackendServerName")),
         "SelectedQorvaneBackendServerName"},
        {settings, without(settings, Json::json_pointer("/InstallerStore")), "InstallerStore"},
        {settings, without(settings, Json::json_pointer("/packageImportSettings")), "packageImportSettings"},
        {package, std::nullopt, ""},
        {package, "{\"LogLevel\":", ""},
        {package, "[]", "expected an object"},
        {package, without(package, Json::json_pointer("/moduleInfos")), "moduleInfos"},
    };
    const std::string patch = folder.Write("patch.json", "{}");
    for (const Case& broken : cases) {
        const fs::path installed = folder.Path() / "installed";
        fs::remove_all(installed);
        linkAllBut(assets, installed / "assets", "data");
        linkAllBut(assets / "data", installed / "assets/data", broken.file);
        if (broken.text) folder.Write(installed / "assets/data" / broken.file, *broken.text);
        fs::copy_file(program, installed / "orchardrop");
        for (const Words& flags : std::vector<Words>{{}, {"--settings", patch}}) {
            ExpectRefusal(test::ChildProcess(Command(flags, installed / "orchardrop")), 2, broken.file.string(),
                          broken.naming);
        }
    }
    // A patch may take away what the file has.
    for (const auto& [emptied, naming] : std::vector<std::pair<std::string, std::string>>{
             {R"({"Secrets": {"SaveKey": null}})", "SaveKey"},
             {R"({"Secrets": null})", "Secrets"},
             {R"({"Secrets": {"UserIdHash": ""}})", "UserIdHash"},
             {R"({"Secrets": {"UserIdHash": null}})", "UserIdHash"},
             {R"({"Secrets": {"CatalogPassPhrase": ""}})", "CatalogPassPhrase"},
             {R"({"Secrets": {"UserPasswordHash": ""}})", "UserPasswordHash"},
             {R"({"Secrets": {"EventCacheHash": ""}})", "EventCacheHash"},
             {R"({"Secrets": {"LegacySaveHash": ""}})", "LegacySaveHash"},
             {R"({"SelectedQorvaneBackendServerName": ""})", "SelectedQorvaneBackendServerName"},
             {R"({"SelectedQorvaneBackendServerName": null})", "SelectedQorvaneBackendServerName"},
             {R"({"InstallerStore": ""})", "InstallerStore"},
             {R"({"InstallerStore": null})", "InstallerStore"},
         }) {
        const std::string file = folder.Write("emptied.json", emptied);
        ExpectRefusal(test::ChildProcess(Command({"--settings", file})), 2, file, naming);
    }
    EXPECT_FALSE(fs::exists(dataDir));
}

/// A copy of the built programs whose `assets` links in everything but `left`, a path under it, down to its folder,
/// as packages and hand installs link subfolders in from elsewhere.
std::filesystem::path LinkedInstallation(const std::filesystem::path& at, const std::filesystem::path& left) {
    namespace fs = std::filesystem;
    const fs::path built = test::BuiltProgram("orchardrop");
    fs::path from = built.parent_path() / "assets", to = at / "assets";
    fs::remove_all(at);
    for (auto step = left.begin(); step != left.end(); ++step) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != *step) fs::create_symlink(entry, to / entry.path().filename());
        }
        from /= *step;
        to /= *step;
    }
    for (const char* program : {"orchardrop", "orchardrop-drive"}) {
        fs::copy_file(built.parent_path() / program, at / program);
    }
    return at;
}

TEST_F(ProgramTest, AnInstallationWithoutATableThatPlayNeedsIsNamedAndNothingIsWritten) {
    namespace fs = std::filesystem;
    const fs::path installed = folder.Path() / "installed";
    struct Case {
        const char* table;
        /// Whether it is read as play reads it, and so refused also when it lacks what play needs of it.
        bool isReadWhole;
    };
    for (const auto& [table, isReadWhole] :
         {Case{"board/stages.json", true}, Case{"board/pieces.json", true}, Case{"pieces/fruit.json", true},
          Case{"pieces/sea.json", true}, Case{"audio.json", true},
          Case{"progressive_event/ProgressiveEventEndless.json", true}, Case{"chests/StarChest.json", true},
          Case{"chests/SmallChest.json", false}, Case{"chests/LevelChestEvent.json", true},
          Case{"daily_rewards/WeeklyDailyRewardDefault.json", true},
          Case{"daily_rewards/MonthlyDailyRewardDefault.json", true},
          Case{"SpriteDatabases/StoreSpriteDatabase.json", false}}) {
        const fs::path file = fs::path("data") / table;
        std::vector<std::optional<std::string>> texts{std::nullopt, "{"};
        if (isReadWhole) texts.emplace_back("{}");
        for (const std::optional<std::string>& text : texts) {
            LinkedInstallation(installed, file);
            if (text) folder.Write(installed / "assets" / file, *text);
            ExpectRefusal(test::ChildProcess(Command({}, installed / "orchardrop")), 2, file.string());
        }
    }
    EXPECT_FALSE(fs::exists(dataDir));
}

TEST_F(ProgramTest, AnInstallationWithLinkedAssetFoldersPlaysWhole) {
    namespace fs = std::filesystem;
    for (const char* linked : {"art", "data", "sounds", "text"}) {
        // Each subfolder is a link, and so are those in `linked`.
        const fs::path installed = LinkedInstallation(folder.Path() / "installed", fs::path(linked) / "none");
        test::ChildProcess game({installed / "orchardrop-drive", "--data-dir", dataDir, "--size", "270x480"});
        game.WriteLine(R"({"do":"wait","seconds":20,"until":"MenuWindow"})");
        game.WriteLine(R"({"do":"tap","name":"playButton"})");
        game.WriteLine(R"({"do":"wait","seconds":3})");
        game.WriteLine(R"({"do":"texts"})");
        game.CloseInput();
        for (int answer = 0; answer < 3; ++answer) EXPECT_THAT(game.ReadLine().value_or(""), HasSubstr(R"("ok":true)"));
        const Json texts = Json::parse(game.ReadLine().value_or("null"));
        EXPECT_EQ(texts["missing"], Json::array()) << linked;
        EXPECT_EQ(game.WaitForExit(), 0) << linked << game.ErrorOutput();
        EXPECT_THAT(game.ErrorOutput(), Not(HasSubstr("ERROR"))) << linked;
    }
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoButStillTellsItsVersion) {
    for (const char* display : {"DISPLAY", "DISPLAY=:4711"}) {
        ExpectRefusal(test::ChildProcess(Command(), {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}), 1, "display");
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir));

    test::ChildProcess version(Command({"--version"}), {"DISPLAY"});
    EXPECT_THAT(version.ReadLine().value(), testing::MatchesRegex("orchardrop [0-9.]+"));
    EXPECT_EQ(version.WaitForExit(), 0);
}

TEST_F(ProgramTest, ClosesCleanlyByWindowOrSignal) {
    const test::VirtualDisplay display;
    for (const int signal : {0, SIGINT, SIGTERM}) {
        test::ChildProcess game(Command({"--size", "270x480"}));
        std::string window;
        ASSERT_TRUE(test::PollUntil([&] { return !(window = display.FindWindow("Orchardrop")).empty(); }))
            << game.ErrorOutput();
        signal ? game.SendSignal(signal) : display.AskToClose(window);
        EXPECT_EQ(game.WaitForExit(), 0) << signal;
        EXPECT_THAT(game.ErrorOutput(), Not(HasSubstr("ERROR")));
    }
}

TEST_F(ProgramTest, AFolderServesOneGameAndIsFreeAgainAfterACrash) {
    const test::VirtualDisplay display;
    test::GameProcess first(dataDir);
    first.RunFrames();
    ExpectRefusal(test::ChildProcess(Command()), 1, "already running");
    first.Kill();
    test::GameProcess(dataDir).Quit();
}

}  // namespace
}  // namespace od
