#include <functional>

#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/record_store.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "game/registration.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/settings.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

using Item = ConsumableItemType;

template <class T>
T& The() {
    return *Engine::Current().Root().GetInChildren<T>();
}

/// They announce through their own notification, which `GlobalSaveData::Initialize` listens to.
constexpr std::string_view kItems[] = {"Gold",  "Health",        "SkipItTicket", "Hammer", "Rainbow",
                                       "Level", "ProgressLevel", "Star",         "Fruit"};

bool IsItem(const sdk::SaveDefinition& definition, const sdk::SavedMember& member) {
    return definition.type == typeid(GlobalSaveData) && std::ranges::find(kItems, member.key) != std::end(kItems);
}

/// The SDK's owners save their classes themselves after each change.
bool IsSdkClass(const sdk::SaveDefinition& definition) {
    return definition.qualifiedName.starts_with("Qorvane.") || definition.qualifiedName.starts_with("Core.");
}

TEST(GameSaveClasses, AnnounceAChangeOfAnyField) {
    RegisterSaves();
    for (const sdk::SaveDefinition& definition : sdk::SaveClassList::All()) {
        if (IsSdkClass(definition)) continue;
        for (const sdk::SavedMember& member : definition.members) {
            EXPECT_TRUE(member.announcesChange || IsItem(definition, member))
                << definition.Name() << "." << member.key << " would wait for the next save of all classes";
        }
    }
}

template <class Feature>
void LockAfterUnlock(GameScript& game) {
    The<Feature>().Unlock();
    game.RunFrames();
    The<Feature>().Lock();
}

struct Change {
    std::string name;
    std::type_index saveClass;
    std::function<void(GameScript&)> make;
};

class AutoSave : public GameTest, public testing::WithParamInterface<Change> {
protected:
    /// What a crash now would leave of each member, beside what the class holds.
    void ExpectStoredAsHeld(std::type_index type) {
        const sdk::SaveDefinition& definition = *sdk::SaveClassList::Find(type);
        const std::string user = sdk::UserUtils::ConstantUserId();
        const RecordStore database(sdk::DatabaseFile(definition, sdk::SaveFieldType::Local, user),
                                   sdk::Settings::Get().Secrets["SaveKey"]);
        const SavePrefRecord* record = database.Find(sdk::RecordId(definition, sdk::SaveFieldType::Local, user));
        ASSERT_NE(record, nullptr) << definition.Name();
        for (const sdk::SavedMember& member : definition.members) {
            const auto stored = record->entries.find(member.key);
            EXPECT_EQ(stored == record->entries.end() ? "" : stored->second, member.toText())
                << definition.Name() << "." << member.key;
        }
    }
};

TEST_P(AutoSave, AChangeIsOnTheDiskAtTheEndOfItsFrame) {
    WaitFor("MenuWindow");
    RunSeconds(2);
    GetParam().make(*this);
    RunFrames();
    ExpectStoredAsHeld(GetParam().saveClass);
}

INSTANTIATE_TEST_SUITE_P(
    Items, AutoSave,
    testing::Values(
        Change{"ASpentTicket", typeid(GlobalSaveData),
               [](GameScript& game) {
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
                   game.RunSeconds(1.5);
                   Send<ConsumableConsumed>({{Item::Health, 1}}, {});
               }},
        Change{"TheMusicSwitch", typeid(GlobalSaveData), [](GameScript&) { GlobalSaveData::IsMusicEnabled = false; }},
        Change{"TheDarkMode", typeid(GlobalSaveData),
               [](GameScript&) {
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
