/*
 * Reads animation clips from data and works out the value of a channel at a given time.
 * ClipSet::Load caches whole sets by name, and Read builds them with the help of ReadClip. Keys
 * are checked while they are read, so Evaluate can count on at least one key in a channel,
 * ascending times and values of one type.
 */
#include "engine/animation/clip.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/data.hpp"

namespace od {
namespace {

ClipProperty PropertyNamed(std::string_view name, const Data& where) {
    constexpr std::array<std::pair<std::string_view, ClipProperty>, 7> kProperties{{
        {"position", ClipProperty::Position},
        {"rotation", ClipProperty::Rotation},
        {"scale", ClipProperty::Scale},
        {"color", ClipProperty::Color},
        {"alpha", ClipProperty::Alpha},
        {"active", ClipProperty::Active},
        {"sprite", ClipProperty::Sprite},
    }};
    for (const auto& [known, property] : kProperties) {
        if (known == name) return property;
    }
    where.Fail("is no property that a clip can move");
}

ClipValue ReadValue(const Data& data, ClipProperty property) {
    switch (property) {
        case ClipProperty::Position: return data.As<Vec2>();
        // A single number scales both axes alike: 2 reads the same as [2, 2].
        case ClipProperty::Scale: return data.IsArray() ? data.As<Vec2>() : Vec2::All(data.As<float>());
        case ClipProperty::Color: return data.As<Color>();
        case ClipProperty::Active: return data.As<bool>();
        case ClipProperty::Sprite: return data.As<Sprite>();
        case ClipProperty::Rotation:
        case ClipProperty::Alpha: break;
    }
    return data.As<float>();
}

std::vector<ClipChannel::Key> ReadKeys(const Data& data, ClipProperty property) {
    std::vector<ClipChannel::Key> keys;
    for (const Data& item : data.Items()) {
        const auto parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("must be [time, value] or [time, value, ease]");
        const auto time = parts[0].As<float>();
        // Equal times are allowed and make a jump: with two keys at 1, Evaluate blends towards the
        // first and holds the second from 1 on.
        if (time < (keys.empty() ? 0 : keys.back().time)) item.Fail("times must ascend from 0");
        // The ease belongs to the stretch that leads up to its key, so the one on the first key
        // has no effect.
        keys.push_back({time, ReadValue(parts[1], property), parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear});
    }
    if (keys.empty()) data.Fail("needs a key");
    return keys;
}

std::vector<std::pair<std::string, Data>> MembersOf(const Data& data, std::string_view key) {
    return data.Has(key) ? data[key].Members() : std::vector<std::pair<std::string, Data>>();
}

Clip ReadClip(const std::string& name, const Data& data) {
    Clip clip{.name = name};
    for (const auto& [trackName, track] : MembersOf(data, "tracks")) {
        for (const auto& [key, keys] : track.Members()) {
            // This member names the node to move, which is otherwise the track's own name, so it
            // must not be looked up as a property.
            if (key == "node") continue;
            const ClipProperty property = PropertyNamed(key, keys);
            clip.channels.push_back({trackName, track.Or("node", trackName), property, ReadKeys(keys, property)});
            clip.length = std::max(clip.length, clip.channels.back().keys.back().time);
        }
    }
    for (const Data& event : data.Has("events") ? data["events"].Items() : std::vector<Data>()) {
        const auto parts = event.Items();
        if (parts.size() != 2 || parts[0].As<float>() < 0) event.Fail("must be [time, name]");
        clip.events.push_back({parts[0].As<float>(), parts[1].As<std::string>()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    // Events may be listed in any order; those with the same time keep the order of the data.
    std::ranges::stable_sort(clip.events, {}, &Clip::Marker::time);
    // With the last key at 1.5, a length of 2 holds the clip longer and a length of 1 fails.
    // Without a length both sides are equal, and the clip ends with its last key or event.
    if (data.Or("length", clip.length) < clip.length) data["length"].Fail("ends before the last key or event");
    clip.length = data.Or("length", clip.length);
    return clip;
}

}  // namespace

ClipValue ClipChannel::Evaluate(float time) const {
    // Finds the first key strictly after the time. Before the first key its value holds, and from
    // the last key on the last value does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;

    // Between keys at 1 and 3, a time of 1.5 gives 0.25 before easing. The two times cannot be
    // equal here, as the next key lies after the time and the previous one does not.
    const float progress = EvaluateEase(next->ease, InverseLerp(previous.time, next->time, time));
    const auto blend = [&]<class Value>(const Value& from) -> ClipValue {
        // Flags and sprites have nothing in between, so they keep the previous value until the
        // next key is reached.
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, Sprite>) {
            return from;
        } else {
            // The get cannot meet another type, because ReadKeys reads all keys of a channel for
            // the same property.
            return Lerp(from, std::get<Value>(next->value), progress);
        }
    };
    return std::visit(blend, previous.value);
}

ClipSet ClipSet::Read(const Data& data) {
    ClipSet set;
    for (const auto& [name, clip] : data["clips"].Members()) set.clips.emplace(name, ReadClip(name, clip));
    for (const auto& [name, skin] : MembersOf(data, "skins")) {
        Skin& sprites = set.skins[name];
        for (const auto& [node, sprite] : skin.Members()) sprites.emplace(node, sprite.As<Sprite>());
    }
    return set;
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const ClipSet>> loaded;
    auto& set = loaded[std::string(name)];
    // If reading throws, the entry stays null and the next call tries again. Otherwise all callers
    // share one set, which stays loaded until the program ends.
    if (!set) set = std::make_shared<ClipSet>(Read(Data::Load(fmt::format("clips/{}", name))));
    return set;
}

}  // namespace od
