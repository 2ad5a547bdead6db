#pragma once

#include <functional>

#include "app/signals/screen_id.hpp"
#include "engine/scene/event.hpp"

namespace od {

// The names are the origin texts that the advert service is given.

OD_ENUM(InterstitialAdOrigin, start_level, finish_fail_retry, finish_fail_to_home, finish_win_to_home,
        finish_win_to_next_level, new_game_progress_level_popup_open, new_piece_unlocked_popup_open,
        new_stage_unlocked_popup_open, reset_level, ad_break, new_piece_unlocked_popup);

OD_ENUM(RewardedAdOrigin, finish_fail_continue, finish_fail_retry, piggy_bank_add_coin, wheel_spin, more_lives,
        gameplay_clear_small_pieces, new_piece_unlocked_popup_open, start_with_piece, buy_booster_popup,
        open_new_piece_set, new_piece_unlocked_popup);

struct InterstitialAdRequest {
    InterstitialAdOrigin adOrigin = InterstitialAdOrigin::start_level;
    ScreenId screenId = ScreenId::None;
    /// Where the screen carries on, whether or not an advert was shown. May be empty.
    Action continuation = {};

    /// Ends the request, once: runs the continuation, then sends `InterstitialAdCompleted`.
    void OnComplete() const;
};

struct RewardedAdRequest {
    RewardedAdOrigin adOrigin = RewardedAdOrigin::finish_fail_continue;
    ScreenId screenId = ScreenId::None;
    /// Told true only when the advert closed with its reward earned.
    std::function<void(bool)> callback = {};
};

}  // namespace od
