#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "gameplay/game_progress_manager.hpp"
#include "gameplay/levels/merge_game_level_reward_system.hpp"
#include "gameplay/levels/spawn_system.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;

class BoardRulesTest : public test::BoardTest {
protected:
    BoardRulesTest() {
        scope.Listen<NextPieceIndexChanged>([this](int index) { announced = index; });
    }
    int announced = -1;
};

TEST_F(BoardRulesTest, TheSpawnPoolGrowsToFiveKindsAndAlwaysGivesTheAnnouncedPiece) {
    SpawnSystem spawn({0, 1, 2});
    std::set<int> seen{spawn.GetNextPieceIndex(7)};
    for (int draw = 0; draw < 100; ++draw) {
        const int expected = announced;
        EXPECT_EQ(spawn.GetNextPieceIndex(7), expected);
        seen.insert(expected);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));

    const int keptOver = announced;
    spawn.UpdateSpawnPool({8});
    spawn.UpdateSpawnPool({9});
    EXPECT_EQ(spawn.GetNextPieceIndex({}), keptOver);
    EXPECT_EQ(spawn.GetNextPieceIndex({}), 9);
    EXPECT_EQ(spawn.NextSlot(), 0) << "a slot, not an index";
}

TEST_F(BoardRulesTest, ASavedSlotPastTheFreshPoolAnnouncesThePieceItStoodFor) {
    SpawnSystem spawn({0, 1, 2});
    spawn.SetNextPieceFromSave(4, 6);
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(spawn.GetNextPieceIndex(6), 4);
}

TEST_F(BoardRulesTest, GoldFollowsTheHighestPiece) {
    const auto gold = [](int index) { return MergeGameLevelRewardSystem().GetReward(index); };
    EXPECT_THAT((std::array{gold(6), gold(7), gold(9), gold(10)}), ElementsAre(5, 10, 10, 15));
    OrchardropRemoteConfig::GoldEarningsPerLevel = {3};
    EXPECT_EQ(gold(11), 3);
    OrchardropRemoteConfig::GoldEarningsPerLevel = {};
    EXPECT_EQ(gold(11), 0);
}

TEST_F(BoardRulesTest, MergePointsRaiseTheProgressLevelEvenWithUselessThresholds) {
    GameProgressRemoteConfigs::GameProgressLevelThresholds = {5, 0};
    GameProgressSaveData::GameProgressLevel = 7;
    GameProgressSaveData::GameProgressAmount = 25;
    scope.Listen<ProgressEarned>([](const ProgressSignalMeta& meta, const DiffInfo& diff) {
        GlobalSaveData::ProgressLevel.Add(meta.amount, diff);
    });
    std::tuple<int, int, float> reported;
    scope.Listen<GameProgressChanged>([&](int level, int amount, float fill) { reported = {level, amount, fill}; });
    auto& manager = root.Add<GameProgressManager>();
    manager.OnRemoteConfigLoaded();
    manager.Initialize();
    EXPECT_EQ(*GlobalSaveData::progressLevelAmount, 19);

    Send<UpdateGameProgress>(26);
    EXPECT_EQ(reported, std::tuple(9, 5, 0.25f));
}

TEST_F(BoardRulesTest, TheManagerReportsTheLevelsLifeButNoFinishInTheMenu) {
    std::vector<LevelStatus> statuses;
    scope.Listen(root.GetInChildren<MultipleLevelManager>()->OnLevelStatusChanged,
                 [&](LevelStatus status) { statuses.push_back(status); });
    Play();
    controller.ReturnToMenu();
    Level().FinishLevel(false);
    controller.StartGameplay({});
    Level().FinishLevel(true);
    controller.PrepareGameplay();
    EXPECT_THAT(statuses, ElementsAre(LevelStatus::Started, LevelStatus::Started, LevelStatus::FinishSuccess,
                                      LevelStatus::Cleared));
}

}  // namespace
}  // namespace od
