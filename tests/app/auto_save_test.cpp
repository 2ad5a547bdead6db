/*
 * Checks that a changed save class is on the disk when the frame ends, and that changes made in
 * one frame land in one commit. The tests change members directly, by signals or through feature
 * managers, run a frame, and then open the database a second time to read what a restart would
 * find. The commit tests go further and rebuild the disk's state from copies taken while the frame
 * is being written.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/journal_sync.hpp"
#include "engine/storage/record_store.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/progressive_event/progressive_event_save_data.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "game/registration.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/qorv_premium_save.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/settings.hpp"
#include "support/game_test.hpp"
#include "support/refused_text.hpp"

namespace od::test {
namespace {

using Item = ConsumableItemType;

// Finds the component by its type in the running scene and dereferences the result, so the scene
// must already hold one.
template <class T>
T& The() {
    return *Engine::Current().Root().GetInChildren<T>();
}

/// They announce through their own notification, which `GlobalSaveData::Initialize` listens to.
constexpr std::string_view kItems[] = {"Gold",  "Health",        "SkipItTicket", "Hammer", "Rainbow",
                                       "Level", "ProgressLevel", "Star",         "Fruit"};

// The class is compared as well as the key: a member called "Level" in another class gets no
// exemption.
bool IsItem(const sdk::SaveDefinition& definition, const sdk::SavedMember& member) {
    return definition.type == typeid(GlobalSaveData) && std::ranges::find(kItems, member.key) != std::end(kItems);
}

/// The SDK's owners save their classes themselves after each change.
bool IsSdkClass(const sdk::SaveDefinition& definition) {
    // The dot belongs to the prefix, so a class from a namespace that merely begins with "Core" is
    // still checked.
    return definition.qualifiedName.starts_with("Qorvane.") || definition.qualifiedName.starts_with("Core.");
}

TEST(GameSaveClasses, AnnounceAChangeOfAnyField) {
    // Registration has to come first, since the loop over an empty class list would pass without
    // checking anything.
    RegisterSaves();
    for (const sdk::SaveDefinition& definition : sdk::SaveClassList::All()) {
        if (IsSdkClass(definition)) continue;
        for (const sdk::SavedMember& member : definition.members) {
            // A member passes if it announces its change, is declared to wait, or is an item with
            // its own notification. A new member with none of the three fails here with its class
            // and key in the message.
            EXPECT_TRUE(member.announcesChange || member.waitsForNextSave || IsItem(definition, member))
                << definition.Name() << "." << member.key << " would wait for the next save of all classes";
        }
    }
}

/// What a crash now would leave of the class's members, by their keys.
SavePrefRecord::Entries StoredEntries(std::type_index type) {
    // The class must be registered, as the lookup is dereferenced at once. The store opened here
    // is separate from the game's own, so values that are still only in memory do not show up. A
    // class without a record gives an empty map.
    const sdk::SaveDefinition& definition = *sdk::SaveClassList::Find(type);
    const std::string user = sdk::UserUtils::ConstantUserId();
    const RecordStore database(sdk::DatabaseFile(definition, sdk::SaveFieldType::Local, user),
                               sdk::Settings::Get().Secrets["SaveKey"]);
    const SavePrefRecord* record = database.Find(sdk::RecordId(definition, sdk::SaveFieldType::Local, user));
    return record ? record->entries : SavePrefRecord::Entries{};
}

class FrameSaves : public GameTest {
protected:
    FrameSaves() {
        // Saves made during start-up would disturb the counts and stored values below, so the
        // tests begin two seconds after the menu has opened.
        WaitFor("MenuWindow");
        RunSeconds(2);
    }
};

TEST_F(FrameSaves, ClassesChangedInOneFrameLandTogetherOrNotAtAll) {
    const sdk::SaveDefinition& definition = *sdk::SaveClassList::Find(typeid(OrchardropSaveData));
    const auto file = sdk::DatabaseFile(definition, sdk::SaveFieldType::Local, sdk::UserUtils::ConstantUserId());
    // One commit can cover both classes only if they share a database file, so the rest of the
    // test depends on this.
    ASSERT_EQ(file, sdk::DatabaseFile(*sdk::SaveClassList::Find(typeid(GlobalSaveData)), sdk::SaveFieldType::Local,
                                      sdk::UserUtils::ConstantUserId()));
    {
        // Refuses the write that contains "924", which is the best score set below. The music
        // switch changes in the same frame and has nothing refused itself. The scope ends the
        // refusal before the disk is read.
        const RefusedText refused(file, sdk::Settings::Get().Secrets["SaveKey"], "924");
        GlobalSaveData::IsMusicEnabled = false;
        OrchardropSaveData::bestScore = 924;
        RunFrames();
        EXPECT_EQ(log.TakeErrors("refused"), 1);
    }
    // The switch keeps its old stored value because the refused score took the whole commit down
    // with it.
    EXPECT_EQ(StoredEntries(typeid(GlobalSaveData)).at("IsMusicEnabled"), "true");
}

TEST_F(FrameSaves, AClassAnnouncedWhileItIsSavedIsSavedAgainAtTheNextFrameEnd) {
    // The listener assigns the switch again during the first three saves, with the remainders of
    // 2, 1 and 0: false, true, false. The first of these repeats the value already held, and still
    // has to bring another save.
    int saves = 0, announcements = 3;
    scope.Listen(sdk::SaveManager::OnBeforeSaveClass, [&](std::type_index type) {
        if (type == typeid(GlobalSaveData) && announcements-- > 0) GlobalSaveData::IsMusicEnabled = announcements % 2;
    });
    scope.Listen(sdk::SaveManager::OnClassSaved,
                 [&](std::type_index type, bool) { saves += type == typeid(GlobalSaveData); });
    GlobalSaveData::IsMusicEnabled = false;
    // The change above causes save 1, and the three assignments made during saves cause 2, 3 and
    // 4. The fourth save assigns nothing, so the fifth frame adds none. An announcement dropped
    // because its class was just being saved would stop the count early.
    for (const int expected : {1, 2, 3, 4, 4}) {
        RunFrames();
        EXPECT_EQ(saves, expected);
    }
    EXPECT_EQ(StoredEntries(typeid(GlobalSaveData)).at("IsMusicEnabled"), "false");
}

TEST_F(FrameSaves, PlayNeverWaitsForTheDisk) {
    // Disk syncs are counted by thread. The totals include start-up, so the test compares them
    // with these starting values.
    const DiskTally before = SyncsOfThisThread(), othersBefore = SyncsOfOtherThreads();
    // SQLite keeps its write-ahead journal beside the database, under the same name with "-wal"
    // added.
    const std::string journal = sdk::DatabaseFile(*sdk::SaveClassList::Find(typeid(OrchardropSaveData)),
                                                  sdk::SaveFieldType::Local, sdk::UserUtils::ConstantUserId())
                                    .string() +
                                "-wal";
    const auto journalBytes = [&] { return std::filesystem::file_size(journal); };
    Tap("playButton");
    WaitFor("GameplayWindow");
    // After the first, each drop's saves start over a journal that the thread has brought to the disk and emptied.
    for (const float x : {0.3f, 0.7f, 0.5f}) {
        Tap(Vec2(x, 0.5f));
        // The order of the two waits matters: a journal still empty from before would satisfy the
        // second at once, so the first makes sure that the drop has written something.
        EXPECT_TRUE(RunUntilReally([&] { return journalBytes() > 0; }));
        EXPECT_TRUE(RunUntilReally([&] { return journalBytes() == 0; }));
    }
    // The thread that runs the frames must not have synced at all, while the count of the other
    // threads must have grown; the second check shows that the syncs did happen.
    EXPECT_EQ(SyncsOfThisThread().calls, before.calls);
    EXPECT_GT(SyncsOfOtherThreads().calls, othersBefore.calls);
}

TEST_F(FrameSaves, TimePlayedWaitsForTheNextSaveOfItsClass) {
    // A missing key reads as an empty text here, since the lookup is made on a temporary copy of
    // the entries.
    const auto storedTime = [] { return StoredEntries(typeid(OrchardropSaveData))["totalPlayTime"]; };
    const std::string before = storedTime();
    // This changes the member without announcing it, so the frame ends with the old time still on
    // the disk.
    OrchardropSaveData::IncreaseTotalPlayTime();
    RunFrames();
    EXPECT_EQ(storedTime(), before);
    // A class is saved as a whole, so the announced score takes the waiting play time along with
    // it.
    OrchardropSaveData::bestScore = 925;
    RunFrames();
    EXPECT_EQ(storedTime(), std::to_string(*OrchardropSaveData::totalPlayTime));
}

/// A stored member, and a part of its text that tells whether the change under test has reached the disk.
struct Landed {
    std::type_index type;
    std::string key;
    // Searched for as a part of the stored text, so that one field of a member kept as JSON, such
    // as its amount, is enough to recognise the change.
    std::string changed;
};

/// Runs `action` in the middle of a frame, and after each commit of that frame tells which of `members` the disk holds
/// changed, as a kill at that moment would leave them: "10" when only the first has landed. They are all of one file.
std::vector<std::string> DiskAfterEachCommit(GameTest& game, std::span<const Landed> members, Action action) {
    // Works in two passes: while the frame runs it only copies the raw bytes of the file and its
    // journal, and afterwards it opens each pair as a database of its own. Opening the live file
    // in the middle of a commit could interfere with what is being tested.
    const std::string user = sdk::UserUtils::ConstantUserId();
    const auto fileOf = [&](std::type_index type) {
        return sdk::DatabaseFile(*sdk::SaveClassList::Find(type), sdk::SaveFieldType::Local, user);
    };
    const std::filesystem::path file = fileOf(members.front().type);
    for (const Landed& member : members) EXPECT_EQ(fileOf(member.type), file);
    const std::string journal = file.string() + "-wal";
    // The file and its journal whenever a frame of a commit begins, which is after the commit before has landed.
    std::vector<std::pair<std::string, std::string>> disks;
    // Both files are copied together, because a commit may still be in the journal alone. One that
    // cannot be read counts as empty.
    const auto look = [&] { disks.emplace_back(ReadFile(file).value_or(""), ReadFile(journal).value_or("")); };
    storage::RecordFileChanges([&](const storage::FileChange& change) {
        // SQLite writes a journal frame as a 24-byte header followed by a page, so a write of this
        // size marks the start of a frame. A commit with several pages is therefore looked at
        // several times; the extra copies repeat a state and do no harm to the checks.
        constexpr std::size_t kFrameHeader = 24;
        if (change.kind == storage::FileChange::Kind::Write && change.file == journal &&
            change.bytes.size() == kFrameHeader)
            look();
    });
    Engine::Current().Post(std::move(action));
    game.RunFrames();
    // The recorder refers to local variables of this function, so it has to be removed before they
    // go out of scope.
    storage::RecordFileChanges(nullptr);
    // No frame header follows the last commit, so its result would be missed without one more
    // look.
    look();
    std::vector<std::string> states;
    for (const auto& [bytes, journalBytes] : disks) {
        // Declared before the store, so that the store is closed first and the directory removed
        // after it.
        const TempDir copy;
        copy.Write("copy.db", bytes);
        // The name has to match the copied database, since that is how SQLite finds the journal.
        // On opening, it applies the complete commits and ignores frames of an unfinished one.
        copy.Write("copy.db-wal", journalBytes);
        const RecordStore database(copy.Path() / "copy.db", sdk::Settings::Get().Secrets["SaveKey"]);
        std::string& state = states.emplace_back();
        for (const Landed& member : members) {
            const auto id = sdk::RecordId(*sdk::SaveClassList::Find(member.type), sdk::SaveFieldType::Local, user);
            const SavePrefRecord* record = database.Find(id);
            // Without a record the iterator is an empty one that must not be compared; the test of
            // `record` below comes first for that reason.
            const auto entry = record ? record->entries.find(member.key) : SavePrefRecord::Entries::const_iterator();
            const bool isChanged =
                record && entry != record->entries.end() && entry->second.find(member.changed) != std::string::npos;
            state += isChanged ? '1' : '0';
        }
    }
    return states;
}

// Does not wait for the menu in a constructor, as one of its tests launches with a remote config
// of its own.
class FrameCommits : public GameTest {};

TEST_F(FrameCommits, ALimitedOfferBoughtInAFrameTurnsPremiumOnOnlyWithItsContents) {
    Launch({.remote = R"({"NoAdsAvailable": true, "LimitedOfferAvailable": true})"});
    WaitFor("MenuWindow");
    // The expected text comes from the amount held now plus the offer's five hammers: with 3 in
    // hand it looks for "amount":8.
    const std::string hammers = fmt::format(R"("amount":{})", GlobalSaveData::Hammer.Amount() + 5);
    const Landed members[] = {{typeid(sdk::QorvPremiumSave), "StoreKeys", "True"},
                              {typeid(GlobalSaveData), "Hammer", hammers}};
    const auto states =
        DiskAfterEachCommit(*this, members, [this] { Find<LimitedOfferManager>().Purchase("LimitedOfferPopup"); });
    // "10" would be premium without the hammers and "01" the hammers without premium. A kill at
    // any recorded moment must leave both or neither.
    EXPECT_THAT(states, testing::Each(testing::AnyOf("00", "11")));
    // Needed beside the check above, which a purchase that never reached the disk would pass with
    // "00" throughout.
    EXPECT_THAT(states, testing::Contains("11"));
}

TEST_F(FrameCommits, AMissionCompletedInAFrameIsDoneOnlyWithItsReward) {
    WaitFor("MenuWindow");
    // Two missions with different rewards, 11 and 12, so that the stored gold also tells which of
    // them was paid.
    ProgressiveEventRemoteConfig::ProgressiveEndlessEventListJson =
        R"({"dateRange": {"startDate": "2027-03-01T00:00:00", "duration": 7}, "infos": [{"eventName": "PearParade",
            "missionType": 7, "missions": [{"targetAmount": 10, "rewardData": {"itemType": 0, "amount": 11}},
            {"targetAmount": 20, "rewardData": {"itemType": 0, "amount": 12}}]}]})";
    ProgressiveEventManager& event = Find<ProgressiveEventManager>();
    event.Unlock();
    RunSeconds(1);
    // If the step were already 1, the stored "1" would count as changed before the action had run.
    ASSERT_EQ(*ProgressiveEventSaveData::currentMissionStep, 0);
    const std::string gold = fmt::format(R"("amount":{})", GlobalSaveData::Gold.Amount() + 11);
    const Landed members[] = {{typeid(ProgressiveEventSaveData), "currentMissionStep", "1"},
                              {typeid(GlobalSaveData), "Gold", gold}};
    // Ten reaches the first target exactly and stays below the second, so the step goes from 0 to
    // 1 and 11 gold is paid: 100 would become 111.
    const auto states = DiskAfterEachCommit(*this, members, [&] { event.AddInGameProgressAndCheck(10); });
    EXPECT_THAT(states, testing::Each(testing::AnyOf("00", "11")));
    EXPECT_THAT(states, testing::Contains("11"));
}

// Leaves the lock unsaved on return; the frame that the caller runs next has to store it.
template <class Feature>
void LockAfterUnlock(GameScript& game) {
    The<Feature>().Unlock();
    // Gives the unlock a frame to be saved in, so that the lock is a change of its own and not
    // merged with it.
    game.RunFrames();
    The<Feature>().Lock();
}

struct Change {
    // Becomes a part of the test's name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    std::string name;
    std::type_index saveClass;
    std::function<void(GameScript&)> make;
};

class AutoSave : public GameTest, public testing::WithParamInterface<Change> {
protected:
    /// What a crash now would leave of each member, beside what the class holds.
    void ExpectStoredAsHeld(std::type_index type) {
        const sdk::SaveDefinition& definition = *sdk::SaveClassList::Find(type);
        SavePrefRecord::Entries stored = StoredEntries(type);
        // Tells a class that was never written apart from one with a wrong member, and stops
        // before a mismatch is reported for each key.
        ASSERT_FALSE(stored.empty()) << definition.Name();
        for (const sdk::SavedMember& member : definition.members) {
            // Compares all members, not just the changed one. A member altered along with it but
            // left out of the save shows up here by its key.
            EXPECT_EQ(stored[member.key], member.toText()) << definition.Name() << "." << member.key;
        }
    }
};

TEST_P(AutoSave, AChangeIsOnTheDiskAtTheEndOfItsFrame) {
    WaitFor("MenuWindow");
    RunSeconds(2);
    // The change may run frames of its own, so what is tested is whatever it does after the last
    // of them.
    GetParam().make(*this);
    RunFrames();
    ExpectStoredAsHeld(GetParam().saveClass);
}

INSTANTIATE_TEST_SUITE_P(
    Items, AutoSave,
    testing::Values(
        Change{"ASpentTicket", typeid(GlobalSaveData),
               [](GameScript& game) {
                   // The tickets are earned a frame earlier, so there is one to spend and the
                   // spending has to be saved by itself.
                   Send<ConsumableEarned>({{Item::SkipItTicket, 2}}, {}, {});
                   game.RunFrames();
                   Send<ConsumableConsumed>({{Item::SkipItTicket, 1}}, {});
               }},
        Change{"Fruit", typeid(GlobalSaveData),
               [](GameScript&) {
                   Send<ProgressEarned>({ProgressItemType::Fruit, 2}, {});
               }},
        Change{"AProgressLevel", typeid(GlobalSaveData), [](GameScript&) { GlobalSaveData::ProgressLevel.Add(1, {}); }},
        Change{"UnlimitedLives", typeid(GlobalSaveData),
               [](GameScript&) {
                   Send<ConsumableEarned>({{Item::Health, 30, CountType::Infinite}}, {}, {});
               }},
        Change{"ALifeSpentAtFullLivesWithTheClockItStartsFrom", typeid(GlobalSaveData),
               [](GameScript& game) {
                   // Time moves on first, so that a clock started by the spent life differs from
                   // one stored a moment after the menu opened.
                   game.RunSeconds(1.5);
                   Send<ConsumableConsumed>({{Item::Health, 1}}, {});
               }},
        Change{"TheMusicSwitch", typeid(GlobalSaveData), [](GameScript&) { GlobalSaveData::IsMusicEnabled = false; }},
        Change{"TheDarkMode", typeid(GlobalSaveData),
               [](GameScript&) {
                   // Two members of one class change in the same frame, and both have to be in
                   // what is stored.
                   GlobalSaveData::IsDarkModeSet = true;
                   GlobalSaveData::IsDarkModeEnabled = true;
               }},
        Change{"TheBestScore", typeid(OrchardropSaveData), [](GameScript&) { OrchardropSaveData::bestScore = 924; }},
        Change{"AChestEvent", typeid(LevelChestSaveData), [](GameScript&) { The<LevelChestEventManager>().Unlock(); }},
        // A lock alone, since an unlock also starts what it unlocks, which would save the class anyway.
        Change{"ADailyCalendarsLock", typeid(WeeklyDailyRewardSaveData), LockAfterUnlock<WeeklyDailyRewardManager>},
        Change{"TheTournamentsLock", typeid(TournamentSaveData), LockAfterUnlock<TournamentManager>},
        Change{"TheNoAdsOffer", typeid(NoAdsSaveData), [](GameScript&) { The<NoAdsManager>().Unlock(); }}),
    [](const auto& change) { return change.param.name; });

}  // namespace
}  // namespace od::test
