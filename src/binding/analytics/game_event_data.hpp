/*
 * Defines the user records and event payloads that the game adds to the analytics client's own.
 * Each type lists its fields through a static `Describe`, which hands a key and a reference to
 * whatever visitor it is given. Types that extend a client record describe the base first. The
 * keys are separate from the C++ names, so a field can be renamed here without changing what is
 * reported, but a changed key changes the data.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/event_data.hpp"
#include "analytics/events/user_data.hpp"

/// The game's additions to the analytics client's records.
namespace od::analytics {

struct QorvaneTemplateUserData : UserData {
    QorvaneTemplateUserData() : UserData{.userDataAppName = "qorvane_template"} {}

    Currency gold{"gold"};
    Currency health{"health"};
    UserProperties star{"star"};
    // The property is named "tier" while its key in `Describe` is "level". The lite record pairs
    // the same two names.
    UserProperties level{"tier"};

    // Taking `self` as `auto&` lets one function serve both const and mutable records.
    static void Describe(auto& self, auto& member) {
        UserData::Describe(self, member);
        member("gold", self.gold);
        member("health", self.health);
        member("star", self.star);
        member("level", self.level);
    }
};

struct QorvaneTemplateLiteUserData : UserDataLite {
    // The outer braces build `UserDataLite`, and the inner ones the part of it that holds the app
    // name.
    QorvaneTemplateLiteUserData() : UserDataLite{{.userDataAppName = "qorvane_template_lite"}} {}

    UserProperties star{"star"};
    UserProperties tier{"tier"};

    static void Describe(auto& self, auto& member) {
        UserDataLite::Describe(self, member);
        member("star", self.star);
        member("level", self.tier);
    }
};

struct NewPieceUnlockedMessageData {
    int index = 0;

    static void Describe(auto& self, auto& member) { member("index", self.index); }
};

struct NewGameProgressLevelMessageData {
    int level = 0;

    static void Describe(auto& self, auto& member) { member("level", self.level); }
};

// Filled by position, with the loading flag before the time.
struct RemoteFetchMessageData {
    bool isInLoading = false;
    /// In seconds.
    std::int64_t fetchTime = 0;

    static void Describe(auto& self, auto& member) {
        member("in_loading", self.isInLoading);
        member("fetch_time", self.fetchTime);
    }
};

// Also filled by position. Both members are strings, so swapping them would still compile and
// would exchange the reported values.
struct ScreenOpenMessageData {
    std::string screenName;
    std::string openedFrom;

    static void Describe(auto& self, auto& member) {
        member("screen_name", self.screenName);
        member("opened_from", self.openedFrom);
    }
};

struct UserTagMessageData {
    std::string tag;

    static void Describe(auto& self, auto& member) { member("tag", self.tag); }
};

/// How many pieces of one index a run made.
struct CreatedFruits {
    /// Stands for the largest piece, however many there are.
    static constexpr std::int64_t kLargestIndex = 99;

    // Index first, then count: the sender fills them by position, and their equal types would hide
    // a swap.
    std::int64_t fruitIndex = 0;
    std::int64_t fruitCount = 0;

    static void Describe(auto& self, auto& member) {
        // Odd names, but the back end's.
        member("link_count", self.fruitIndex, AtLeast(0));
        member("link_size", self.fruitCount, AtLeast(0));
    }
};

/// A level event with what the run came to.
struct GameLevelData : LevelData {
    /// In seconds.
    std::int64_t levelTime = 0;
    // The order of these members matters, because the fail event fills them by position after the
    // `LevelData` base.
    std::vector<CreatedFruits> createdFruits;
    bool isWatermelonMerge = false;
    std::int64_t score = 0;

    static void Describe(auto& self, auto& member) {
        LevelData::Describe(self, member);
        member("level_time", self.levelTime, AtLeast(0));
        member("created_fruits", self.createdFruits);
        member("is_watermelon_merge", self.isWatermelonMerge);
        // Reported as "last_score", unlike the member's name.
        member("last_score", self.score, AtLeast(0));
    }
};

}  // namespace od::analytics
