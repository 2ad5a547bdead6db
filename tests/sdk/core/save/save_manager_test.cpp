/*
 * Follows the static fields of save classes between memory and an encrypted database per user,
 * through starts, frames, pauses, quitting and changes of user. The fixture registers a class and
 * names the user; a test then prepares the files, calls CreateSdk and acts through SaveManager.
 * Results are mostly read back through a separate RecordStore, so what counts is what reached the
 * disk. A save asked for inside engine.Post waits for the end of its frame, while one called
 * straight from a test is written at once. Locks, full disks and damaged files are put in the way
 * to check what is logged, retried, set aside and told to the player through SaveNotices.
 */
#include "sdk/core/save/save_manager.hpp"

#include <sqlcipher/sqlite3.h>

#include <fstream>
#include <sstream>

#include "engine/core/data.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/record_store.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_notices.hpp"
#include "support/damaged_save.hpp"
#include "support/full_disk.hpp"
#include "support/misshapen_file.hpp"
#include "support/read_only_folder.hpp"
#include "support/refused_text.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// Saved as one JSON value under "tree", so one bad member costs the whole of it.
struct Tree {
    int age = 1;
    int height = 2;
    OD_JSON_FIELDS(age, height);
};

struct OrchardSave {
    static inline int coins = 5;
    // Assigning to this field calls HandleValueChange; loading it from the file does not.
    static inline AutoSaved<std::string, OrchardSave> name;
    static inline Tree tree;
    OD_SAVE_CLASS("Game.Test.OrchardSave", Local, coins, name, tree);

    // Not listed in OD_SAVE_CLASS, so it is neither saved nor loaded.
    static inline int announcements = 0;
    static void HandleValueChange() { ++announcements; }
    // Seeds a fresh install from an older preference and falls back to the value coins already
    // has: 9 if OldCoins is 9, otherwise 5.
    static void SetInitialValues() { coins = Use<Preferences>().GetInt("OldCoins", coins); }
};

// A second class in the same database file, registered only by the tests that check whether two
// classes are written together.
struct BarnSave {
    static inline int hay = 1;
    OD_SAVE_CLASS("Game.Test.BarnSave", Local, hay);
};

class Saves : public test::SdkTest {
protected:
    // The user has to be set before CreateSdk, because both the file name and the record id
    // contain it.
    Saves() {
        SaveClassList::Register<OrchardSave>();
        UserUtils::SetUserIdAndPassword("u1", "");
    }

    RecordStore Open() const { return {file, Settings::Get().Secrets["SaveKey"]}; }
    // Opens the database anew for each call. A missing record makes at() throw, so this needs a
    // start, or a Merge by the test, to have created it; a record without entries is fine.
    SavePrefRecord::Entries Stored() const { return Open().All().at(kRecordId).entries; }

    /// What a start after a crash now would come back as: the user that the stored preferences name, and the coins
    /// that their file holds, if any.
    std::pair<std::string, std::string> AfterACrash() const {
        // Reads the preferences file itself, since values that are only in memory would be lost in
        // a crash.
        std::ostringstream text;
        text << std::ifstream(dataDir.Path() / "preferences.json").rdbuf();
        const std::string user =
            SecurityUtils::Decrypt(Data::Parse(text.str(), "preferences")["UserId"].As<std::string>(),
                                   Settings::Get().Secrets["UserIdHash"])
                .value_or("?");
        const std::filesystem::path saves = dataDir.Path() / fmt::format("saves/default_{}.db", user);
        // A user without a file, a record or coins comes back with an empty text, which the test
        // of changing users does not accept.
        if (!std::filesystem::exists(saves)) return {user, ""};
        const RecordStore::Records records = RecordStore::ReadUntouched(saves, Settings::Get().Secrets["SaveKey"]);
        const auto record = records.find(fmt::format("{}_Game.Test.OrchardSave_prod", user));
        if (record == records.end() || !record->second.entries.contains("coins")) return {user, ""};
        return {user, record->second.entries.at("coins")};
    }

    // User, class name and a suffix, joined by underscores. This and the path below stay those of
    // u1 after a change of user, so Stored() goes on reading the first user's file.
    static constexpr const char* kRecordId = "u1_Game.Test.OrchardSave_prod";
    const std::filesystem::path file = dataDir.Path() / "saves/default_u1.db";

    /// What a start tells of now, by what lies in the saves' folder.
    std::vector<SaveNotice> NextStartTells() const {
        // A new object shares nothing in memory with Use<SaveNotices>(), so whatever it tells
        // comes from the folder alone.
        SaveNotices next;
        next.TellOfUnseen(file.parent_path());
        return next.Reported();
    }
};

/// Another program's hold on a database.
class ForeignLock {
public:
    // The key is given as the hex of the SHA-256 of SaveKey and has to match what the store uses,
    // or the database could not be read here. With a write-ahead journal, BEGIN EXCLUSIVE in
    // NORMAL mode stops other writers but lets readers in; EXCLUSIVE mode keeps readers out as
    // well.
    ForeignLock(const std::filesystem::path& file, const std::string& mode) {
        sqlite3_open(file.c_str(), &_database);
        const std::string sql = fmt::format("PRAGMA key = \"x'{}'\"; PRAGMA locking_mode = {}; BEGIN EXCLUSIVE",
                                            crypto::ToHex(crypto::Sha256(Settings::Get().Secrets["SaveKey"])), mode);
        // Without this check a lock that was never taken would look like a fault of the code under
        // test.
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing rolls back the open transaction, so the lock lasts exactly as long as the object's
    // scope.
    ~ForeignLock() { sqlite3_close(_database); }

private:
    sqlite3* _database = nullptr;
};

TEST_F(Saves, AFreshInstallStartsFromItsSeedsAndWritesOnlyWhatChanged) {
    Use<Preferences>().SetInt("OldCoins", 9);
    CreateSdk();
    // The start creates the record but puts no values in it, not even the seeded coins.
    EXPECT_THAT(Stored(), testing::IsEmpty());

    OrchardSave::name = "Ann";
    EXPECT_EQ(OrchardSave::announcements, 1);
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    EXPECT_THAT(Stored(),
                ElementsAre(Pair("coins", "9"), Pair("name", "\"Ann\""), Pair("tree", R"({"age":1,"height":2})")));

    // A commit adds to the journal, so identical bytes after a second save mean that nothing was
    // written.
    const std::string journal = dataDir.Read("saves/default_u1.db-wal");
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    EXPECT_TRUE(dataDir.Read("saves/default_u1.db-wal") == journal);
}

TEST_F(Saves, AnUnreadableValueTakesItsWholeDefaultAndTheRestLoads) {
    // coins is broken JSON and goes back to 5. In tree only height has the wrong type, yet age
    // goes back to 1 as well instead of taking 7. No field is called retired.
    Open().Merge(
        kRecordId,
        {"u1", {{"coins", "{oops"}, {"tree", R"({"age":7,"height":"tall"})"}, {"name", "\"Ann\""}, {"retired", "1"}}});
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("| Load"), 2);
    EXPECT_EQ(SaveClassList::Find("OrchardSave")->ValuesAsJson(),
              R"({"coins":5,"name":"Ann","tree":{"age":1,"height":2}})");
    EXPECT_EQ(OrchardSave::announcements, 0);

    SaveManager::SaveAllClasses();
    // Saving merges into the record, so an entry without a field outlives it.
    EXPECT_EQ(Stored().at("retired"), "1");
}

TEST_F(Saves, EachLifeCycleMomentSavesWhatItsListenersChanged) {
    CreateSdk();
    RunFrames();
    std::vector<std::string> stored;
    scope.Listen(SaveManager::OnBeforeSaveWhenLosingFocus, [] { OrchardSave::coins = 1; });
    scope.Listen(SaveManager::OnBeforeSaveWhenPause, [] { OrchardSave::coins = 2; });
    scope.Listen(SaveManager::OnBeforeSaveWhenQuit, [] { OrchardSave::coins = 3; });
    scope.Listen(SaveManager::OnAllClassesSaved, [&] { stored.push_back(Stored().at("coins")); });
    // Quitting passes through loss of focus, pause and quit in that order, and each saves after
    // its own listener ran. Reading the disk at each step gives 1, 2 and 3.
    engine.Quit();
    EXPECT_THAT(stored, ElementsAre("1", "2", "3"));
}

TEST_F(Saves, FieldsAreHandledByNameAndDeletingLeavesMemoryAlone) {
    CreateSdk();
    OrchardSave::coins = 6;
    SaveManager::SaveField(typeid(OrchardSave), {"coins", "name", "nonsense"});
    EXPECT_EQ(log.TakeErrors("nonsense"), 1);
    SaveManager::DeleteField(typeid(OrchardSave), {"name"});
    // The unknown name did not stop the other two from being saved; tree was never asked for and
    // is absent.
    EXPECT_THAT(Stored(), ElementsAre(Pair("coins", "6")));

    // Loading replaces the 7 in memory with the stored 6. Deleting then empties the record but not
    // memory, so the next save has to write 6 again and must not take it for unchanged.
    OrchardSave::coins = 7;
    SaveManager::LoadField(typeid(OrchardSave), {"coins"});
    SaveManager::DeleteAllClasses();
    EXPECT_THAT(Stored(), testing::IsEmpty());
    SaveManager::SaveClass<OrchardSave>();
    EXPECT_EQ(Stored().at("coins"), "6");
}

TEST_F(Saves, AFailedWriteIsReportedAndMadeUpByTheNext) {
    CreateSdk();
    {
        // NORMAL mode, so the database can still be read but not written. Two failed saves in a
        // row give a single error.
        const ForeignLock lock(file, "NORMAL");
        EXPECT_FALSE(SaveManager::SaveClass<OrchardSave>());
        EXPECT_FALSE(SaveManager::SaveClass<OrchardSave>());
        EXPECT_EQ(log.TakeErrors("locked"), 1);
    }
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    EXPECT_EQ(Stored().at("coins"), "5");
}

TEST_F(Saves, ClassesSavedTogetherLandTogetherOrNotAtAll) {
    SaveClassList::Register<BarnSave>();
    CreateSdk();
    OrchardSave::coins = 6;
    // An unusual number, because RefusedText makes the database refuse any write that contains
    // this text.
    BarnSave::hay = 4321;
    {
        const test::RefusedText refused(file, Settings::Get().Secrets["SaveKey"], "4321");
        EXPECT_FALSE(SaveManager::SaveAllClasses());
        EXPECT_EQ(log.TakeErrors("refused"), 1);
        // Only the barn's value was refused, but the orchard's coins are missing too: both classes
        // go in one transaction.
        EXPECT_FALSE(Stored().contains("coins"));
    }
    // Nothing in memory claims what the disk lacks, so the next save writes all of it.
    EXPECT_TRUE(SaveManager::SaveAllClasses());
    EXPECT_EQ(Stored().at("coins"), "6");
    EXPECT_EQ(Open().All().at("u1_Game.Test.BarnSave_prod").entries.at("hay"), "4321");
}

TEST_F(Saves, SavesAskedForInAFrameLandAtItsEndTogetherOrNotAtAll) {
    SaveClassList::Register<BarnSave>();
    CreateSdk();
    RunFrames();
    std::vector<std::string> saved;
    // Reads the disk at the moment of the announcement. Both lines show the orchard's coins, so
    // "barn 6" is right; were a class announced before the commit, at() would throw.
    scope.Listen(SaveManager::OnClassSaved, [&](std::type_index type, bool) {
        saved.push_back(fmt::format("{} {}", type == typeid(BarnSave) ? "barn" : "orchard", Stored().at("coins")));
    });
    // Run twice, first with the write refused and then without. SaveClass returns true inside the
    // frame although nothing is on disk yet, so true there means accepted, not written.
    const auto frame = [&] {
        engine.Post([&] {
            OrchardSave::coins = 6;
            EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
            EXPECT_FALSE(Stored().contains("coins")) << "a frame's saves wait for its end";
            BarnSave::hay = 4321;
            SaveManager::SaveClass<BarnSave>();
        });
        RunFrames();
    };
    {
        const test::RefusedText refused(file, Settings::Get().Secrets["SaveKey"], "4321");
        frame();
        EXPECT_EQ(log.TakeErrors("refused"), 1);
        EXPECT_FALSE(Stored().contains("coins"));
    }
    frame();
    // Two announcements from two frames: the refused one announced nothing.
    EXPECT_THAT(saved, ElementsAre("orchard 6", "barn 6"));
    EXPECT_EQ(Open().All().at("u1_Game.Test.BarnSave_prod").entries.at("hay"), "4321");
}

TEST_F(Saves, ADatabaseThatWasLockedAtTheStartIsNeverWrittenOver) {
    Open().Merge(kRecordId, {"u1", {{"coins", "999"}}});
    {
        // EXCLUSIVE mode keeps even readers out, so the start cannot load the 999 and memory holds
        // the default 5.
        const ForeignLock lock(file, "EXCLUSIVE");
        CreateSdk();
        EXPECT_EQ(log.TakeErrors("locked. Nothing will be saved"), 1);
    }
    // The lock is gone by now, but saving stays off until the next start; otherwise the 5 would
    // replace a 999 that was never loaded.
    EXPECT_FALSE(SaveManager::SaveAllClasses());
    EXPECT_GT(log.TakeErrors("Attempted to write to local file"), 0);
    EXPECT_THAT(Stored(), ElementsAre(Pair("coins", "999")));
}

TEST_F(Saves, AFileThatCannotBeOpenedIsLoggedOnceWithItsReason) {
    dataDir.Write(file, "");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Permission bits do not stop root, so the file has to be tried without that privilege.
    test::ReadOnlyFolder::WithoutRootsOverride();
    CreateSdk();
    // Three attempts, but the expectations below allow one message for the start and one for the
    // failed writes.
    for (int save = 0; save < 3; ++save) EXPECT_FALSE(SaveManager::SaveAllClasses());
    EXPECT_EQ(log.TakeErrors("Nothing will be saved until the next start"), 1);
    EXPECT_EQ(log.TakeErrors(fmt::format("Attempted to write to local file but failed because file is null ({}: unable "
                                         "to open database file (Permission denied)",
                                         file.string())),
              1);
    EXPECT_EQ(log.TakeErrors(), 0);
}

TEST_F(Saves, TheFirstFileSetAsideAndTheFirstThatCannotBeWrittenAreTold) {
    dataDir.Write(file, "garbage");
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("moved aside"), 1);
    {
        const ForeignLock lock(file, "NORMAL");
        OrchardSave::coins = 6;
        EXPECT_FALSE(SaveManager::SaveClass<OrchardSave>());
        EXPECT_EQ(log.TakeErrors("locked"), 1);
    }
    const std::filesystem::path aside = file.string() + ".unreadable";
    // In the order they happened. The first names the place the damaged file was moved to, the
    // second the live file that could not be written.
    EXPECT_THAT(Use<SaveNotices>().Reported(),
                ElementsAre(SaveNotice{SaveTrouble::SetAside, aside}, SaveNotice{SaveTrouble::NotKept, file}));
}

TEST_F(Saves, ASaveSetAsideIsToldOfAtEveryStartUntilThePlayerHasSeenTheNotice) {
    dataDir.Write(file, "garbage");
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("moved aside"), 1);
    const SaveNotice notice{SaveTrouble::SetAside, file.string() + ".unreadable"};
    ASSERT_THAT(Use<SaveNotices>().Reported(), ElementsAre(notice));
    // The game closed or was killed before the notice showed.
    const auto nextStart = [&] {
        SaveNotices next;
        next.TellOfUnseen(file.parent_path());
        return next.Reported();
    };
    // Asked twice, because being told of a file does not count as having seen the notice; only
    // Seen does, and it leaves its mark on disk.
    EXPECT_THAT(nextStart(), ElementsAre(notice));
    EXPECT_THAT(nextStart(), ElementsAre(notice));
    Use<SaveNotices>().Seen(notice);
    EXPECT_THAT(nextStart(), testing::IsEmpty());
    // Another set aside under that name once it is free is told of.
    std::filesystem::remove(notice.file);
    // This start finds the file gone. After it, a file that appears under the same name counts as
    // new.
    EXPECT_THAT(nextStart(), testing::IsEmpty());
    dataDir.Write(notice.file, "garbage");
    EXPECT_THAT(nextStart(), ElementsAre(notice));
}

TEST_F(Saves, WhateverStandsAtTheListOfWhatWasSeenNoNoticeIsFalseOrMissedAndNothingOutsideTheSavesIsTouched) {
    namespace fs = std::filesystem;
    dataDir.Write(file, "garbage");
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("moved aside"), 1);
    const SaveNotice notice{SaveTrouble::SetAside, file.string() + ".unreadable"};
    // Seen keeps the names of files whose notice was shown in this list. The test puts one odd
    // thing after another in its place.
    const fs::path saves = file.parent_path(), list = saves / "set-aside-seen";
    // Beside the saves, under a name that a notice would tell of, and a list of names that the player would have seen.
    const std::string outsideName = notice.file.filename().string();
    dataDir.Write(outsideName, "outside");
    // Holds the very name the notice is about, so following a link to this list would wrongly hide
    // the notice.
    dataDir.Write("outside-list", outsideName + "\n");
    const auto nextStart = [&] {
        SaveNotices next;
        next.TellOfUnseen(saves);
        return next.Reported();
    };
    // Gives back a function that writes the bytes when called. It refers to list, which must
    // outlive it, but keeps its own copy of the bytes.
    const auto write = [&](std::string bytes) { return [&list, bytes] { std::ofstream(list) << bytes; }; };
    struct Shape {
        std::string what;
        std::function<void()> make;
    };
    std::vector<Shape> shapes{
        {"missing", [] {}},
        {"empty", write("")},
        {"garbage", write(std::string("\0\xff\n\n\r\x01garbage", 12))},
        {"names of files that are gone", write("default_u1.db.unreadable-2\ngone.db-wal.unreadable\n")},
        {"names through other folders",
         write("../" + outsideName + "\n" + notice.file.string() + "\n" + "./" + outsideName + "\n..\n.\n\n/\n")},
        {"a link that leads nowhere", [&] { fs::create_symlink(saves / "nowhere", list); }},
        {"a link to a list outside", [&] { fs::create_symlink(dataDir.Path() / "outside-list", list); }},
    };
    for (const test::Misshapen& shape : test::MisshapenShapes())
        shapes.push_back({shape.kind, [&list, shape] { shape.make(list); }});
    // Each shape has to pass three checks: it does not hide the notice, Seen still takes effect,
    // and an ordinary file stands there afterwards.
    for (const Shape& shape : shapes) {
        shape.make();
        EXPECT_THAT(nextStart(), ElementsAre(notice)) << shape.what;
        Use<SaveNotices>().Seen(notice);
        EXPECT_THAT(nextStart(), testing::IsEmpty()) << shape.what;
        // symlink_status does not follow links, so a link left in place fails here even if it
        // leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(list))) << shape.what;
        log.TakeErrors();
        // Removes the list and anything kept beside it under a longer name, so the next shape
        // starts from an empty place.
        for (const auto& entry : fs::directory_iterator(saves)) {
            if (entry.path().filename().string().starts_with("set-aside-seen")) fs::remove_all(entry.path());
        }
    }
    // Neither file outside was written through a link, and the loop below checks that nothing
    // beside the saves was renamed to a set-aside name with a number.
    EXPECT_EQ(dataDir.Read(outsideName), "outside");
    EXPECT_EQ(dataDir.Read("outside-list"), outsideName + "\n");
    for (const auto& entry : fs::directory_iterator(dataDir.Path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("unreadable-")));
}

TEST_F(Saves, ADatabaseSetAsideWithItsJournalIsWhatTheNoticeNames) {
    {
        // A late page of the file and the end of its journal are damaged.
        RecordStore running(dataDir.Path() / "running.db", Settings::Get().Secrets["SaveKey"]);
        // The long value is folded into the file by Checkpoint, while the four records after it
        // stay in the journal. Both files are read while the store is open, since closing the last
        // connection would fold the journal and remove it.
        running.Merge("big", {"owner", {{"long", std::string(5000, 'x')}}});
        running.Checkpoint();
        for (const char* id : {"a", "b", "c", "d"}) running.Merge(id, {"owner", {{"value", std::string(1500, *id)}}});
        std::string damaged = dataDir.Read("running.db");
        // One flipped bit is enough, because SQLCipher authenticates every page.
        damaged[damaged.size() - 500] ^= 1;
        const std::string journal = dataDir.Read("running.db-wal");
        dataDir.Write(file, damaged);
        // Half a journal ends in the middle of its content, which gives the "cut short" error of
        // its own.
        dataDir.Write(file.string() + "-wal", journal.substr(0, journal.size() / 2));
    }
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("moved aside"), 1);
    EXPECT_EQ(log.TakeErrors("cut short"), 1);
    const SaveNotice notice{SaveTrouble::SetAside, file.string() + ".unreadable"};
    EXPECT_THAT(Use<SaveNotices>().Reported(), ElementsAre(notice));
    // Seen with it, the journal is not told of again by itself: neither once this start's notice is seen, nor once a
    // start that tells of them again has its notice seen.
    ASSERT_THAT(NextStartTells(), ElementsAre(notice));
    {
        // First way round: a later start has the notice seen, and the journal that was set aside
        // too is not brought up by the start after it.
        SaveNotices next;
        next.TellOfUnseen(file.parent_path());
        next.Seen(notice);
        EXPECT_THAT(NextStartTells(), testing::IsEmpty());
    }
    // Second way round: without the list both files are unseen again, and marking this start's own
    // notice has to cover the journal as well.
    std::filesystem::remove(file.parent_path() / "set-aside-seen");
    Use<SaveNotices>().Seen(notice);
    EXPECT_THAT(NextStartTells(), testing::IsEmpty());
}

TEST_F(Saves, ADamagedPageThatAWriteMeetsIsToldOfAsAFileSetAsideAndTheWritesLand) {
    // Reading does not come upon this damage, so the database opens and loads as usual and fails
    // at the first write that needs the page.
    dataDir.Write(file, test::DamagedWhereOnlyAWriteLooks(Settings::Get().Secrets["SaveKey"]));
    // Creating the records of the classes comes upon it.
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("default_u1.db: SQL logic error or missing database; it is damaged, moved aside"), 1);
    EXPECT_EQ(log.TakeErrors(), 0);
    const SaveNotice notice{SaveTrouble::SetAside, file.string() + ".unreadable"};
    EXPECT_THAT(Use<SaveNotices>().Reported(), ElementsAre(notice));
    // With the journal copied beside it, which is seen with it.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal.unreadable"));
    Use<SaveNotices>().Seen(notice);
    EXPECT_THAT(NextStartTells(), testing::IsEmpty());
    OrchardSave::coins = 6;
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    EXPECT_EQ(Stored().at("coins"), "6");
    // A record that was in the damaged file is still there with all its entries, so what could be
    // read was carried over to the new file.
    EXPECT_EQ(Open().Find("a")->entries.size(), 4u);
}

TEST_F(Saves, AnEmptyFileBesideItsJournalIsToldOfByTheJournalKeptAside) {
    std::string journal;
    {
        // The journal is copied while the store is open; once the scope ends, its content is
        // folded into the file. Writing the empty file and the copy back afterwards gives a
        // database whose only data is in the journal.
        RecordStore running = Open();
        running.Merge(kRecordId, {"u1", {{"coins", "9"}}});
        journal = dataDir.Read(file.string() + "-wal");
    }
    dataDir.Write(file, "");
    dataDir.Write(file.string() + "-wal", journal);
    CreateSdk();
    EXPECT_EQ(log.TakeErrors("is empty beside its journal; the journal is moved aside"), 1);
    const std::filesystem::path aside = file.string() + "-wal.unreadable";
    EXPECT_THAT(Use<SaveNotices>().Reported(), ElementsAre(SaveNotice{SaveTrouble::SetAside, aside}));
    // Kept byte for byte, as it holds the only copy of the coins.
    EXPECT_TRUE(dataDir.Read(aside) == journal);
    // So does a start after one killed before the notice showed.
    EXPECT_THAT(NextStartTells(), ElementsAre(SaveNotice{SaveTrouble::SetAside, aside}));
}

TEST_F(Saves, WhatPauseAndQuitSaveNeedsNoJournal) {
    CreateSdk();
    RunFrames();
    // Copies the database without its journal into a folder of its own, so a value is found only
    // if it was folded into the main file.
    const auto fileAlone = [&] {
        const test::TempDir copy;
        std::filesystem::copy_file(file, copy.Path() / "copy.db");
        return RecordStore(copy.Path() / "copy.db", Settings::Get().Secrets["SaveKey"]).All().at(kRecordId).entries;
    };
    OrchardSave::coins = 6;
    engine.SetPaused(true);
    EXPECT_EQ(fileAlone().at("coins"), "6");
    engine.SetPaused(false);
    OrchardSave::coins = 7;
    engine.Quit();
    EXPECT_EQ(fileAlone().at("coins"), "7");
}

TEST_F(Saves, APauseOnAFullDiskWarnsWithTheRealCause) {
    CreateSdk();
    RunFrames();
    // Folding the journal makes the file grow.
    OrchardSave::name = std::string(20000, 'n');
    // Written outside a frame and before the disk fills up, so the long name is already in the
    // journal and the pause has to fold it.
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    {
        const test::FullDisk full;
        engine.SetPaused(true);
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("default_u1.db: disk I/O error (File too large) | Checkpoint"));
    // What the pause saves fails as well, and is told of as such.
    log.TakeErrors("(File too large) | Write");
    EXPECT_EQ(log.TakeErrors(), 0);
    engine.SetPaused(false);
}

TEST_F(Saves, AWriteThatAFullDiskRefusedLandsSoonAfterTheDiskHasRoomAgain) {
    CreateSdk();
    RunSeconds(1);
    int attempts = 0;
    // Counts each attempt to save this class, successful or not.
    scope.Listen(SaveManager::OnBeforeSaveClass,
                 [&](std::type_index type) { attempts += type == typeid(OrchardSave); });
    {
        const test::FullDisk full;
        // More than the journal has room for as it is.
        engine.Post([] {
            OrchardSave::name = std::string(20000, 'n');
            SaveManager::SaveClass<OrchardSave>();
        });
        RunSeconds(5);
    }
    EXPECT_FALSE(Stored().contains("name"));
    // Tried again every two seconds, not with every frame, and told of once.
    EXPECT_THAT(attempts, testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_EQ(log.TakeErrors("(File too large) | Write"), 1);
    RunSeconds(2);
    // The 20000 letters and the two quotes of their JSON text.
    EXPECT_EQ(Stored().at("name").size(), 20002u);
    const int landed = attempts;
    RunSeconds(4);
    EXPECT_EQ(attempts, landed) << "what landed is not owed any longer";
}

TEST_F(Saves, AWriteOfSomeFieldsOfAClassThatAFullDiskRefusedLeavesTheRestOwed) {
    CreateSdk();
    RunSeconds(1);
    {
        const test::FullDisk full;
        engine.Post([] {
            OrchardSave::name = std::string(20000, 'n');
            OrchardSave::coins = 9;
            SaveManager::SaveClass<OrchardSave>();
        });
        // Shorter than the two seconds between tries, so the retry is still to come when the field
        // is saved below.
        RunSeconds(1);
    }
    EXPECT_EQ(log.TakeErrors("(File too large) | Write"), 1);
    // At once, before the retry comes: only the coins land, and the name is still owed.
    EXPECT_TRUE(SaveManager::SaveField(typeid(OrchardSave), {"coins"}));
    EXPECT_EQ(Stored().at("coins"), "9");
    EXPECT_FALSE(Stored().contains("name"));
    // Long enough for the retry, which now brings the name. Had saving the coins cleared the whole
    // class from what is owed, the name would be missing.
    RunSeconds(3);
    EXPECT_EQ(Stored().at("name").size(), 20002u);
}

TEST_F(Saves, ACrashDuringAChangeOfUserComesBackAsEitherUserWithAllTheyHad) {
    CreateSdk();
    OrchardSave::coins = 8;
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
    std::vector<std::pair<std::string, std::string>> found;
    // Notes what a crash at this very moment would leave. It is called before, during and after
    // the change of user.
    const auto crash = [&] { found.push_back(AfterACrash()); };
    const std::filesystem::path second = dataDir.Path() / "saves/default_u2.db";
    scope.Listen(SaveManager::OnClassLoaded, [&](std::type_index, bool) {
        crash();
        // The new user's file gets all of its records at once, after the loading.
        if (std::filesystem::exists(second)) {
            // While classes are still loading, the new file may exist but must be empty. Records
            // that arrived one by one could leave a crash with half a user.
            EXPECT_THAT(RecordStore::ReadUntouched(second, Settings::Get().Secrets["SaveKey"]), testing::IsEmpty());
        }
    });
    scope.Listen(SaveManager::OnAllClassesSaved, [&](bool) { crash(); });
    crash();
    EXPECT_TRUE(SaveManager::SwitchUser("u2", ""));
    crash();
    // "u2" with empty coins would mean that the preferences named the new user before their file
    // had its records. So the records have to land first and the name after them.
    EXPECT_THAT(found, testing::Each(testing::AnyOf(Pair("u1", "8"), Pair("u2", "8"))));
    EXPECT_THAT(found.back(), Pair("u2", "8"));
    EXPECT_EQ(UserUtils::ConstantUserId(), "u2");

    // The user id becomes part of a file name, so one that leads to another folder is refused and
    // the current user stays.
    EXPECT_FALSE(SaveManager::SwitchUser("../u3", ""));
    EXPECT_EQ(log.TakeErrors("not a plain file name"), 1);
    EXPECT_EQ(UserUtils::ConstantUserId(), "u2");
}

TEST_F(Saves, AnotherUserGetsOtherFilesAndTheRestoreIsAnnouncedLater) {
    CreateSdk();
    int restores = 0;
    scope.Listen(SaveManager::OnRestoreStarted, [&] { ++restores; });
    UserUtils::SetUserIdAndPassword("u2", "");
    OrchardSave::coins = 8;
    // The coins set after the change of user were never saved for u1. They go from memory into
    // u2's new file, and u1's record stays empty.
    SaveManager::ReInitialize(true);
    const RecordStore second(dataDir.Path() / "saves/default_u2.db", Settings::Get().Secrets["SaveKey"]);
    EXPECT_EQ(second.All().at("u2_Game.Test.OrchardSave_prod").entries.at("coins"), "8");
    EXPECT_THAT(Stored(), testing::IsEmpty());

    // The event is held back until frames run, so code that calls ReInitialize gets to finish
    // first.
    EXPECT_EQ(restores, 0);
    RunFrames();
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
}

TEST_F(Saves, WhatAFrameChangedBeforeTheUserChangesIsTheirs) {
    CreateSdk();
    RunFrames();
    // The save is still waiting for the end of the frame when the user changes. It has to be
    // written to u1's file before u2's takes its place.
    engine.Post([] {
        OrchardSave::name = "Bo";
        SaveManager::SaveClass<OrchardSave>();
        UserUtils::SetUserIdAndPassword("u2", "");
        SaveManager::ReInitialize(false);
    });
    RunFrames();
    // Reads u1's file, where the name belongs although u2 was current when the frame ended.
    EXPECT_EQ(Stored()["name"], "\"Bo\"");
}

TEST_F(Saves, ASecondManagerLeavesTheFirstWorking) {
    CreateSdk();
    // A second component of the same kind must not take over or close what the first one uses, so
    // saving still works after two frames.
    root.AddChild("Second").Add<SaveManager>();
    RunFrames(2);
    EXPECT_TRUE(SaveManager::SaveClass<OrchardSave>());
}

}  // namespace
}  // namespace od::sdk
