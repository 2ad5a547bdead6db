#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

// The names of the first three are sent to analytics as they stand.

OD_ENUM(DiffReason, none, level_end, progressive_event, daily_reward, wheel, watermelon_race, store, level_chest,
        star_chest, currency_market, health, piggy_bank, limited_offer, level_fail, level_start, more_lives,
        buy_booster_popup, gameplay, test, new_piece_unlock, start_with_piece, clear_small_pieces, ad_break,
        bundle_popup, level_progress, restore_purchase, shop);

OD_ENUM(DiffReasonAction, none, level_end_success, level_end_failed, progressive_event_fill_bar,
        progressive_event_claimed, daily_reward_claimed, wheel_claimed, tournament_started, tournament_progress,
        tournament_collect, watermelon_race_earn, buy, level_chest_claimed, star_chest_claimed, health_renew,
        piggy_bank_claimed, limited_offer_claimed, keep_playing, refill_health, level_started, level_progress,
        level_restarted, use, test, skip_it, ad_break_inter_shown, purchase, level_progress_inter_shown, restore,
        open_new_piece_set, buy_auto);

OD_ENUM(DiffItemId, unknown, gold, health, piggy, level, star, hammer, rainbow, skip_it_ticket, fruit, progress_level);

OD_ENUM(DiffItemType, Consumable = 0, Progress = 1);
OD_ENUM(DiffType, Sink = 0, Source = 1);

/// Why an amount changed. Travels with every grant, spend and saved chest.
struct DiffInfo {
    DiffReason diffReason = DiffReason::none;
    DiffReasonAction diffReasonAction = DiffReasonAction::none;
    /// The offer, product or event behind the change.
    std::optional<std::string> reasonId = {};
    /// The step within that source, such as a mission or a reward day.
    std::optional<std::int64_t> reasonStep = {};

    OD_JSON_FIELDS(diffReason, diffReasonAction, reasonId, reasonStep);
    bool operator==(const DiffInfo&) const = default;
};

/// One change of an item's amount, as analytics wants it.
struct DiffEventPayload {
    DiffInfo diffInfo;
    DiffItemId diffItemId = DiffItemId::unknown;
    DiffItemType diffItemType = DiffItemType::Consumable;
    /// Positive for a source, negative for a sink.
    std::int64_t itemAmount = 0;
    /// The item's amount after the change.
    std::int64_t lastValue = 0;
    DiffType diffType = DiffType::Source;
};

}  // namespace od
