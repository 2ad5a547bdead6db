/*
 * Turns the typed arguments of signals into JSON text and back. `AddSignal` ties one event to the
 * table: its listener writes what is raised with `WritePayload` and records it, and its sender
 * fills fresh arguments with `ReadPayload` and raises the event. Both directions pick their branch
 * by type at compile time: a record listed in `kFields` goes field by field, vectors and optionals
 * go by their contents, and the rest goes to `WriteJson` and `ReadJson`. The event is held by
 * reference, so it must outlive the use of its sender.
 */
#pragma once

#include <tuple>
#include <type_traits>

#include "app/signals/ad_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "driver/signal_table.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::drive {

// Ties a JSON key to a member. `Record` and `Value` are deduced from the member pointer, so fields
// of different types can stand in one tuple.
template <class Record, class Value>
struct Field {
    constexpr Field(std::string_view name, Value Record::*pointer) : key(name), member(pointer) {}

    std::string_view key;
    Value Record::*member;
};

/// The fields of a record in a payload. One that has `OD_JSON_FIELDS`, and whose header is included, needs no entry.
template <class Record>
inline constexpr std::nullptr_t kFields = nullptr;

// clang-format off
template <> inline constexpr std::tuple kFields<DiffInfo>{
    Field{"diffReason", &DiffInfo::diffReason},
    Field{"diffReasonAction", &DiffInfo::diffReasonAction},
    Field{"reasonId", &DiffInfo::reasonId},
    Field{"reasonStep", &DiffInfo::reasonStep}};
// Keys are written exactly as spelled here, but `FindField` ignores case when reading, so
// `itemamount` fills `ItemAmount` too.
template <> inline constexpr std::tuple kFields<DiffEventPayload>{
    Field{"DiffInfo", &DiffEventPayload::diffInfo},
    Field{"DiffItemId", &DiffEventPayload::diffItemId},
    Field{"DiffItemType", &DiffEventPayload::diffItemType},
    Field{"ItemAmount", &DiffEventPayload::itemAmount},
    Field{"LastValue", &DiffEventPayload::lastValue},
    Field{"DiffType", &DiffEventPayload::diffType}};
template <> inline constexpr std::tuple kFields<ConsumableRewardData>{
    Field{"rewardType", &ConsumableRewardData::rewardType},
    Field{"amount", &ConsumableRewardData::amount},
    Field{"countType", &ConsumableRewardData::countType},
    Field{"itemType", &ConsumableRewardData::itemType}};
template <> inline constexpr std::tuple kFields<ConsumableRewardSignalMeta>{
    Field{"RewardData", &ConsumableRewardSignalMeta::rewardData},
    Field{"Position", &ConsumableRewardSignalMeta::position},
    Field{"PreventAnimation", &ConsumableRewardSignalMeta::preventAnimation}};
template <> inline constexpr std::tuple kFields<ProgressSignalMeta>{
    Field{"ProgressItemType", &ProgressSignalMeta::progressItemType},
    Field{"Amount", &ProgressSignalMeta::amount}};
template <> inline constexpr std::tuple kFields<OldRewardSignalMeta>{
    Field{"Amount", &OldRewardSignalMeta::amount},
    Field{"Position", &OldRewardSignalMeta::position},
    Field{"PreventAnimation", &OldRewardSignalMeta::preventAnimation}};
// One entry serves `GameplayData` of whatever item type.
template <class Item> inline constexpr std::tuple kFields<GameplayData<Item>>{
    Field{"Amount", &GameplayData<Item>::amount},
    Field{"ItemType", &GameplayData<Item>::itemType},
    Field{"Position", &GameplayData<Item>::position}};
template <> inline constexpr std::tuple kFields<GameplayResultData>{
    Field{"GameplayGoldData", &GameplayResultData::gold},
    Field{"GameplayHealthData", &GameplayResultData::health},
    Field{"GameplaySkipItTicketData", &GameplayResultData::skipItTicket},
    Field{"GameplayProgressiveEventData", &GameplayResultData::progressiveEvent},
    Field{"GameplayProgressData", &GameplayResultData::progress}};
template <> inline constexpr std::tuple kFields<BoosterUsageParameters>{
    Field{"booster", &BoosterUsageParameters::booster},
    Field{"boosterUseFrom", &BoosterUsageParameters::boosterUseFrom},
    Field{"boosterUseFor", &BoosterUsageParameters::boosterUseFor},
    Field{"isInstantUsing", &BoosterUsageParameters::isInstantUsing},
    Field{"initializePosition", &BoosterUsageParameters::initializePosition}};
template <> inline constexpr std::tuple kFields<InterstitialAdRequest>{
    Field{"AdOrigin", &InterstitialAdRequest::adOrigin},
    Field{"ScreenId", &InterstitialAdRequest::screenId}};
template <> inline constexpr std::tuple kFields<RewardedAdRequest>{
    Field{"AdOrigin", &RewardedAdRequest::adOrigin},
    Field{"ScreenId", &RewardedAdRequest::screenId}};
// clang-format on

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
// Matches on the template alone: `kIs<std::vector<int>, std::vector>` is true, whatever the
// element.
template <class... Args, template <class...> class Template>
inline constexpr bool kIs<Template<Args...>, Template> = true;

// A type without an entry falls back to the null pointer of the primary template. That constant's
// type is const, which `is_null_pointer_v` disregards.
template <class T>
concept Listed = !std::is_null_pointer_v<decltype(kFields<T>)>;
/// What `WriteJson` and `ReadJson` know.
template <class T>
concept Storable = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan> || json_detail::Record<T>;

// A listed record counts as plain without a look at its fields. A field that is not plain is then
// written as null, and keeps its default when read.
template <class T>
inline constexpr bool kIsPlain = Listed<T> || Storable<T>;
// Containers are as plain as what they hold, to any depth, so a vector of optional numbers is
// plain and a vector of callbacks is not.
template <class T>
inline constexpr bool kIsPlain<std::vector<T>> = kIsPlain<T>;
template <class T>
inline constexpr bool kIsPlain<std::optional<T>> = kIsPlain<T>;

template <class T>
void WritePayload(std::string& out, const T& value) {
    if constexpr (!kIsPlain<T>) {
        // Null holds the place of a callback, so the arguments after it keep their positions in
        // the array.
        out += "null";
    } else if constexpr (Listed<T>) {
        const auto write = [&](const auto& field) {
            json_detail::WriteKey(out, field.key);
            WritePayload(out, value.*field.member);
        };
        out += '{';
        std::apply([&](const auto&... fields) { (write(fields), ...); }, kFields<T>);
        out += '}';
    } else if constexpr (kIs<T, std::vector>) {
        out += '[';
        for (const auto& item : value) {
            json_detail::Separate(out);
            WritePayload(out, item);
        }
        out += ']';
    } else if constexpr (kIs<T, std::optional>) {
        // Both arms of the conditional must be void, hence the cast.
        value ? WritePayload(out, *value) : void(out += "null");
    } else {
        WriteJson(out, value);
    }
}

/// What is null or absent keeps its default, and a callback stays none.
template <class T>
void ReadPayload(const Data& data, T& value) {
    // Leaves before an optional is engaged or a vector touched, so null means "as it was" for
    // every type.
    if (data.IsNull()) return;
    if constexpr (Listed<T>) {
        const auto read = [&](const auto& field) {
            // Recurses into the member itself, so a nested record given in part changes only the
            // fields that it names.
            if (const auto member = FindField(data, field.key)) ReadPayload(*member, value.*field.member);
        };
        std::apply([&](const auto&... fields) { (read(fields), ...); }, kFields<T>);
    } else if constexpr (kIs<T, std::vector>) {
        // Appends, and so relies on the vector being empty at first. A null item still adds an
        // element: `[1, null, 3]` read into integers gives 1, 0, 3.
        for (const Data& item : data.Items()) ReadPayload(item, value.emplace_back());
    } else if constexpr (kIs<T, std::optional>) {
        // Null has been dealt with above, so whatever arrives here engages the optional, even an
        // empty object.
        ReadPayload(data, value.emplace());
    } else if constexpr (Storable<T>) {
        ReadJson(data, value);
    }
}

template <class... Args>
void SendPayload(const Event<Args...>& event, const std::vector<Data>& arguments) {
    // Counts the plain arguments, as callbacks may be left out. For an event of an integer and a
    // callback it is 1, and one or two arguments are accepted; for an event without arguments it
    // is 0.
    constexpr std::size_t kNeeded = (std::size_t{kIsPlain<Args>} + ... + 0);
    if (arguments.size() < kNeeded || arguments.size() > sizeof...(Args)) {
        throw DataError("the signal takes " + std::to_string(kNeeded) + " arguments");
    }
    const auto send = [&](Args&... values) {
        // The fold runs from left to right, so values are matched by position and those past the
        // end of the list keep their defaults. A signal without arguments never uses the iterator.
        [[maybe_unused]] auto argument = arguments.begin();
        ((argument != arguments.end() ? ReadPayload(*argument++, values) : void()), ...);
        event.Raise(values...);
    };
    // Value-initialized, so numbers start at zero and callbacks empty; each argument type
    // therefore needs a default constructor.
    std::tuple<Args...> values;
    std::apply(send, values);
}

template <class... Args>
void AddSignal(SignalTable& table, std::string_view name, Event<Args...>& event) {
    // The name is a view, here, in the map's key and in each recorded signal, so its text must
    // outlive the table.
    table.Listen(event, [&table, name](const Args&... values) {
        std::string out = "[";
        ((json_detail::Separate(out), WritePayload(out, values)), ...);
        table.Record(name, out + ']');
    });
    // Indexing creates the entry even if no sender follows. `SendByName` relies on that to tell a
    // payload that cannot be sent from an unknown name.
    SignalTable::Sender& sender = table.senders[name];
    // Also true for a signal without arguments, which thus gets a sender.
    if constexpr (((kIsPlain<Args> || kIs<Args, std::function>)&&...)) {
        sender = [&event](const std::vector<Data>& arguments) { SendPayload(event, arguments); };
    }
}

}  // namespace od::drive
