/*
 * Checks how merges in quick succession are counted, paid, shown on screen and turned into gifts.
 * Most tests trigger the combo manager directly and let time pass between calls, which makes the
 * gaps exact and keeps physics out; one plays a real board. The manager drives a renderer in the
 * node tree, and the tests read the result back from the texts there whose alpha is above zero.
 * The manager is made anew for each row of merges, while the renderer stays for the whole test.
 */
#include "gameplay/combos/combo_gift_system.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/combo_texts.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Settings = ComboSystemRemoteSettings;

class CombosTest : public test::BoardTest {
protected:
    /// What each merge of a row is worth, 0 for one that is no combo; `gaps` are the seconds between them.
    std::vector<int> MergeWithGaps(const std::vector<double>& gaps) {
        // A new manager has no chain yet, so the first merge of a row is worth 0 and the result
        // holds one entry more than `gaps`.
        combos = MakeComboManager(renderer);
        std::vector<int> earnings{Merge()};
        for (const double gap : gaps) {
            RunSeconds(gap);
            earnings.push_back(Merge());
        }
        return earnings;
    }
    // A merge outside a chain earns nothing and leaves the renderer alone. Otherwise place and
    // colour are set after the trigger.
    int Merge() {
        const auto earning = combos->Trigger();
        if (earning) {
            renderer.SetInitialPosition({});
            renderer.ChangeColor(kWhite);
        }
        return earning.value_or(0);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const StickerText* text : root.GetAllInChildren<StickerText>()) {
            if (text->Alpha() > 0) texts.push_back(text->GetText());
        }
        return texts;
    }

    // The node tree owns the renderer and comes from the base class, so `combos` is destroyed
    // before the renderer it was made with.
    MergePieceComboRenderer& renderer = root.AddChild("Combos").Add<MergePieceComboRenderer>(root.Add<Camera>());
    std::unique_ptr<ComboManager> combos;
};

TEST_F(CombosTest, AMergeCountsWithinTheWindowOfTheOneBefore) {
    // Scaled time stands still, yet a gap of 1.1 still ends the chain, so the window has to run on
    // unscaled time.
    Time::SetScale(0);
    // Earnings climb 10, 15, 20 and stay at the last value for longer chains; after the break at
    // 1.1 they start over.
    EXPECT_THAT(MergeWithGaps({0.9, 0.9, 0, 0.9, 1.1, 0.5}), ElementsAre(0, 10, 15, 20, 20, 0, 10));
    Settings::ComboDurations = "2, 1.5,1";
    // The window shrinks as the chain grows: 1.9 fits in 2, 1.4 in 1.5 and 0.9 in 1, then 1.1 is
    // too long. In the new chain 1.9 fits again, but 1.6 misses the second window of 1.5.
    EXPECT_THAT(MergeWithGaps({1.9, 1.4, 0.9, 1.1, 1.9, 1.6}), ElementsAre(0, 10, 15, 20, 0, 10, 0));
}

TEST_F(CombosTest, UnusableRemoteListsGiveWayToTheDefaults) {
    // One bad entry discards the whole list, and so do values that parse as numbers but cannot
    // serve, such as nan.
    for (const char* text : {"", "soon", "1,,2", "nan", "1e30"}) {
        Settings::ComboDurations = Settings::ComboEarnings = text;
        EXPECT_THAT(MergeWithGaps({0.9, 1.1}), ElementsAre(0, 10, 0)) << text;
    }
    EXPECT_THAT(log.Text(), HasSubstr("ComboDurations is \"soon\""));
}

TEST_F(CombosTest, EachCountReplacesTheLastAndALongChainIsPraisedBeforeTheRendererRests) {
    MergeWithGaps({0.2, 0.2});
    RunSeconds(0.2);
    EXPECT_THAT(Shown(), ElementsAre("x3"));
    RunSeconds(1.2);
    EXPECT_THAT(Shown(), ElementsAre(AnyOf("Nice", "Great", "Awesome", "Amazing", "Incredible", "Unbelievable")));
    EXPECT_TRUE(renderer.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(renderer.IsPlaying());

    // A chain of two gets its count but no praise. The single ComboText left shows that one object
    // serves count after count.
    MergeWithGaps({0.2});
    RunSeconds(1.4);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(renderer.IsPlaying());
    EXPECT_EQ(root.GetAllInChildren<ComboText>().size(), 1u);
}

TEST_F(CombosTest, AQuickLongChainShowsItsLatestCountAtAReadableSize) {
    combos = MakeComboManager(renderer);
    std::size_t mostShown = 0;
    float largest = 0;
    for (int merge = 0; merge < 24; ++merge) {
        // Merges come three frames apart, so each new count interrupts the last. The growth must
        // not build up over 24 restarts, nor may two counts show at once.
        Merge();
        RunFrames(3);
        mostShown = std::max(mostShown, Shown().size());
        for (const ComboText* text : root.GetAllInChildren<ComboText>()) {
            largest = std::max(largest, text->GetNode().LocalScale().x);
        }
    }
    EXPECT_THAT(Shown(), testing::Contains("x24"));
    EXPECT_EQ(mostShown, 1u);
    EXPECT_LE(largest, 1.6f);
}

TEST_F(CombosTest, MergesOnTheBoardShowTheirCountUnlessTheRendererIsOff) {
    OrchardropRemoteConfig::IsStagedLevelActive = false;
    for (const bool isEnabled : {true, false}) {
        Settings::ComboSystemRendererEnabled = isEnabled;
        // Two pairs lie close enough to merge almost together, which makes a chain of two.
        Play({At(0, -2.2f, 0.3f), At(0, -1.9f, 0.3f), At(2, 1.5f, 0.5f), At(2, 2, 0.5f)});
        RunSeconds(0.3);
        EXPECT_EQ(Shown(), isEnabled ? std::vector<std::string>{"x2"} : std::vector<std::string>());
    }
}

TEST_F(CombosTest, TheGiftComesOnceTheBarHasFilledAndAChainsEndEmptiesIt) {
    auto& bar = root.AddChild("Bar").Add<ComboGiftBarRenderer>();
    ComboGiftSystem gifts(2, {{ComboGiftType::Gold, 5}});
    gifts.SetRenderer(bar);
    std::vector<ComboGift> given;
    const auto take = [&](const std::vector<ComboGift>& gift) { given = gift; };
    EXPECT_FALSE(gifts.Trigger(1, take));
    // The call reports at once that the bar is full, but the gift is handed over only when the bar
    // has visibly filled, so `given` is still empty here.
    EXPECT_TRUE(gifts.Trigger(2, take));
    EXPECT_THAT(given, IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(given, ElementsAre(ComboGift{ComboGiftType::Gold, 5}));
    EXPECT_EQ(bar.CurrentRatio(), 0);

    // Makes a new manager and a first merge that is no combo. The next one is, and fills a quarter
    // of a bar of four; 1.5 s later the chain has run out and the bar is empty.
    MergeWithGaps({});
    combos->SetGiftSystem(std::make_unique<ComboGiftSystem>(4, std::vector<ComboGift>()));
    combos->SetGiftRenderer(bar);
    Merge();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(bar.CurrentRatio(), 0.25f);
    RunSeconds(1);
    EXPECT_EQ(bar.CurrentRatio(), 0);
}

}  // namespace
}  // namespace od
