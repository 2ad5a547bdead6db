#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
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

#if defined(__SANITIZE_ADDRESS__)
#define OD_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OD_SANITIZED
#endif
#endif
#ifdef OD_SANITIZED
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

class ProgramTest : public testing::Test {
protected:
    Words Command(const Words& flags = {}, std::string program = test::BuiltProgram("orchardrop")) const {
        Words command{std::move(program), "--data-dir", dataDir};
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }
    static void ExpectRefusal(test::ChildProcess&& game, int status, const std::string& naming,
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

/// Every file under `folder`, not through a link.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (std::filesystem::recursive_directory_iterator entry(folder, ignored), end; entry != end;
         entry.increment(ignored)) {
        if (!entry->is_symlink() && entry->is_regular_file()) files.push_back(entry->path());
    }
    return files;
}

TEST_F(ProgramTest, AnotherUserWhoRenamesOnTheWayOrPlantsALinkAsTheGameStartsGetsNoneOfItsFiles) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    if (geteuid() != 0) GTEST_SKIP() << "only root can play two other users";
    // Uids and a group with no names: the player, and another user who shares a group with the player.
    constexpr uid_t kPlayer = 61001, kOther = 61002;
    constexpr gid_t kShared = 61003;
    const fs::path& top = folder.Path();
    fs::permissions(top, owner_all | group_read | group_exec | others_read | others_exec);
    const auto make = [&](const fs::path& made, uid_t owner, gid_t group, fs::perms rights) {
        fs::create_directory(made);
        ASSERT_EQ(chown(made.c_str(), owner, group), 0);
        fs::permissions(made, rights);
    };
    // Where the other user wants the game's files, and a folder of the player's that the link may point to at first,
    // as one that passes every check.
    const fs::path theirs = top / "theirs", decoy = top / "decoy";
    make(theirs, kOther, kOther, all);
    make(decoy, kPlayer, kPlayer, owner_all);
    // Once the game has begun to write (a folder made in the data folder adds to its links, which anybody may see), the
    // data folder is renamed away and, unless the player renames it, a link to theirs takes its name. Where there is no
    // data folder yet, a link to the player's other folder is put there, and pointed at theirs a moment later.
    const std::string attack = R"sh(data=$1 holder=$2 theirs=$3 decoy=$4
        pause() { sleep "0.0$((RANDOM % 10))"; }
        if [ -d "$data" ]; then
            for _ in $(seq 5000); do [ "$(stat -c %h "$data")" -gt 2 ] && break; done
            pause; mv -T "$data" "$holder/away" && [ -n "$theirs" ] && ln -s "$theirs" "$data"
        else
            while :; do
                ln -s "$decoy" "$data"; pause; ln -sfn "$theirs" "$holder/next" && mv -T "$holder/next" "$data"
                pause; rm -f "$data"; pause
            done 2>/dev/null
        fi)sh";
    struct Case {
        const char* holder;
        uid_t owner;
        fs::perms rights;
        bool isMade;  // whether the data folder is there before the game starts
        uid_t mover = kOther;
    };
    const fs::perms shared = owner_all | group_read | group_exec | others_read | others_exec;
    const std::vector<Case> cases{
        {"sticky folder of theirs", kOther, all | sticky_bit, true},
        {"folder of theirs", kOther, shared, true},
        {"player's folder that their group may write to", kPlayer, shared | group_write, true},
        {"sticky folder of theirs, before the data folder is made", kOther, all | sticky_bit, false},
        {"player's own folder, in which the player renames it", kPlayer, owner_all, true, kPlayer},
    };
    const std::string modules = folder.Write("modules.json", test::ExampleConfig("all-modules"));  // they write most
    constexpr int kTries = 6;
    int outsideInAll = 0;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.holder);
        const fs::path holder = top / tried.holder, data = holder / "data";
        const bool plants = tried.mover != kPlayer;
        make(holder, tried.owner, kShared, tried.rights);
        int refused = 0, outside = 0, triesWithFilesOutside = 0, movedWhilePlaying = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            fs::remove_all(data);
            if (tried.isMade) make(data, kPlayer, kPlayer, owner_all);
            test::ChildProcess mover({"setpriv", fmt::format("--reuid={}", tried.mover),
                                      fmt::format("--regid={}", tried.mover), fmt::format("--groups={}", kShared),
                                      "bash", "-c", attack, "attack", data, holder, plants ? theirs : "", decoy});
            test::ChildProcess game({"setpriv", fmt::format("--reuid={}", kPlayer), fmt::format("--regid={}", kPlayer),
                                     "--clear-groups", test::BuiltProgram("orchardrop-drive"), "--data-dir", data,
                                     "--settings", modules});
            game.WriteLine(R"({"do":"wait","seconds":2})");
            // A folder that is there is renamed while the game runs, which then writes on.
            if (tried.isMade) mover.WaitForExit();
            for (const char* line :
                 {R"({"do":"focus","on":false})", R"({"do":"focus","on":true})", R"({"do":"wait","seconds":2})"}) {
                game.WriteLine(line);
            }
            game.CloseInput();
            refused += game.WaitForExit() == 2;
            mover.SendSignal(SIGKILL);
            mover.WaitForExit();
            // What is found outside the player's folder, which is wherever it was renamed to.
            std::vector<fs::path> found = FilesUnder(theirs), inDecoy = FilesUnder(decoy);
            found.insert(found.end(), inDecoy.begin(), inDecoy.end());
            if (!plants) found = FilesUnder(data);  // made again under the old name
            outside += static_cast<int>(found.size());
            triesWithFilesOutside += !found.empty();
            movedWhilePlaying += !FilesUnder(holder / "away").empty();
            for (const fs::path& emptied : {theirs, decoy}) {
                for (const auto& entry : fs::directory_iterator(emptied)) fs::remove_all(entry);
            }
            fs::remove_all(holder / "away");
        }
        std::cout << fmt::format(
            "{}: {} tries, {} refused, {} moved while the game wrote; {} files outside in {} tries\n", tried.holder,
            kTries, refused, movedWhilePlaying, outside, triesWithFilesOutside);
        // The game went on writing into the player's folder under its new name.
        if (tried.isMade) EXPECT_EQ(movedWhilePlaying, kTries);
        outsideInAll += outside;
    }
    EXPECT_EQ(outsideInAll, 0);
}

TEST_F(ProgramTest, WhatAnotherUserLeftInThePlayersFolderIsSetAsideOnceWithALineEach) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) GTEST_SKIP() << "only root can play another user";
    constexpr uid_t kPlayer = 61001;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(dataDir);
    ASSERT_EQ(chown(dataDir.c_str(), kPlayer, kPlayer), 0);
    fs::permissions(dataDir, fs::perms::owner_all);
    const auto start = [&] {
        test::ChildProcess game({"setpriv", fmt::format("--reuid={}", kPlayer), fmt::format("--regid={}", kPlayer),
                                 "--clear-groups", test::BuiltProgram("orchardrop-drive"), "--data-dir", dataDir});
        game.WriteLine(R"({"do":"wait","seconds":3})");
        game.CloseInput();
        EXPECT_EQ(game.WaitForExit(), 0);
        return game.ErrorOutput();
    };
    start();
    const fs::path save = FilesUnder(dataDir / "saves").at(0);
    // As a run with root's rights leaves them: for root alone, as the game makes its files.
    fs::remove(dataDir / "preferences.json");
    const fs::path preferences = folder.Write(dataDir / "preferences.json", R"({"a": 1})"),
                   index = folder.Write(save.string() + "-shm", ""),
                   log = folder.Write(dataDir / "services/x.jsonl", "");
    for (const fs::path& file : {preferences, index, log})
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(chown((dataDir / "services").c_str(), 0, 0), 0);
    // What the player can read stays where it is: a write replaces it.
    const fs::path readable = folder.Write(dataDir / "saves/set-aside-seen", "");
    fs::permissions(readable, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    const std::string first = start();
    const auto count = [&](const std::string& text) {
        int found = 0;
        for (std::size_t at = first.find(text); at != std::string::npos; at = first.find(text, at + 1)) ++found;
        return found;
    };
    for (const fs::path& aside : {preferences, index, dataDir / "services"}) {
        EXPECT_EQ(count(aside.string() + " belongs to another user (uid 0)"), 1) << first;
        EXPECT_TRUE(fs::exists(aside.string() + ".unreadable")) << aside;
    }
    EXPECT_EQ(count("[ERROR]"), 3) << first;
    EXPECT_TRUE(fs::exists(readable));
    EXPECT_THAT(start(), Not(HasSubstr("[ERROR]")));
}

TEST_F(ProgramTest, ADataFolderWhosePathIsLongerThanTheDatabaseTakesKeepsItsSave) {
    namespace fs = std::filesystem;
    for (const std::size_t length : {470, 4000}) {
        fs::path deep = dataDir;
        while (deep.native().size() < length)
            deep /= std::string(std::min<std::size_t>(100, length - deep.native().size()), 'd');
        std::vector<fs::path> saves;
        for (int start = 0; start < 2; ++start) {
            test::GameProcess game(deep);
            game.RunSeconds(3);
            EXPECT_EQ(game.TakeErrorCount(), 0) << length << game.LogText();
            game.Quit();
            std::vector<fs::path> now = FilesUnder(deep / "saves");
            if (start == 1) EXPECT_EQ(now, saves) << length << ": the second start made a new profile";
            saves = std::move(now);
        }
        EXPECT_EQ(saves.size(), 1u) << length;
    }
    // Where the system has no path through a folder's handle, the folder's own path is refused for what it lacks.
    if (geteuid() != 0) GTEST_SKIP() << "only root can hide the handles";
    if (kIsSanitized) GTEST_SKIP() << "the sanitizers' runtime cannot do without /proc";
    const std::string built = fs::path(test::BuiltProgram("orchardrop-drive")).parent_path();
    const fs::path deep = dataDir / std::string(200, 'd') / std::string(250, 'd');
    test::ChildProcess hidden({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                               R"(mount -t tmpfs none /proc && cd "$0" && exec ./orchardrop-drive --data-dir "$1")",
                               built, deep});
    hidden.CloseInput();  // a game that took the folder quits
    ExpectRefusal(std::move(hidden), 2, deep.string(), "the save could never be opened there");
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
