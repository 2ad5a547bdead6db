#include <map>
#include <random>
#include <set>

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "support/game_test.hpp"
#include "ui/framework/queues/menu_process_queue.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od {
namespace {

/// The menu with every feature on, from just before midnight, and a note of what the menu queue is asked to show.
class MenuPopups : public test::GameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    void Start(std::uint64_t seed) {
        Launch({.remote = test::ExampleConfig("all-features"),
                .settings = test::ExampleConfig("all-modules"),
                .now = "2027-03-04T23:59:00",
                .seed = seed});
        scope.Listen<EnqueueMenuProcess>([this](const MenuProcessData& process) {
            if (process.id.empty() || IsVisible(process.id)) return;  // what is on show meets a request for it
            // Asked for again after it closed, it is due once more.
            if (_closed.contains(process.id) && !_askedSinceClosed[process.id]) ++_due;
            if (_dueIds.insert(process.id).second) ++_due;
            _askedSinceClosed[process.id] = true;
        });
        RunSeconds(8);
        // Far enough for the race to unlock at the next check.
        GlobalSaveData::ProgressLevel.SetAmount(3);
    }

    std::string Current() { return Do("screens")["current"].As<std::string>(); }
    static bool IsVisible(const std::string& id) {
        const auto screen = EnumFromName<ScreenId>(id);
        const auto* shown = screen ? UIFrameHelper::Instance()->GetUIFrame().FindScreen(*screen) : nullptr;
        return shown && shown->IsVisible();
    }

    /// Opens one of the popups that are also forced by its button in the menu, as a player would, when one can.
    void OpenByButton(std::mt19937& random) {
        static constexpr std::array kButtons{
            std::pair{"wheelFloatingButton", "WheelPopup"},
            std::pair{"dailyRewardButton", "DailyRewardPopup"},
            std::pair{"tournamentFloatingButton", "TournamentJoinablePopup"},
            std::pair{"limitedOfferFloatingButton", "LimitedOfferPopup"},
        };
        const auto& [button, popup] = kButtons.at(random() % kButtons.size());
        if (Current() != "MenuWindow" || !CanTap(button)) return;
        Tap(button);
        RunSeconds(1);
        if (Current() == "MenuWindow") return;
        // What opened was asked for; the race's button opens its standings when there is none to join.
        const std::string opened = Current();
        if (opened != popup && opened != "TournamentPopup") return;
        if (_closed.contains(opened) && !_askedSinceClosed[opened]) ++_due;
        if (_dueIds.insert(opened).second) ++_due;
        _askedSinceClosed[opened] = true;
    }

    /// Closes each popup as it comes, as a player would, until the menu takes taps and nothing more opens. No popup
    /// comes back unless it was asked for after it closed, and there are no more closings than popups due.
    void DismissAll() {
        int dismissals = 0;
        int calm = 0;
        for (int look = 0; look < 60 && calm < 2; ++look) {
            RunSeconds(1);
            const std::string current = Current();
            if (current == "MenuWindow" && CanTap("playButton")) {
                ++calm;
                continue;
            }
            calm = 0;
            if (!CanTap("closeButton")) continue;
            if (_closed.contains(current)) {
                EXPECT_TRUE(_askedSinceClosed[current]) << current << " came back with nothing asking for it";
            }
            Tap("closeButton", current);
            _closed.insert(current);
            _askedSinceClosed[current] = false;
            ++dismissals;
        }
        ASSERT_EQ(calm, 2) << "the menu is still held by " << Current()
                           << "; it offers: " << testing::PrintToString(Controls());
        EXPECT_LE(dismissals, _due) << "popups due: " << testing::PrintToString(_dueIds);
        _due = 0;
        _dueIds.clear();
        _closed.clear();
        _askedSinceClosed.clear();
    }

    /// Into a level and home again, with the clock and the days going on meanwhile.
    void PlayALevel(std::mt19937& random) {
        Tap("playButton");
        WaitFor("GameplayWindow", 10);
        MoveClock(static_cast<double>(random() % 600));
        RunSeconds(static_cast<double>(random() % 70));
        Tap("homeButton");
    }

private:
    int _due = 0;
    std::set<std::string> _dueIds;
    std::set<std::string> _closed;
    std::map<std::string, bool> _askedSinceClosed;
};

TEST_P(MenuPopups, NoOrderOfMidnightsReturnsFocusAndClockJumpsShowsAPopupTwice) {
    const std::uint64_t seed = GetParam();
    Start(seed);
    std::mt19937 random(seed);
    int levels = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> events{
        {"midnight", [] { Send<Midnight>(); }},
        {"return",
         [] {
             // What the way back from a level sends once the menu is up.
             Send<ReturnToMainMenu>(ReturnToMainMenuState::ReturnMenu);
             Send<EnqueueRunRewards>();
         }},
        {"focus",
         [&] {
             SetFocus(false);
             RunFrames(1 + static_cast<int>(random() % 30));
             SetFocus(true);
         }},
        {"clock",
         [&] {
             constexpr std::array kJumps{20.0, 300.0, 7200.0, 86400.0, -3600.0};
             MoveClock(kJumps.at(random() % kJumps.size()));
         }},
        {"wait", [&] { RunSeconds(0.1 * static_cast<double>(random() % 40)); }},
        {"level",
         [&] {
             if (levels == 4 || Current() != "MenuWindow" || !CanTap("playButton")) return;
             ++levels;
             PlayALevel(random);
         }},
    };
    DismissAll();
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        std::string trail;
        for (int step = 0; step < 6; ++step) {
            const auto& [name, event] = events.at(random() % events.size());
            trail += std::string(" ") + name;
            event();
        }
        SCOPED_TRACE("round " + std::to_string(round) + ":" + trail);
        DismissAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuPopups, testing::Values(1, 2, 3));

using MenuPopupsAndButtons = MenuPopups;

TEST_P(MenuPopupsAndButtons, APopupOpenedByItsButtonWhileItIsDueDoesNotComeBackAfterItCloses) {
    const std::uint64_t seed = GetParam();
    Start(seed);
    std::mt19937 random(seed);
    const std::vector<std::pair<const char*, std::function<void()>>> events{
        {"button", [&] { OpenByButton(random); }},
        {"button, midnight",
         [&] {
             OpenByButton(random);
             Send<Midnight>();
         }},
        {"midnight, button",
         [&] {
             Send<Midnight>();
             OpenByButton(random);
         }},
        {"return",
         [] {
             Send<ReturnToMainMenu>(ReturnToMainMenuState::ReturnMenu);
             Send<EnqueueRunRewards>();
         }},
        {"day", [&] { MoveClock(86400); }},
        {"wait", [&] { RunSeconds(0.1 * static_cast<double>(random() % 40)); }},
    };
    DismissAll();
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        std::string trail;
        for (int step = 0; step < 6; ++step) {
            const auto& [name, event] = events.at(random() % events.size());
            trail += std::string(" ") + name + ";";
            event();
        }
        SCOPED_TRACE("round " + std::to_string(round) + ":" + trail);
        DismissAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuPopupsAndButtons, testing::Values(11, 12, 13, 14, 15, 16));

}  // namespace
}  // namespace od
