/*
 * Plays the game against real data folders and gets in its way between or during runs: it kills
 * processes, damages files, fills the disk, takes away write access or holds the database. A
 * typical test earns hammers in a process that is killed, changes the folder, starts a game on it
 * again and compares hammer counts, log lines and the files left behind. The fixture's data folder
 * carries the state from one step to the next, so the order of the steps is part of each test.
 */
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "engine/storage/journal_sync.hpp"
#include "engine/storage/json_fields.hpp"
#include "engine/storage/record_store.hpp"
#include "game/registration.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/settings.hpp"
#include "support/full_disk.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "support/misshapen_file.hpp"
#include "support/read_only_folder.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;
using test::ReadOnlyFolder;
using testing::ElementsAre;
using testing::HasSubstr;

std::int64_t Amount(test::GameScript& game, std::string_view item) {
    return game.Saved("GlobalSaveData")[item]["amount"].As<std::int64_t>();
}

// A game in a fresh folder holds 6 hammers after this, so a new player begins with 1. The counts
// below build on that: 6 after one run, 11 after a second run that kept the first, and 6 again
// when the save was lost in between.
void EarnFiveHammers(test::GameScript& game) {
    game.SendSignal("ConsumableEarned", R"([{"rewardData": {"amount": 5, "itemType": "Hammer"}}, {}])");
    game.RunFrames();
}

using test::FullDisk;

/// What the database's log lines give as the reason in each case.
constexpr std::string_view kFullDisk = "disk I/O error (File too large)";
constexpr std::string_view kReadOnly = "unable to open database file (Permission denied)";

/// Kills the first start in the folder once the database's folder has been there for a time that grows with `round`.
void KillTheFirstStart(const fs::path& folder, int round) {
    test::GameProcess killed(folder);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(folder / "saves") && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Squaring packs the kills closely at the beginning: rounds 1, 2 and 3 wait 0.1, 0.4 and 0.9
    // ms, while round 11 waits 12.1 ms. The sleep may last longer than asked, so these are lower
    // bounds.
    std::this_thread::sleep_for(std::chrono::microseconds(100 * round * round));
    killed.Kill();
}

void GoOnFromSaveNotice(test::GameScript& game) {
    game.WaitFor("SaveNoticePopup");
    game.RunSeconds(1);
    game.Tap("continueButton");
}

class SaveSafety : public test::GameTest {
protected:
    /// A run that earns five hammers and crashes a frame later. Answers how many it ended with.
    /// A save set aside is told of before the menu can be used.
    std::int64_t EarnHammers(const std::string& expectedError = "", bool isSetAside = false) const {
        test::GameProcess game(dataDir.Path());
        if (isSetAside) GoOnFromSaveNotice(game);
        game.WaitFor("MenuWindow");
        // Errors are counted before the hammers are earned, so the count covers the start alone.
        // Without an expected text there must be none, otherwise exactly one. The empty default is
        // found in any log.
        EXPECT_EQ(game.TakeErrorCount(), expectedError.empty() ? 0 : 1);
        EXPECT_THAT(game.LogText(), HasSubstr(expectedError));
        EarnFiveHammers(game);
        const std::int64_t hammers = Amount(game, "Hammer");
        game.Kill();
        return hammers;
    }

    fs::path Database() const {
        for (const auto& file : fs::directory_iterator(dataDir.Path() / "saves")) {
            // The extension counts from the last dot, so neither the journal, `.db-wal`, nor a
            // file set aside as `.db.unreadable` is taken for the database.
            if (file.path().extension() == ".db") return file.path();
        }
        return {};
    }

    /// What a start would find if the game crashed now.
    std::int64_t HammersOnDisk() const {
        // The second game starts on a copy, so it neither meets the running game at the database
        // nor changes its files. The journal is copied along, since the newest changes may be in
        // it alone.
        const test::TempDir copy;
        fs::copy(dataDir.Path(), copy.Path(), fs::copy_options::recursive);
        test::GameProcess game(copy.Path());
        const std::int64_t hammers = Amount(game, "Hammer");
        EXPECT_EQ(game.TakeErrorCount(), 0) << game.LogText();
        return hammers;
    }

    /// With six hammers saved, earns five while `obstacle` is in the way and five once it has gone.
    /// A start with the obstacle in the way is told at once that progress is not kept.
    void ExpectToPlayOnAndSaveLater(std::shared_ptr<void> obstacle, bool isStart, std::string_view reason) {
        // A shared_ptr<void> still runs the destructor of the real type, so a FullDisk and a
        // ReadOnlyFolder go through the same steps. Callers pass a temporary; a second owner would
        // keep the obstacle in place after the reset below.
        if (isStart) GoOnFromSaveNotice(*this);
        WaitFor("MenuWindow");
        EXPECT_EQ(Amount(*this, "Hammer"), 6);
        EarnFiveHammers(*this);
        SetFocus(false);
        obstacle.reset();
        EXPECT_GT(log.TakeErrors(reason), 0);
        EXPECT_EQ(log.TakeErrors("Exception"), 0);
        log.TakeErrors();
        // Still 6: the five earned behind the obstacle are in the running game but not on disk.
        // They reach it with the next change, so the last count is 6 + 5 + 5 = 16 and not 11.
        EXPECT_EQ(HammersOnDisk(), 6);

        SetFocus(true);
        EarnFiveHammers(*this);
        EXPECT_EQ(HammersOnDisk(), 16);
    }
};

/// Records and old saves are found by these names, so a class that loses its name loses the players' progress.
TEST(SaveClasses, KeepTheNamesThatPlayersHaveStored) {
    RegisterSaves();
    std::set<std::string_view> keys;
    for (const sdk::SaveDefinition& definition : sdk::SaveClassList::All()) {
        // Two classes with one key would lay claim to the same record; insert reports the
        // repetition through `second`.
        EXPECT_TRUE(keys.insert(definition.Key()).second) << definition.Key();
    }
    constexpr std::string_view kStoredNames[] = {
        "Core.Utilities.DeviceUtilsSave",
        "Core.Utilities.TimeManagerSave",
        "Core.Utilities.UserUtilsSave",
        "Game.Chest.ChestSaveData",
        "Game.FailLeaderboardSaveData",
        "Game.GameProgress.GameProgressSaveData",
        "Game.Modules.ChestEvent.LevelChest.LevelChestSaveData",
        "Game.Modules.ChestEvent.StarChest.StarChestSaveData",
        "Game.Modules.DailyReward.Monthly.MonthlyDailyRewardSaveData",
        "Game.Modules.DailyReward.Weekly.WeeklyDailyRewardSaveData",
        "Game.Modules.LimitedOffer.LimitedOfferSaveData",
        "Game.Modules.NoAds.NoAdsSaveData",
        "Game.Modules.PiggyBank.PiggyBankSaveData",
        "Game.Modules.ProgressiveEvent.ProgressiveEventSaveData",
        "Game.Modules.Tournament.TournamentSaveData",
        "Game.Modules.Wheel.WheelSaveData",
        "Game.SaveSystem.GlobalSaveData",
        "Game.SaveSystem.ProfileSaveData",
        "Game.Shop.ShopSaveData",
        "Orchardrop.Game.OrchardropSaveData",
        "ProfileCreationSaveData",
        "Qorvane.MarketingSDK.Core.ABTest.ABTestControllerSave",
        "Qorvane.MarketingSDK.Core.Ads.AdManagerSave",
        "Qorvane.MarketingSDK.Core.AppTracking.AppTrackingManagerSave",
        "Qorvane.MarketingSDK.Core.DataCollection.DataCollectionManagerSave",
        "Qorvane.MarketingSDK.Core.IAP.CurrencyConversionHandlerSave",
        "Qorvane.MarketingSDK.Core.MarketingSDKSave",
        "Qorvane.MarketingSDK.Core.Notification.NotificationManagerSave",
        "Qorvane.MarketingSDK.Core.RemoteConfig.RemoteConfigManagerSave",
        "Qorvane.MarketingSDK.Core.Utilities.QorvPremiumSave",
        "Qorvane.MarketingSDK.Modules.QorvmetricsModule.Qorvmetrics.Runtime.Utilities.SessionHelperSave",
        "Qorvane.MarketingSDK.Modules.QorvmetricsModule.SDKAdapters.QorvmetricsAdapterSave",
        "Qorvane.MarketingSDK.Production.Notification.VireoLocalNotificationPlatformSave",
        "Qorvane.Qorvmetrics.Core.QorvmetricsSave",
        "Qorvane.Qorvmetrics.Utilities.AppUtilsSave",
        "SDKBinding.Ads.AdSaveData",
        "SDKBinding.Notification.NotificationPermissionRequestSaveData",
        "UI.Popups.NativeRateUsSaveData",
    };
    // The check goes one way: a new class may have a name outside the list, but a listed name that
    // no class uses any more fails.
    for (const std::string_view name : kStoredNames) EXPECT_TRUE(keys.contains(name)) << name;
}

TEST_F(SaveSafety, AChangeOutlivesACrashInTheNextFrame) {
    EXPECT_EQ(EarnHammers(), 6);
    EXPECT_EQ(Amount(*this, "Hammer"), 6);
}

TEST_F(SaveSafety, TheFilesShowNeitherWhatTheyAreNorWhatTheyHold) {
    EarnHammers();
    // The journal is searched too because a killed run may leave its latest changes there. The
    // size check matters, as the texts would also be absent from empty files. An unencrypted
    // SQLite file begins with the first of them.
    const std::string bytes = dataDir.Read(Database()) + dataDir.Read(Database().string() + "-wal");
    EXPECT_GT(bytes.size(), 4096u);
    for (const char* plain : {"SQLite format", "GlobalSaveData", "Hammer"})
        EXPECT_EQ(bytes.find(plain), bytes.npos) << plain;
}

TEST_F(SaveSafety, AnUnreadableValueCostsOnlyItself) {
    EarnHammers();
    {
        // The block ends this connection before the next game opens the same database. The
        // record's key needs the owner's id, which is taken from a record already stored.
        RecordStore database(Database(), sdk::Settings::Get().Secrets["SaveKey"]);
        const std::string userId = database.All().begin()->second.ownerId;
        database.Merge(userId + "_Game.SaveSystem.GlobalSaveData_prod",
                       {userId, {{"Hammer", R"({"amount":"many"})"}, {"Star", R"({"amount":7})"}}});
    }

    // The text "many" is no number, so the hammers fall back to the starting 1 and five more make
    // 6. The star amount in the same record is still read as 7, and the one error names the field
    // concerned.
    EXPECT_EQ(EarnHammers("GlobalSaveData.Hammer"), 6);
    EXPECT_EQ(Amount(*this, "Hammer"), 6);
    EXPECT_EQ(Amount(*this, "Star"), 7);
}

TEST_F(SaveSafety, AGarbageDatabaseIsKeptAndNewProgressIsSaved) {
    EarnHammers();
    const fs::path database = Database();
    dataDir.Write(database, std::string(4096, 'x'));

    EXPECT_EQ(EarnHammers("moved aside", true), 6);
    EXPECT_EQ(dataDir.Read(database.string() + ".unreadable"), std::string(4096, 'x'));
    EXPECT_EQ(Amount(*this, "Hammer"), 6);
}

TEST_F(SaveSafety, AnEmptyDatabaseOrADamagedJournalIsKeptAsideWithOneLine) {
    EarnHammers();
    const fs::path database = Database(), journal = database.string() + "-wal";
    const std::string halfJournal = dataDir.Read(journal).substr(0, fs::file_size(journal) / 2);
    dataDir.Write(journal, halfJournal);
    EarnHammers("cut short", true);
    EXPECT_TRUE(dataDir.Read(journal.string() + ".unreadable") == halfJournal);

    test::GameProcess(dataDir.Path()).Quit();
    // SQLite accepts a file of zero bytes as a new, empty database and reports no error, so the
    // game has to notice by itself that the tables are gone.
    dataDir.Write(database, "");
    fs::remove(journal);
    EarnHammers("holds no tables", true);
    EXPECT_TRUE(fs::exists(database.string() + ".unreadable"));
}

TEST_F(SaveSafety, TheDataFolderIsForTheUserAloneWhateverTheUmask) {
    using enum fs::perms;
    const auto expectPrivate = [&] {
        EXPECT_EQ(fs::status(dataDir.Path()).permissions(), owner_all);
        for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path())) {
            EXPECT_EQ(entry.status().permissions(), entry.is_directory() ? owner_all : owner_read | owner_write)
                << entry.path();
        }
    };
    // With a umask of 0 the system takes no permission bits away, and child processes inherit it,
    // so the files show the modes that the game asked for. The old value returns once the last
    // game has run.
    const mode_t usual = umask(0);
    EarnHammers();
    expectPrivate();

    // As an earlier build left them.
    fs::permissions(dataDir.Path() / "services", owner_all | group_all | others_all);
    for (const char* aside : {"preferences.json.unreadable", "services/secure_storage.json.unreadable"})
        fs::permissions(dataDir.Write(aside, "x"), owner_read | owner_write | group_read | others_read);
    test::GameProcess(dataDir.Path()).Quit();
    umask(usual);
    expectPrivate();
}

TEST_F(SaveSafety, AReadOnlyFolderCostsOneLineForEachFileAndSaysWhy) {
    {
        const ReadOnlyFolder readOnly(dataDir.Path());
        Launch({.settings = test::ExampleConfig("all-modules")});
        GoOnFromSaveNotice(*this);
        WaitFor("MenuWindow");
        for (int round = 0; round < 3; ++round) {
            EarnFiveHammers(*this);
            SetFocus(false);
            SetFocus(true);
            RunSeconds(2);
        }
        Tap("playButton");
        WaitFor("GameplayWindow");
    }
    // How often each file outside the saves' folder was told of.
    std::map<std::string, int> told;
    std::istringstream lines(log.Text());
    for (std::string line; std::getline(lines, line);) {
        // A line such as `<data folder>/preferences.json cannot be written: Permission denied`
        // yields the key `/preferences.json`. When the folder is not in the line, `start` is npos
        // and `start < end` fails, so substr gets valid positions.
        const std::size_t start = line.find(dataDir.Path().string()), end = line.find(" cannot be written: ");
        if (start < end && end != line.npos && line.find("/saves/") == line.npos) {
            ++told[line.substr(start + dataDir.Path().string().size(), end - start - dataDir.Path().string().size())];
        }
    }
    // Each also holds for an empty map, so the names checked after it are what proves that the
    // failures were logged.
    EXPECT_THAT(told, testing::Each(testing::Pair(testing::_, 1)));
    for (const char* file : {"/preferences.json", "/notifications.bin", "/services/notification_schedule.json",
                             "/services/firebase.jsonl"}) {
        EXPECT_TRUE(told.contains(file)) << file;
    }
    log.TakeErrors("Permission denied");  // any other reason is an error that was not expected
}

TEST_F(SaveSafety, ASaveSetAsideIsToldOfUntilThePlayerHasSeenTheNotice) {
    EarnHammers();
    test::GameProcess(dataDir.Path()).Quit();
    std::string damaged = ReadFile(Database()).value();
    damaged.replace(0, 4096, 4096, 'x');
    ReplaceFile(Database(), damaged);
    {
        // This run is killed with the notice on the screen. The notice must come back in the next
        // start, where the button is tapped, and stay away in the one after that.
        test::GameProcess killed(dataDir.Path());
        killed.WaitFor("SaveNoticePopup");
        killed.Kill();
    }
    test::GameProcess told(dataDir.Path());
    GoOnFromSaveNotice(told);
    told.WaitFor("MenuWindow");
    told.Quit();
    test::GameProcess game(dataDir.Path());
    game.WaitFor("MenuWindow");
    game.RunSeconds(2);
    EXPECT_EQ(game.Do("screens")["current"].As<std::string>(), "MenuWindow");
    EXPECT_EQ(game.TakeErrorCount(), 0);
}

TEST_F(SaveSafety, ThePlayerIsToldOnceWhereProgressIsNotKeptAndPlaysOn) {
    EarnHammers();
    test::GameProcess(dataDir.Path()).Quit();
    // Another program holds the database for itself.
    sqlite3* holder = nullptr;
    sqlite3_open(Database().c_str(), &holder);
    storage::Key(holder, sdk::Settings::Get().Secrets["SaveKey"]);
    // In SQLite's write-ahead mode BEGIN EXCLUSIVE by itself still lets others read. The exclusive
    // locking mode, asked for first, shuts readers out as well, so the game can neither load nor
    // save.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Declared before the game, hence destroyed after it: the database stays locked for as long as
    // that process lives.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> held(holder, sqlite3_close);

    test::GameProcess game(dataDir.Path());
    game.WaitFor("SaveNoticePopup");
    EXPECT_THAT(game.TextOf("fileText"), HasSubstr("default_"));
    GoOnFromSaveNotice(game);
    game.WaitFor("MenuWindow");
    EarnFiveHammers(game);
    game.SetFocus(false);
    game.SetFocus(true);
    game.RunSeconds(2);
    EXPECT_EQ(game.Do("screens")["current"].As<std::string>(), "MenuWindow");
    EXPECT_EQ(game.TakeErrorCount(), 2);
    game.Tap("playButton");
    game.WaitFor("GameplayWindow");
}

TEST_F(SaveSafety, WhatStandsInAFilesPlaceAndIsNoFileOrTooLargeIsSetAsideAndPlayGoesOn) {
    const test::LaunchOptions options{.settings = test::ExampleConfig("all-modules")};
    std::int64_t hammers = EarnHammers();
    {
        test::GameProcess game(dataDir.Path(), options);
        game.RunSeconds(5);
        game.SetFocus(false);
        game.Quit();
    }
    std::vector<fs::path> files{"preferences.json", "notifications.bin", "services/notification_schedule.json"};
    for (const auto& entry : fs::directory_iterator(dataDir.Path() / "Qorvane")) files.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(dataDir.Path() / "services")) {
        if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
    }
    ASSERT_GE(files.size(), 6u);
    for (const test::Misshapen& shape : test::MisshapenShapes()) {
        for (const fs::path& name : files) {
            // Some names are relative, while the listed ones already contain the folder. With an
            // absolute right side operator/ returns that side unchanged, so both kinds give the
            // full path.
            const fs::path file = dataDir.Path() / name, aside = file.string() + ".unreadable";
            const bool isLog = name.extension() == ".jsonl";
            if (isLog && !shape.isInTheWay) continue;  // only ever added to, never read
            SCOPED_TRACE(shape.kind + " at " + name.string());
            fs::remove(file);
            shape.make(file);

            test::GameProcess game(dataDir.Path(), options);
            game.RunSeconds(3);
            EarnFiveHammers(game);
            hammers += 5;
            game.SetFocus(false);
            game.SetFocus(true);
            game.RunFrames();
            EXPECT_EQ(game.TakeErrorCount(), 1) << game.LogText();
            EXPECT_THAT(game.LogText(), HasSubstr(file.string() + (isLog ? " was " : " is ") + shape.kind));
            game.Quit();
            // symlink_status looks at the entry itself. A link still standing in the file's place
            // fails the first check even if it leads to a regular file, and a dangling link set
            // aside still counts as existing in the second.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
            fs::remove_all(aside);
        }
    }
    // Each start added five to the first 6, so ten starts would give 56; a start that lost the
    // save leaves the total short.
    EXPECT_EQ(HammersOnDisk(), hammers);
}

TEST_F(SaveSafety, GarbagePreferencesCostNoProgress) {
    EarnHammers();
    dataDir.Write("preferences.json", "garbage");

    EXPECT_EQ(EarnHammers("moved aside"), 11);
    EXPECT_EQ(dataDir.Read("preferences.json.unreadable"), "garbage");
    EXPECT_EQ(Amount(*this, "Hammer"), 11);
}

TEST_F(SaveSafety, OldPreferenceTextsBecomeTheGamesValuesOnce) {
    const std::map<std::string, std::string> oldTexts{
        {"Game.SaveSystem.GlobalSaveData",
         R"({"Gold":{"amount":250,"maxAmount":9223372036854775807},"Hammer":{"amount":3,},"isGameplayFinished":true,
             "Health":{"infiniteExpirationDate":"-8583973588854775808","amount":2},"StartingAppVersion":"1.2",})"},
        {"Game.SaveSystem.ProfileSaveData", R"({"isProfileCreated":True,"playerName":"Zo\u00eb"})"},
        {"Qorvane.MarketingSDK.Core.MarketingSDKSave", R"({"FirstSessionFlagData":true})"}};
    // Each old text is a JSON document stored as a string inside the JSON of the preferences.
    // ToJson escapes the outer layer; the inner texts keep their trailing commas and the
    // capitalised `True`, which a strict reader would refuse.
    dataDir.Write("preferences.json", ToJson(oldTexts));

    // The old amount of 3 plus 5 gives 8. The second start finds 8 too; had it taken over the old
    // text again, it would be back at 3.
    EXPECT_EQ(EarnHammers(), 8);
    EXPECT_EQ(Amount(*this, "Hammer"), 8);
    EXPECT_EQ(Amount(*this, "Gold"), 250);
    const Data saved = Saved("GlobalSaveData");
    EXPECT_EQ(saved["Health"]["infiniteExpirationDate"].As<std::string>(), "2027-03-05T12:00:00");
    EXPECT_EQ(saved["StartingAppVersion"].As<std::string>(), "1.2");
    EXPECT_EQ(Saved("ProfileSaveData")["playerName"].As<std::string>(), "Zoë");
}

TEST_F(SaveSafety, ADiskThatFillsUpDuringPlayCostsNoProgress) {
    EarnHammers();
    // The game has to be at the menu before the disk fills, otherwise this would be a start on a
    // full disk, with a notice first.
    WaitFor("MenuWindow");
    ExpectToPlayOnAndSaveLater(std::make_shared<FullDisk>(), false, kFullDisk);
}

TEST_F(SaveSafety, AStartOnAFullDiskFindsTheProgress) {
    EarnHammers();
    // A start that quits regularly lets SQLite move the crash's journal into the database, so this
    // start depends on the database alone. A journal left in place is tested separately.
    test::GameProcess(dataDir.Path()).Quit();
    ExpectToPlayOnAndSaveLater(std::make_shared<FullDisk>(), true, kFullDisk);
}

TEST_F(SaveSafety, AStartInAReadOnlyFolderFindsTheProgress) {
    EarnHammers();
    test::GameProcess(dataDir.Path()).Quit();
    ExpectToPlayOnAndSaveLater(std::make_shared<ReadOnlyFolder>(dataDir.Path()), true, kReadOnly);
}

TEST_F(SaveSafety, AStartInAReadOnlyFolderFindsTheProgressThatACrashLeftInTheJournal) {
    EarnHammers();
    ASSERT_GT(fs::file_size(Database().string() + "-wal"), 0u);
    ExpectToPlayOnAndSaveLater(std::make_shared<test::ReadOnlyFolder>(dataDir.Path()), true, kReadOnly);
}

TEST_F(SaveSafety, AStartOnAFullDiskLeavesTheJournalOfACrashAlone) {
    EarnHammers();
    {
        // The disk is full from before the first use of the fixture's game until the notice has
        // appeared, and has room again afterwards. Had the failed start emptied the journal,
        // hammers earned before the crash could be missing from the final count.
        const FullDisk full;
        WaitFor("SaveNoticePopup");
    }
    EXPECT_GT(log.TakeErrors(kFullDisk), 0);
    SetFocus(false);
    log.TakeErrors();
    EXPECT_EQ(HammersOnDisk(), 6);
}

TEST_F(SaveSafety, TheFirstStartsIdNamesTheSavesAndIsReportedWheneverItIsKilled) {
    for (int round = 0; round < 12; ++round) {
        const test::TempDir folder;
        // The id is made just before the database's folder, and the start is over some 100 ms later.
        KillTheFirstStart(folder.Path(), round);
        test::GameProcess game(folder.Path());
        const Data saved = game.Saved("UserUtilsSave");
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder.Path() / "saves")) {
            if (file.path().extension() == ".db") names.push_back(file.path().filename());
        }
        // Exactly one database may exist. If a killed start had not kept its id, the next would
        // choose another, and a second file or a name that differs from the saved id would show
        // it.
        EXPECT_THAT(names, ElementsAre("default_" + saved["TempUserId"].As<std::string>() + ".db")) << round;
        EXPECT_TRUE(saved["IsCheckedUserId"].As<bool>()) << round;
        EXPECT_EQ(game.TakeErrorCount(), 0) << round << "\n" << game.LogText();
    }
}

// The length prefix and the text are separate literals because a hex escape takes in every hex
// digit that follows: joined, `\x01` and the `f` after it would become one number. The prefix
// holds the low seven bits first: 0x4C is 76, and 1 * 128 more makes 204.
TEST_F(SaveSafety, AnOldFileIsConvertedWheneverTheFirstStartIsKilled) {
    // 204 as the file's length prefix, then the output of `openssl enc -des-ede-ecb -a -A` for
    // {"Gold":{"amount":250,...},"IsSoundEnabled":false,"FirstOpenDate":"5248820354427387904",...,}
    const std::string oldFile =
        "\xCC\x01"
        "fSV/1cTmFAPxhOjW/6jYLBnwWPxAtGThX+TrqbOA28vnwD7qCMyM6AtVf2ZDcBQyB1ujyCswADBJ6e6rl3D5ATUlu7DEAEtmVjqOe0"
        "mvKIyQDt0kfzEui+hRq1WyDxN3Gp2KIQGLPa14uPI7+lpkVS/c2aba0DOt9PQRuaeMvWOxpW1VznVFotYX2RAA73LVfqfd0oWS1ok=";
    for (int round = 0; round < 12; ++round) {
        const test::TempDir folder;
        folder.Write("preferences.json", R"({"SaveManager_LastSaveMethodType": 1})");
        const fs::path file = folder.Write("Game.SaveSystem.GlobalSaveData.bin", oldFile);
        // The conversion's first trace is the database's folder, and it is over a few milliseconds later.
        KillTheFirstStart(folder.Path(), round);
        test::GameProcess game(folder.Path());
        const Data saved = game.Saved("GlobalSaveData");
        EXPECT_EQ(saved["Gold"]["amount"].As<int>(), 250);
        EXPECT_FALSE(saved["IsSoundEnabled"].As<bool>());
        EXPECT_EQ(saved["FirstOpenDate"].As<std::string>(), "2020-01-01T00:00:00");
        EXPECT_EQ(game.TakeErrorCount(), 0);
        EXPECT_FALSE(fs::exists(file));
    }
}

}  // namespace
}  // namespace od
