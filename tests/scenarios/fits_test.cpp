#include <fmt/core.h>

#include <limits>
#include <set>

#include "app/app_manager.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/localization/amount_text.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/locale/localization.hpp"
#include "engine/text/text_block.hpp"
#include "features/piggy_bank/piggy_bank_floating_button.hpp"
#include "features/wheel/wheel.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/time_manager.hpp"
#include "support/game_test.hpp"
#include "support/stock.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/palette.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/screens/hud/health_hud.hpp"

namespace od::test {
namespace {

using enum ConsumableItemType;
using testing::IsEmpty;

constexpr int kMost = std::numeric_limits<int>::max();
const DiffInfo kTest{DiffReason::test, DiffReasonAction::test};

const PlayerHealthManager& Lives() {
    return AppManager::Instance()->Get<PlayerHealthManager>();
}

/// Of the texts that `text` makes of each candidate, the one that is widest in the game's font.
template <class T>
T Widest(const std::vector<T>& candidates, const std::function<std::string(const T&)>& text) {
    TextBlock block(theme::Outlined(60));
    const auto width = [&](const T& candidate) {
        block.SetText(text(candidate));
        return block.NaturalSize().x;
    };
    return *std::ranges::max_element(candidates, {}, width);
}

/// Every form that an amount below `most` takes with its widest digits: "ddd.ddK", "ddd.ddM" and so on.
std::vector<std::int64_t> AmountsUpTo(std::int64_t most) {
    std::vector<std::int64_t> amounts{most};
    for (std::int64_t unit = 1; unit <= most / 1000 && unit <= 1'000'000; unit *= 1000) {
        for (std::int64_t digit = 1; digit <= 9; ++digit) {
            if (const std::int64_t amount = digit * 111'110 * unit; amount <= most) amounts.push_back(amount);
        }
    }
    return amounts;
}

/// The forms of a clock: minutes, hours, days with hours, and days shortened as amounts are.
std::vector<TimeSpan> ClockForms() {
    using namespace std::chrono;
    std::vector<TimeSpan> forms;
    const auto widest = [&](std::vector<TimeSpan> spans) {
        forms.push_back(Widest<TimeSpan>(spans, [](TimeSpan span) { return TimerText::GetTimeText(span); }));
    };
    widest({minutes(9) + seconds(57), minutes(59) + seconds(58), minutes(48) + seconds(48)});
    widest({hours(23) + minutes(59) + seconds(56), hours(18) + minutes(48) + seconds(48)});
    widest({days(998) + hours(23), days(888) + hours(18), days(9) + hours(23)});
    widest({days(594'190), days(999'990), days(888'880), days(1'491'308)});
    return forms;
}

const std::vector<std::string> kLanguages = {"en", "es", "de", "tr", "ar"};

/// 9:21, 9:16 and 3:4.
const std::vector<Vec2> kWindowSizes = {{360, 840}, {540, 960}, {600, 800}};

/// The largest valid amounts wherever they show, lives missing or unlimited, and every clock in each of its forms,
/// on every screen in every language and window shape.
class FitsEverywhere : public GameTest, public testing::WithParamInterface<std::tuple<std::string, Vec2>> {
protected:
    void SetUp() override {
        const auto [language, size] = GetParam();
        // Measured as `Widest` does, which needs the game running.
        constexpr int multiplier = 999'990'000;
        // The wheel's slices: unlimited lives in each form of a time, widest digits and most days, and the most gold.
        std::string slices;
        const auto slice = [&slices](ConsumableItemType item, CountType counting, int amount) {
            slices += fmt::format(R"({}{{\"itemType\":{},\"countType\":{},\"min\":{},\"max\":{},\"weight\":1}})",
                                  slices.empty() ? "" : ",", static_cast<int>(item), static_cast<int>(counting), amount,
                                  amount);
        };
        using namespace std::chrono;
        for (const minutes time : std::initializer_list<minutes>{
                 minutes(kMost), days(998) + hours(23), days(888) + hours(18), days(9) + hours(23),
                 hours(23) + minutes(59), hours(18) + minutes(48), minutes(59)}) {
            slice(Health, CountType::Infinite, static_cast<int>(time.count()));
        }
        slice(Gold, CountType::Amount, kMost);
        const std::string remote = fmt::format(
            R"({{"PlayerHealthCooldownInSeconds": 86400,
                 "WheelFreeRewardsListJson": "[{{\"pieces\":[{0}]}}]",
                 "PiggyBankDataJson": "{{\"breakableMax\":{1},\"breakableMin\":{1},\"rvRewardAmount\":{1},\"multiplier\":{2}}}"}})",
            slices, kMost, multiplier);
        Launch({.remote = ExampleConfig("all-features", remote), .size = size},
               [language] { Use<Localization>().SetLanguage(language); });
        // Past the loading screen, and the popups that a first start opens.
        RunSeconds(8);
        _clockForms = ClockForms();
    }

    static void Grant(ConsumableItemType item, std::int64_t amount, CountType counting = CountType::Amount) {
        for (; amount > 0; amount -= kMost) {
            const int grant = static_cast<int>(std::min<std::int64_t>(amount, kMost));
            EarnAndConfirm(ConsumableRewardSignalMeta::Unanimated({item, grant, counting}), kTest);
        }
    }

    /// Every counter at its widest amount.
    void FillCounters() {
        // Each counter's grants reach some ten billion.
        const std::int64_t counter = Widest<std::int64_t>(AmountsUpTo(10 * std::int64_t{kMost}), ShortAmount);
        for (const auto item : {Gold, SkipItTicket, Hammer, Rainbow}) Grant(item, counter);
        FillPiggyBank(Widest<std::int64_t>(AmountsUpTo(kMost), ShortAmount));
        RunSeconds(2);
    }

    /// The popup shows the bank's amount in full digits, whose widest are more than the widest shortened.
    void FillPiggyBankInFull() {
        FillPiggyBank(
            Widest<std::int64_t>({kMost - 1, 999'999'999}, [](auto amount) { return std::to_string(amount); }));
        RunSeconds(1);
    }

    void FillPiggyBank(std::int64_t amount) {
        auto& bank = Find<PiggyBankManager>();
        bank.Add(static_cast<int>(amount - bank.CurrentPiggyBankAmount()));
        // As when a level's gold has flown into it.
        Find<PiggyBankFloatingButton>().UpdateFloatingButton();
    }

    /// "where name: text" of each visible label that does not fit its box, once each.
    void CheckTexts(const std::string& where) {
        for (const Data& label : Do("texts")["texts"].Items()) {
            const std::string place =
                fmt::format("{} {}", label["screen"].As<std::string>(), label["name"].As<std::string>());
            if (label["fits"].As<bool>()) continue;
            const std::string cut = place + ": " + label["text"].As<std::string>();
            if (_reported.insert(cut).second) ADD_FAILURE() << where << ": " << cut;
        }
    }

    /// Sets every clock that is up to each of its forms in turn; the next life comes within a day.
    void CheckClocks(const std::string& where) {
        CheckTexts(where);
        const DateTime now = sdk::TimeManager::GetSystemTime();
        const TimerText* nextLife = Lives().IsPlayerUnlimitedHealth()
                                        ? nullptr
                                        : Find<MenuHealthCollectibleHud>().GetNode().GetInChildren<TimerText>();
        for (const TimeSpan form : _clockForms) {
            for (TimerText* clock : Root().GetAllInChildren<TimerText>()) {
                if (clock != nextLife || form < std::chrono::days(1)) clock->SetWaitUntil(now + form);
            }
            CheckTexts(where + " at " + TimerText::GetTimeText(form));
        }
    }

    /// Each prize's letters, their outline included, keep clear of the spokes on both sides of its slice.
    void CheckSlices(const std::string& where) {
        // Half the width of a spoke's line with its shadow.
        constexpr float kSpoke = 7;
        const std::vector<WheelPiece*> slices = Root().GetAllInChildren<WheelPiece>();
        const float half = kPi / static_cast<float>(slices.size());
        for (const WheelPiece* slice : slices) {
            const Text& amount = *slice->GetNode().GetInChildren<Text>();
            const float outline = amount.Style().outlineWidth * amount.FittedSize() / amount.Style().size;
            float clearance = std::numeric_limits<float>::max();
            for (const GlyphQuad& glyph : amount.Glyphs()) {
                for (const Vec2 corner : glyph.corners) {
                    // In the slice's own frame, which points up from the wheel's middle.
                    const Vec2 at = slice->GetNode().ToLocal(amount.GetNode().ToWorld(corner));
                    clearance = std::min(clearance, at.y * std::sin(half) - std::abs(at.x) * std::cos(half));
                }
            }
            EXPECT_GE(clearance, kSpoke + outline) << where << ": " << amount.GetText() << " meets a spoke";
        }
    }

    void CheckEveryScreen(const std::string& state) {
        UIFrame& frame = UIFrameHelper::Instance()->GetUIFrame();
        for (const ScreenId id : EnumValues<ScreenId>()) {
            if (!frame.IsScreenRegistered(id)) continue;
            Do("show", R"({"screen": ")" + EnumName(id) + R"("})");
            RunSeconds(0.5);
            CheckClocks(state + " in " + EnumName(id));
            if (id == ScreenId::WheelPopup) CheckSlices(state);
            if (id != ScreenId::MenuWindow) frame.CloseScreen(id, false);
        }
    }

private:
    std::vector<TimeSpan> _clockForms;
    std::set<std::string> _reported;
};

TEST_P(FitsEverywhere, EveryScreenWithTheWidestAmountsAndClocks) {
    FillCounters();
    Do("show", R"({"screen": "MenuWindow"})");
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({Health, 1}), kTest);
    RunSeconds(1);
    CheckEveryScreen("a life missing");

    Grant(Health, kMost, CountType::Infinite);
    FillPiggyBankInFull();
    RunSeconds(2);
    CheckEveryScreen("unlimited lives");
}

/// A level's HUD: the largest score and best, the boosters' stock, and once they are spent with no gold to buy more,
/// the ticket counts on them and on the broom that a high pile brings up.
TEST_P(FitsEverywhere, ALevelWithTheWidestAmounts) {
    Do("show", R"({"screen": "MenuWindow"})");
    RunSeconds(1);
    Tap("playButton");
    WaitFor("GameplayWindow");
    Send<ScoreChanged>(kMost);
    Send<BestScoreChanged>(kMost);
    for (const auto item : {Gold, Hammer, Rainbow}) SetStock(*this, item, 0);
    Grant(SkipItTicket, Widest<std::int64_t>(AmountsUpTo(10 * std::int64_t{kMost}), ShortAmount));
    for (const auto booster : {Booster::Hammer, Booster::Rainbow}) Send<BoosterAmountChanged>(booster, 0);
    // What the finish line sends once the pile stands high in the box.
    Send<EnableClearSmallPieces>(true);
    RunSeconds(1);
    CheckClocks("a level out of boosters");

    FillCounters();
    CheckClocks("a level");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguageAndShape, FitsEverywhere,
                         testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kWindowSizes)),
                         [](const auto& info) {
                             const Vec2 size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
                         });

}  // namespace
}  // namespace od::test
