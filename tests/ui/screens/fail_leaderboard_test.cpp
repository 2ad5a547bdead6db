/*
 * Opens the fail leaderboard with chosen scores and remote values and checks the ranks and scores
 * that its rows show. Save data and config are plain static values shared by the popup and the
 * tests, so each case writes them before it opens the popup. Results are read back from the row
 * widgets, both while the player's row climbs and after it has arrived.
 */
#include <limits>
#include <set>

#include "app/signals/ui_signals.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/time_manager.hpp"
#include "support/popup_test.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup.hpp"
#include "ui/screens/level_end/fail_leaderboard_ranking.hpp"

namespace od {
namespace {

using namespace fail_leaderboard;
using Config = FailLeaderboardRemoteConfig;

class FailLeaderboard : public test::PopupTest {
protected:
    void SetUp() override { StartInMenu(); }

    // The scores go in before the signal, because callers read the start rank as soon as the wait
    // returns, with no further frames.
    void OpenAfterFail(int bestScore, int gain) {
        FailLeaderboardPopup::Halt();
        OrchardropSaveData::bestScore = bestScore;
        OrchardropSaveData::userHighScoreDifference = gain;
        Send<OpenLeaderboardPopup>();
        WaitFor("FinishFailLeaderboardPopup");
    }

    /// As they stand on screen, from the top.
    std::vector<FailLeaderboardItem*> Rows() {
        auto rows = Root().GetAllInChildren<FailLeaderboardItem>();
        // A greater y is higher on screen, so the descending order puts the top row first.
        std::ranges::sort(rows, std::greater(), [](auto* row) { return row->GetNode().Position().y; });
        return rows;
    }
    int PlayerRank() { return Root().Find("playerRow")->Get<FailLeaderboardItem>()->Rank(); }

    // Ranks must follow each other without a gap or a tie: if the top row is 48, the next ones are
    // 49 and 50.
    void ExpectRanksInOrder() {
        const auto rows = Rows();
        EXPECT_GE(rows.front()->Rank(), 1);
        for (int rank = rows.front()->Rank(); const auto* row : rows) EXPECT_EQ(row->Rank(), rank++);
    }
};

TEST_F(FailLeaderboard, ThePlayerClimbsToTheRankOfTheBestScore) {
    struct Case {
        // A best score of 2900 ends at rank 50 whatever the gain. The gain only decides how far
        // below the climb begins: 5000 starts at 65, 500 at 62 and 1 at 51.
        int bestScore, gain, startRank, finalRank;
    };
    // The last two would put rivals above rank 1.
    for (const auto& [bestScore, gain, startRank, finalRank] :
         {Case{2900, 5000, 65, 50}, {2900, 500, 62, 50}, {2900, 1, 51, 50}, {200000, 1000, 16, 1}, {200000, 1, 2, 1}}) {
        SCOPED_TRACE(startRank);
        OpenAfterFail(bestScore, gain);
        EXPECT_EQ(PlayerRank(), startRank);
        ExpectRanksInOrder();
        RunSeconds(6);
        EXPECT_EQ(PlayerRank(), finalRank);
        EXPECT_EQ(FailLeaderboardSaveData::LastRank, finalRank);
        ExpectRanksInOrder();
        // For the player's own row both sides have to be false, so a rival with exactly the best
        // score must stand below the player.
        for (const auto* row : Rows()) EXPECT_EQ(row->Score() > bestScore, row->Rank() < finalRank) << row->Rank();
        TapTo("closeButton", "MenuWindow");
    }
}

TEST_F(FailLeaderboard, FromTheMenuItStandsStillEvenAfterAClimbThatWasCutShort) {
    OpenAfterFail(2900, 1000);
    // Shorter than the 6 seconds that the test above allows for a climb, so the popup closes in
    // the middle of it.
    RunSeconds(1.4);
    TapTo("closeButton", "MenuWindow");
    adverts.clear();

    // The gain is set again, so standing still cannot be put down to a gain of zero.
    OrchardropSaveData::userHighScoreDifference = 1000;
    Show("FinishFailLeaderboardPopup");
    RunSeconds(3);
    EXPECT_EQ(PlayerRank(), 50);
    // The fourth row from the top.
    EXPECT_TRUE(Rows()[3]->IsPlayer());
    ExpectRanksInOrder();
    TapTo("menuButton", "MenuWindow");
    EXPECT_THAT(adverts, testing::IsEmpty());
}

TEST_F(FailLeaderboard, TheRankSlipsWithTimeAndRarelyImprovesByChance) {
    OrchardropSaveData::bestScore = 2900;
    FailLeaderboardSaveData::LastRankingUpdateTime = sdk::TimeManager::GetSystemTime().AddHours(-30);
    std::set<int> free;
    int improvements = 0;
    // Each turn draws twice: once into the set, and once with 70 as the last rank, where a result
    // below 70 would count as an improvement.
    for (int draw = 0; draw < 100; ++draw) {
        FailLeaderboardPopup::Halt();
        free.insert(CalculateUserRanking());
        FailLeaderboardSaveData::LastCalculatedRank = 70;
        improvements += CalculateUserRanking() < 70;
    }
    // A set iterates in ascending order, so this also proves that no rank outside these five was
    // drawn.
    EXPECT_THAT(free, testing::ElementsAre(50, 60, 70, 80, 90));
    EXPECT_EQ(improvements, 0);

    FailLeaderboardSaveData::LastCalculatedRank = 1000;  // out of reach: the last draw stands
    EXPECT_LE(CalculateUserRanking(), 90);
}

TEST_F(FailLeaderboard, NoRemoteValueGivesASenselessNumber) {
    for (int* key :
         {&Config::RankingMultiplier, &Config::RankingRandomFactorMin, &Config::RankingRandomFactorMax,
          &Config::MinHighScoreValue, &Config::MaxMovementCount, &Config::MaxHighscoreDifference,
          &Config::MinMovementCount, &Config::BotRankingPointMultiplierMin, &Config::BotRankingPointMultiplierMax,
          &Config::LeaderboardUpdateHours, &Config::LeaderboardUpdateModifier}) {
        // One key is spoilt at a time and then put back, so a failure message names the value that
        // caused it.
        const int usual = *key;
        for (const int value : {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            *key = value;
            // Set anew for each opening, so that no value inherits the update time left by the one
            // before.
            FailLeaderboardSaveData::LastRankingUpdateTime = DateTime(2020, 1, 1);
            // A best score of 0 is the lowest edge, where a bad multiplier could most easily push
            // a score below zero.
            OpenAfterFail(0, 400);
            RunSeconds(1.5);
            for (const auto* row : Rows()) {
                EXPECT_GE(row->Rank(), 1) << usual << " -> " << value;
                EXPECT_GE(row->Score(), 0) << usual << " -> " << value;
            }
            TapTo("closeButton", "MenuWindow");
        }
        *key = usual;
    }
}

}  // namespace
}  // namespace od
